// The editor's run, from reading the command line to the exit code.
#pragma once

#include <QStringList>

#include <memory>

class QApplication;

// The application object. Where no window can be shown (no display, or a window system that fails to start), the
// program ends here with exit code 1 and one line on standard error, instead of the abort that the window system
// would end it with. The window system's other messages of its start are passed on once it has started.
std::unique_ptr<QApplication> StartWindowSystem(int& argc, char** argv);

// Needs the application object. Gives 0 once the frame is closed, and 1 if the game cannot be loaded or the frame
// cannot be made.
int RunEditor(const QStringList& arguments);

// What follows the first "/game" switch, or the working folder.
QString GameFolderFrom(const QStringList& arguments);
