#include "platform/safe_replace.h"
#include "tests/support/game_test.h"

#include <QScopeGuard>

#include <filesystem>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using testing::ElementsAre;

namespace {

class SafeReplace : public CGameTest {
protected:
    QStringList Entries() const {
        return QDir(PathOf(".")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    const QString m_Old = WriteFile("old", "the old content");
};

} // namespace

TEST_F(SafeReplace, ReplacesAndCreatesWithoutLitter) {
    ASSERT_TRUE(Succeeded(ReplaceFiles({{m_Old, "short"}, {PathOf("empty"), ""}})));
    EXPECT_EQ(ReadBytes(m_Old), "short");
    EXPECT_THAT(Entries(), ElementsAre("empty", "old"));
}

TEST_F(SafeReplace, OneFailureLeavesEveryFileAsItWas) {
    QDir().mkdir(PathOf("folder"));
    // The overlong name fails only once the files before it are in place.
    for (const QString& bad : {PathOf("missing/file"), PathOf("folder"), PathOf(QString(300, 'n'))}) {
        const CStatus status = ReplaceFiles({{m_Old, "new"}, {PathOf("fresh"), "new"}, {bad, "new"}});
        EXPECT_TRUE(status.Reason().contains(bad));
        EXPECT_EQ(ReadBytes(m_Old), "the old content");
        EXPECT_THAT(Entries(), ElementsAre("folder", "old"));
    }
}

TEST_F(SafeReplace, RefusesAReadOnlyFile) {
    QFile::setPermissions(m_Old, QFile::ReadOwner);
    if (QFileInfo(m_Old).isWritable())
        GTEST_SKIP() << "This user may write any file.";
    EXPECT_FALSE(ReplaceFile(m_Old, "new"));
    EXPECT_EQ(ReadBytes(m_Old), "the old content");
}

#ifdef Q_OS_UNIX
TEST_F(SafeReplace, AWriteThatStopsHalfwayKeepsTheOldFile) {
    const CStatus status = [&] {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        const auto restore = qScopeGuard([&] {
            setrlimit(RLIMIT_FSIZE, &usual);
            std::signal(SIGXFSZ, handler);
        });
        const rlimit small{100, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
        return ReplaceFile(m_Old, QByteArray(200, 'x'));
    }();
    EXPECT_FALSE(status);
    EXPECT_EQ(ReadBytes(m_Old), "the old content");
    EXPECT_THAT(Entries(), ElementsAre("old"));
}

TEST_F(SafeReplace, AProcessKilledWhileWritingLeavesTheOldFiles) {
    const QString other = WriteFile("other", "the other old content");
    for (const int killedIn : {0, 1}) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const auto produce = [killedIn](int file) {
                return [killedIn, file](const ByteSink& sink) {
                    sink(QByteArray(100000, 'x'));
                    if (file == killedIn)
                        raise(SIGKILL);
                };
            };
            // The children draw the same names for their drafts, so the second finds those of the first.
            (void)ReplaceFiles({{m_Old, produce(0)}, {other, produce(1)}});
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(ReadBytes(m_Old), "the old content");
        EXPECT_EQ(ReadBytes(other), "the other old content");
    }
}

TEST_F(SafeReplace, WritesThroughLinksAndKeepsPermissions) {
    namespace fs = std::filesystem;
    const auto permissions = static_cast<fs::perms>(0660);
    fs::permissions(m_Old.toStdString(), permissions);
    ASSERT_TRUE(QFile::link("old", PathOf("link")) && QFile::link("absent", PathOf("dangling")));

    ASSERT_TRUE(Succeeded(ReplaceFiles({{PathOf("link"), "one"}, {PathOf("dangling"), "two"}})));
    EXPECT_EQ(ReadBytes(m_Old), "one");
    EXPECT_EQ(ReadBytes(PathOf("absent")), "two");
    EXPECT_TRUE(QFileInfo(PathOf("link")).isSymLink());
    EXPECT_EQ(fs::status(m_Old.toStdString()).permissions(), permissions);
}
#endif
