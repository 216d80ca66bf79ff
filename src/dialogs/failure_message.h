// Telling the user what went wrong with a file.
#pragma once

#include <QString>

class QWidget;

// Shows the key's text, the file and the reason; the last two also if the string table lacks the key.
void ShowFileFailure(QWidget* owner, const QString& key, const QString& path, const QString& reason = {});
