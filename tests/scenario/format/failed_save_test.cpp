/*
 * Makes saves fail or die midway and checks the two files that a save writes, the .kxscn and the
 * .kxloc. A save that fails must leave the folder as it was, while a killed one may leave each
 * file old or new, but whole. Folders in the place of files, a limit on file size and SIGKILL
 * bring the failures about.
 */
#include "tests/scenario/format/sample_file.h"

#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

class FailedSave : public CScenarioFileTest {
protected:
    // Compares names as well as contents, so a leftover draft counts as a change. The log must end
    // with the reason that the save returned.
    void ExpectSaveToChangeNothing(const CScenario& scenario, const QString& name = "maps/a.kxscn") const {
        const auto before = FolderContent();
        const CStatus status = scenario.Save(PathOf(name));
        EXPECT_FALSE(status);
        EXPECT_EQ(FolderContent(), before);
        EXPECT_TRUE(LogText().endsWith("ERROR: " + status.Reason() + "\r\n"));
    }

    std::map<QString, QByteArray> FolderContent() const {
        std::map<QString, QByteArray> content;
        for (const QString& name : QDir(PathOf("maps")).entryList(QDir::AllEntries | QDir::Hidden))
            content[name] = ReadBytes(PathOf("maps/" + name));
        return content;
    }
};

TEST_F(FailedSave, AFolderInThePlaceOfOneFileSparesTheOther) {
    WriteFile("maps/a.kxscn", "old scenario");
    // The file inside makes maps/a.kxloc a folder, which the texts cannot replace.
    WriteFile("maps/a.kxloc/inside", "");
    ExpectSaveToChangeNothing(CSampleFile().Document);

    WriteFile("maps/b.kxloc", "old texts");
    WriteFile("maps/b.kxscn/inside", "");
    ExpectSaveToChangeNothing(CSampleFile().Document, "maps/b.kxscn");

    ExpectSaveToChangeNothing(CSampleFile().Document, "maps/missing/c.kxscn");
}

#ifdef Q_OS_UNIX
TEST_F(FailedSave, RunningOutOfRoomInEitherFileSparesBoth) {
    WriteFile("maps/a.kxscn", "old scenario");
    WriteFile("maps/a.kxloc", "old texts");
    // Over three pieces of body, so that a write can fail after others went through.
    CScenario large;
    ASSERT_TRUE(large.New(80, 80));
    CScenario wordy;
    // The weight is in the texts here: 20000 characters are more than the 8192 bytes that one case
    // allows.
    wordy.Sides[0].ObjectivesLoc = QString(20000, 'x');

    rlimit usual{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &usual), 0);
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    // Restores the limit and the handler also when an ASSERT leaves the test early.
    const auto restore = qScopeGuard([&] {
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, handler);
    });
    // Each limit lets the writes stop at another place: in the first file, in the head or the first piece of the
    // second, or in a later piece.
    const std::tuple<const CScenario&, rlim_t, const char*> cases[] = {
        {large, 0, "maps/a.kxscn"},       {large, 300, "maps/a.kxscn"},  {large, 8192, "maps/a.kxscn"},
        {large, 250'000, "maps/a.kxscn"}, {wordy, 8192, "maps/a.kxscn"}, {large, 8192, "maps/new.kxscn"},
        {wordy, 0, "maps/new.kxscn"},
    };
    // For maps/new.kxscn there are no old files, so an unchanged folder means that neither was
    // created.
    for (const auto& [scenario, limit, name] : cases) {
        SCOPED_TRACE(limit);
        const auto before = FolderContent();
        const rlimit tight{limit, usual.rlim_max};
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
        const CStatus status = scenario.Save(PathOf(name));
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &usual), 0);
        EXPECT_FALSE(status);
        EXPECT_EQ(FolderContent(), before);
    }
}

// A child process saves over and over, and is killed at moments spread over a few saves.
TEST_F(FailedSave, AKillMidwayLeavesEachFileOldOrNewAndWhole) {
    CScenario older;
    ASSERT_TRUE(older.New(40, 40));
    older.Header.Name = "Before";
    CScenario newer;
    ASSERT_TRUE(newer.New(300, 300));
    newer.Header = {.Name = "After", .ContentPackageId = "pack"};
    // The empty file is there to create the folder, since a save into a missing folder fails.
    const QString scenarioPath = WriteFile("maps/a.kxscn", "");
    const QString textsPath = PathOf("maps/a.kxloc");
    ASSERT_TRUE(Succeeded(older.Save(scenarioPath)));
    const QByteArray oldScenario = ReadBytes(scenarioPath);
    const QByteArray oldTexts = ReadBytes(textsPath);
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(Succeeded(newer.Save(scenarioPath)));
    const int64_t saveTime = timer.nsecsElapsed() / 1000;
    const QByteArray newScenario = ReadBytes(scenarioPath);
    const QByteArray newTexts = ReadBytes(textsPath);

    for (int step = 0; step <= 12; ++step) {
        SCOPED_TRACE(step);
        WriteFile("maps/a.kxscn", oldScenario);
        WriteFile("maps/a.kxloc", oldTexts);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        // The child saves until it is killed and never returns into the test.
        if (child == 0) {
            for (;;)
                (void)newer.Save(scenarioPath);
        }
        // The time is in microseconds. Step 0 kills at once, step 4 after about one save and step
        // 12 after three; with a save of 20000, step 3 waits 15000.
        usleep(static_cast<useconds_t>(saveTime * step / 4));
        kill(child, SIGKILL);
        // The child has to be gone before the files are read, or it could still change them.
        ASSERT_EQ(waitpid(child, nullptr, 0), child);

        const QByteArray scenarioNow = ReadBytes(scenarioPath);
        const QByteArray textsNow = ReadBytes(textsPath);
        // Each file is judged by itself, so a new scenario beside old texts passes.
        EXPECT_TRUE(scenarioNow == oldScenario || scenarioNow == newScenario) << scenarioNow.size();
        EXPECT_TRUE(textsNow == oldTexts || textsNow == newTexts) << textsNow.size();
    }
}
#endif

} // namespace
