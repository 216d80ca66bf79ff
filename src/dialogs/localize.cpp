/*
 * Replaces the string-table keys that widgets and menus hold as their texts. Widgets go through
 * WindowTextFor, while menus ask the table directly, because they must know whether the key was
 * found.
 */
#include "dialogs/localize.h"

#include "core/string_table.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>

QString WindowTextFor(const QString& key) {
    QString text = g_StringTable.Lookup(key);
    // The table spells these characters as a backslash and a letter. An empty text counts as not
    // found.
    return text.isEmpty() ? key : text.replace("\\n", "\n").replace("\\r", "\r").replace("\\t", "\t");
}

void LocalizeWindowText(QWidget& window) {
    // Setting a text would remove a label's picture, so labels with a pixmap are passed over.
    if (auto* label = qobject_cast<QLabel*>(&window); label && label->pixmap().isNull())
        label->setText(WindowTextFor(label->text()));
    else if (auto* button = qobject_cast<QAbstractButton*>(&window))
        button->setText(WindowTextFor(button->text()));
    else if (window.isWindow())
        window.setWindowTitle(WindowTextFor(window.windowTitle()));
}

void LocalizeWindowTexts(QWidget& window) {
    LocalizeWindowText(window);
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        LocalizeWindowText(*child);
}

void LocalizeMenu(QWidget& menu) {
    for (QAction* item : menu.actions()) {
        if (const QString text = g_StringTable.Lookup(item->text()); !text.isEmpty()) {
            item->setText(text);
            item->setEnabled(true);
        }
        // Submenus are visited even if the item's own key was not found.
        if (QMenu* submenu = QMenu::menuInAction(item))
            LocalizeMenu(*submenu);
    }
}
