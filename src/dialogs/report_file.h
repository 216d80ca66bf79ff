// Reports are files in the log folder, shown by their own program. The user is told if either step fails.
#pragma once

#include <QString>

class QWidget;

// Gives the file's path, or after a failure an empty one.
QString WriteReport(QWidget& owner, const char* name, const QByteArray& text);

// Also for the manual. Does nothing with an empty path.
void OpenReport(QWidget& owner, const QString& path);
