#include "shell/start_up.h"

#include "core/data_paths.h"
#include "core/log.h"
#include "core/string_table.h"
#include "gamedata/sprite_image.h"
#include "mapview/edit_layer_list.h"
#include "mapview/layers/map_text.h"
#include "platform/large_buffer.h"
#include "platform/user_prompts.h"
#include "shell/game_data.h"
#include "shell/look.h"
#include "shell/main_window.h"
#include "shell/settings.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QVersionNumber>
#include <QWindow>

#include <cstdio>
#include <future>
#include <iostream>

namespace {

constexpr int MajorVersion = 1;
constexpr int MinorVersion = 9;
constexpr int BetaNumber = 2;

void LogVersions() {
    g_Log.Write("Version %d.%02d beta%d (%S)", MajorVersion, MinorVersion, BetaNumber, __DATE__);

    // The line has this form on every system; the platform id is 2 for Windows, and 0 for the others.
    const QVersionNumber system = QVersionNumber::fromString(QSysInfo::kernelVersion());
    g_Log.Write("WINDOWS VERSION: %u.%u.%u. Platform ID: %u. CSDVersion: %S", system.majorVersion(),
                system.minorVersion(), system.microVersion(), QSysInfo::kernelType() == "winnt" ? 2 : 0,
                QSysInfo::prettyProductName());
}

// The first text to be measured waits while the system's fonts are listed, and the first in each font while that is
// looked for. That is done here, on another core, while the game's files load.
std::future<void> FindFonts() {
    return std::async(std::launch::async, [] {
        QFontMetrics(QApplication::font()).averageCharWidth();
        FindMapTextFont();
    });
}

// A message of the window system's start, kept until it is known whether the program goes on.
struct SHeldMessage {
    QtMsgType Type;
    QByteArray File;
    int Line;
    QByteArray Function;
    QByteArray Category;
    QString Text;
};

std::vector<SHeldMessage> heldMessages; // a message handler is a plain function, with no object to keep them

// A fatal message means that no window system could start.
void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs("error: there is no display to show the editor on.\n", stderr);
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages.push_back({type, context.file, context.line, context.function, context.category, text});
}

void PassOnHeldMessages(QtMessageHandler handler) {
    for (const SHeldMessage& message : std::exchange(heldMessages, {})) {
        const QMessageLogContext context(message.File.constData(), message.Line, message.Function.constData(),
                                         message.Category.constData());
        handler(message.Type, context, message.Text);
    }
}

// A window that the window system could not make has no handle.
bool ShowFrame(CMainWindow& frame) {
    frame.show();
    if (frame.windowHandle() && frame.windowHandle()->handle())
        return true;
    std::cerr << "error: the editor's window could not be made." << std::endl;
    ShowError(nullptr, g_StringTable.Lookup("IDS_MB_FAILED_CREATE_MAIN_WINDOW"));
    return false;
}

} // namespace

std::unique_ptr<QApplication> StartWindowSystem(int& argc, char** argv) {
    const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    PassOnHeldMessages(previous);
    return application;
}

QString GameFolderFrom(const QStringList& arguments) {
    const auto option = std::ranges::find_if(
        arguments, [](const QString& argument) { return argument.compare("/game", Qt::CaseInsensitive) == 0; });
    const QString folder = arguments.value(option - arguments.begin() + 1);
    return folder.isEmpty() ? "." : folder;
}

int RunEditor(const QStringList& arguments) {
    PreferLargePagesForHeap();
    const std::future<void> fonts = FindFonts();
    QFile::remove(GetLogFolder() + "/mapeditor.txt");
    g_GameFolder = GameFolderFrom(arguments);
    g_Language = StoredLanguage().value_or(g_Language);
    CEditLayerList::DecodeSteadyPalettesAhead();
    g_StringTable.Load(ResolveDataPath(EDataFolder::Data, "strings_editor.kxdat"));
    LogVersions();
    ApplyLook();
    if (!LoadGameData()) {
        CSpriteImage::ForgetDecodedAhead(); // nothing may still be decoding as the program ends
        return EXIT_FAILURE;
    }

    CMainWindow frame;
    return ShowFrame(frame) ? QApplication::exec() : EXIT_FAILURE;
}
