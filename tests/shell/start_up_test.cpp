/*
 * Covers the way from the command line to a running or refused editor: the choice of game folder,
 * a missing display, the language, the log and faulty game files. Most tests call RunEditor() in
 * this process, with a timer to end it; the one on the display starts the real program. A refusal
 * has to show in three places: exit code 1, standard error and one message.
 */
#include "core/data_paths.h"
#include "shell/start_up.h"
#include "tests/support/editor_test.h"

#include <QApplication>
#include <QProcess>
#include <QSettings>

namespace {

using testing::HasSubstr;

// The switch is found in any case and wherever it stands, and the folder is kept as typed. If the
// first switch has no folder or an empty one, the result is ".", even if a second switch names
// one.
TEST(GameFolder, FollowsTheFirstSwitch) {
    const std::pair<QStringList, const char*> cases[] = {
        {{"editor"}, "."},
        {{"editor", "other", "/GAME", "a b/", "/game", "c"}, "a b/"},
        {{"editor", "/game"}, "."},
        {{"editor", "/game", "", "/game", "c"}, "."},
    };
    for (const auto& [arguments, folder] : cases)
        EXPECT_EQ(GameFolderFrom(arguments), folder);
}

TEST(WindowSystem, ThatCannotStartEndsTheEditorWithOneLine) {
    // An empty name leaves QT_QPA_PLATFORM unset, so Qt picks the system itself.
    for (const char* platform : {"", "xcb", "no-such-system"}) {
        SCOPED_TRACE(platform);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Removed so that a display of the machine running the tests cannot let the editor start.
        for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(display);
        if (*platform)
            environment.insert("QT_QPA_PLATFORM", platform);
        QProcess editor;
        editor.setProcessEnvironment(environment);
        editor.start(EDITOR_PROGRAM, {"/game", SAMPLE_GAME});
        ASSERT_TRUE(editor.waitForFinished(60'000));
        // Qt by itself aborts if no platform plugin loads; the editor has to end in an orderly way
        // before that.
        EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(editor.exitCode(), 1);
        EXPECT_EQ(editor.readAllStandardError(), "error: there is no display to show the editor on.\n");
    }
}

class StartUp : public CEditorTest {
protected:
    int RunAndClose() {
        // Fires once the event loop runs and then repeats, so a window that opens after the first
        // pass is closed too.
        QTimer closer;
        closer.callOnTimeout(&QApplication::closeAllWindows);
        closer.start(0);
        return RunEditor({"editor", "/game", PathOf("")});
    }

    void ExpectRefusalNaming(const QString& file) {
        // Callers use this in a loop, and exactly one message is expected per run.
        m_User.Messages.clear();
        testing::internal::CaptureStderr();
        EXPECT_EQ(RunAndClose(), 1);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(file.toStdString()));
        ASSERT_EQ(m_User.Messages.size(), 1);
        EXPECT_THAT(m_User.Messages[0].toStdString(), HasSubstr(file.toStdString()));
    }
};

TEST_F(StartUp, LogsTheVersionsAndTakesAShortLanguageCode) {
    // A stored code of three letters gives way to "en"; one of two letters is taken as it is.
    for (const auto& [stored, taken] : {std::pair{"deu", "en"}, {"de", "de"}}) {
        QSettings("Tollbridge", "Cindervale").setValue("Language", stored);
        EXPECT_EQ(RunAndClose(), 0);
        EXPECT_EQ(g_Language, taken);
    }
    EXPECT_THAT(LogText().toStdString(),
                testing::ContainsRegex("^Version 1.09 beta2 \\(.{11}\\)\r\nWINDOWS VERSION: [0-9.]+ Platform ID: "));
}

TEST_F(StartUp, NamesAMissingFile) {
    for (const QString file :
         {"Data/terrain.kxdat", "Data/movement.kxdat", "Data/weapons.kxdat", "Data/unittypes.kxdat",
          "Data/factions.kxdat", "Graphics/tileset.kxdat", "Graphics/Editor/TerrainAsh.png"}) {
        const QByteArray bytes = ReadBytes(PathOf(file));
        ASSERT_TRUE(QFile::remove(PathOf(file)));
        ExpectRefusalNaming(QFileInfo(file).fileName());
        // Put back, so that the next round lacks one file only.
        WriteFile(file, bytes);
    }
}

TEST_F(StartUp, NamesTheFirstBrokenTable) {
    // The order matters, as broken files are not mended between rounds. Each round breaks a table
    // that is loaded before those already broken, so the new one must be named: terrain is read
    // before movement, movement before the tile set, and that before factions.
    for (const QString file :
         {"Data/factions.kxdat", "Graphics/tileset.kxdat", "Data/movement.kxdat", "Data/terrain.kxdat"}) {
        WriteFile(file, "Version\t99\n\n");
        ExpectRefusalNaming(file);
    }
}

} // namespace
