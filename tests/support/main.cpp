// Runs the tests without a display, and away from the user's own settings and documents.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

// Leaves out what Qt says about working without a display and with made-up clicks.
void PrintMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.startsWith("This plugin does not support") && !message.endsWith("not accepted by receiving widget"))
        std::cerr << message.toStdString() << '\n';
}

} // namespace

int main(int argc, char** argv) {
    const QTemporaryDir home;
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");

    qInstallMessageHandler(PrintMessage);

    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    QDir::setCurrent(home.path()); // game files are also looked for in the working folder
    return RUN_ALL_TESTS();
}
