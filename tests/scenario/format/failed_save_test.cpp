#include "tests/scenario/format/sample_file.h"

#include <QDir>
#include <QScopeGuard>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

class FailedSave : public CScenarioFileTest {
protected:
    void ExpectSaveToChangeNothing(const CScenario& scenario, const QString& name = "maps/a.kxscn") const {
        const auto before = FolderContent();
        const CStatus status = scenario.Save(PathOf(name));
        EXPECT_FALSE(status);
        EXPECT_EQ(FolderContent(), before);
        EXPECT_TRUE(LogText().endsWith("ERROR: " + status.Reason() + "\r\n"));
    }

private:
    std::map<QString, QByteArray> FolderContent() const {
        std::map<QString, QByteArray> content;
        for (const QString& name : QDir(PathOf("maps")).entryList(QDir::AllEntries | QDir::Hidden))
            content[name] = ReadBytes(PathOf("maps/" + name));
        return content;
    }
};

TEST_F(FailedSave, AFolderInThePlaceOfOneFileSparesTheOther) {
    WriteFile("maps/a.kxscn", "old scenario");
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
    CScenario large;
    ASSERT_TRUE(large.New(30, 30));
    CScenario wordy;
    wordy.Sides[0].ObjectivesLoc = QString(20000, 'x');

    rlimit usual{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &usual), 0);
    const rlimit tight{8192, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    const auto restore = qScopeGuard([&] {
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, handler);
    });
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);

    ExpectSaveToChangeNothing(large);
    ExpectSaveToChangeNothing(wordy);
    ExpectSaveToChangeNothing(large, "maps/new.kxscn");
}
#endif

} // namespace
