// The editor's run, from reading the command line to the exit code.
#pragma once

#include <QStringList>

// Needs the application object. Gives 0 once the frame is closed, and 1 if the game cannot be loaded.
int RunEditor(const QStringList& arguments);

// What follows the first "/game" switch, or the working folder.
QString GameFolderFrom(const QStringList& arguments);
