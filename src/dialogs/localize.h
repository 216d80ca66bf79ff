// Windows and menus are built with string-table keys for texts; these put the table's texts in their place. A text
// that is no key stays.
#pragma once

#include <QString>

class QWidget;

// A key's text with "\n", "\r" and "\t" turned into the characters they stand for, or the key itself.
QString WindowTextFor(const QString& key);

// The title of a window, or the text of a label or button.
void LocalizeWindowText(QWidget& window);

// The window and its direct children.
void LocalizeWindowTexts(QWidget& window);

// A menu or menu bar with its submenus. An item whose key is found becomes enabled.
void LocalizeMenu(QWidget& menu);
