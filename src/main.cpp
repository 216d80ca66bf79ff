/*
 * Starts the window system and returns RunEditor's result as exit code.
 */
#include "shell/start_up.h"

#include <QApplication>

int main(int argc, char** argv) {
    const std::unique_ptr<QApplication> application = StartWindowSystem(argc, argv);
    return RunEditor(QApplication::arguments());
}
