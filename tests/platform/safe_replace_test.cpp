/*
 * Saves through ReplaceFile and ReplaceFiles in a test folder, then checks the contents and the
 * list of entries, so that a forgotten draft or lock fails a test. The cases cover refused saves,
 * old claims, a write limit, links and, on Unix, saves in a forked child that a signal kills or
 * stops halfway. A child starts with a copy of the parent's random generator, so the tests can
 * decide whether both draw the same tags for their hidden files.
 */
#include "platform/safe_replace.h"
#include "platform/text_format.h"
#include "tests/support/game_test.h"

#include <QCryptographicHash>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>

#include <filesystem>
#include <functional>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

class SafeReplace : public CGameTest {
protected:
    // Asks for hidden entries because drafts and locks begin with a dot, and for system ones
    // because Qt counts dangling links among them.
    QStringList RawEntries(const QString& folder = ".") const {
        return QDir(PathOf(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    // With the tags of the hidden files masked, since they are drawn at random.
    QStringList Entries(const QString& folder = ".") const {
        // For example, .old.cindervale-0badc0de.tmp is listed as .old.cindervale-T.tmp.
        static const QRegularExpression tag("cindervale-[0-9a-f]{8}\\.");
        return RawEntries(folder).replaceInStrings(tag, "cindervale-T.");
    }

    // Made afresh for each test, since gtest builds a new fixture object for each.
    const QString m_Old = WriteFile("old", "the old content");
};

#ifdef Q_OS_UNIX
// Status is what waitpid gave, to be read with WIFSIGNALED, WIFSTOPPED and the like.
struct SChild {
    pid_t Pid;
    int Status;
};

// Saves in a child process, and waits until it ends or stops.
SChild SaveInChild(const std::function<CStatus()>& save) {
    const pid_t child = fork();
    // The child leaves by _exit, so it neither runs on into the rest of the test nor runs
    // destructors and exit handlers copied from the parent.
    if (child == 0)
        _exit(save() ? 0 : 1);
    int status = 0;
    // With WUNTRACED the wait also ends when the child merely stops; without it, a child under
    // SIGSTOP would block the test.
    EXPECT_TRUE(child > 0 && waitpid(child, &status, WUNTRACED) == child);
    return {child, status};
}

// Content whose producer sends the writing process a signal halfway.
SFileContent::Producer SignalledWhileWriting(int signal, const QByteArray& bytes = QByteArray(100000, 'x')) {
    // The signal comes after the sink took the bytes and before the producer returns. Signal 0
    // sends none, which makes an ordinary producer.
    return [signal, bytes](const ByteSink& sink) {
        sink(bytes);
        if (signal != 0)
            raise(signal);
    };
}

// The generator is seeded when it first draws. From then on a child draws the tags that this process draws next, unless
// it draws those of another editor.
void SeedTags() {
    QRandomGenerator::global()->generate();
}

// Called in a child, this moves only the child's copy of the generator.
void DrawOtherTags() {
    QRandomGenerator::global()->discard(1000);
}
#endif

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
        // The bad file comes last: whatever was done for the two before it must be undone, so old
        // keeps its content and fresh is missing from the listing.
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

// One of another host may still be in use for a day, an empty one for a minute: a kill left it half written.
TEST_F(SafeReplace, AClaimThatShowsNoLiveWriterOfThisHostIsRespectedForAWhile) {
    const QByteArray ofAnotherHost = "12345\ncindervale-tests\nanother-host\n";
    const std::tuple<QByteArray, int, bool> cases[] = {
        {"", 30, true},
        {"", 90, false},
        {ofAnotherHost, 23 * 3600, true},
        {ofAnotherHost, 25 * 3600, false},
    };
    // The ages lie on both sides of each limit: 30 and 90 seconds around the minute, 23 and 25
    // hours around the day.
    for (const auto& [claim, age, kept] : cases) {
        SCOPED_TRACE(Format("A claim of %d bytes, %d seconds old", claim.size(), age).toStdString());
        WriteFile(".old.cindervale-0badc0de.tmp", "a draft");
        QFile lock(WriteFile(".old.cindervale-0badc0de.lock", claim));
        // Backdates the claim instead of waiting. This has to follow the writing of its content,
        // which would set the time to now.
        ASSERT_TRUE(lock.open(QIODevice::ReadWrite) &&
                    lock.setFileTime(QDateTime::currentDateTime().addSecs(-age), QFileDevice::FileModificationTime));
        lock.close();

        ASSERT_TRUE(Succeeded(ReplaceFile(m_Old, "new")));
        if (kept)
            EXPECT_THAT(Entries(), ElementsAre(".old.cindervale-T.lock", ".old.cindervale-T.tmp", "old"));
        else
            EXPECT_THAT(Entries(), ElementsAre("old"));
    }
}

#ifdef Q_OS_UNIX
TEST_F(SafeReplace, AWriteThatStopsHalfwayKeepsTheOldFile) {
    // The limit holds for the whole process, so the lambda ends, and its guard restores the limit,
    // before the checks run.
    const CStatus status = [&] {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // A write beyond RLIMIT_FSIZE raises SIGXFSZ, which ends a process by default. Ignored, it
        // lets the write fail with an error.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        const auto restore = qScopeGuard([&] {
            setrlimit(RLIMIT_FSIZE, &usual);
            std::signal(SIGXFSZ, handler);
        });
        // Lowers the soft limit only, since an ordinary user could not raise the hard one again.
        // Of the 200 bytes below, 100 fit.
        const rlimit small{100, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
        return ReplaceFile(m_Old, QByteArray(200, 'x'));
    }();
    EXPECT_FALSE(status);
    EXPECT_EQ(ReadBytes(m_Old), "the old content");
    EXPECT_THAT(Entries(), ElementsAre("old"));
}

TEST_F(SafeReplace, AKilledSaveKeepsTheOldFilesAndTheNextSaveOfThemRemovesItsLeftovers) {
    const QString other = WriteFile("other", "the other old content");
    WriteFile(".cindervale-0badc0de.tmp", "an earlier version's draft, which names no file");
    SeedTags();
    for (const int killedIn : {0, 1}) {
        // The children draw the same tags, so the second takes over the claims that the first left.
        const SChild child = SaveInChild([&] {
            DrawOtherTags();
            // Round 0 kills the child in the content of old, round 1 in that of other; the
            // producer with signal 0 runs through.
            return ReplaceFiles({{m_Old, SignalledWhileWriting(killedIn == 0 ? SIGKILL : 0)},
                                 {other, SignalledWhileWriting(killedIn == 1 ? SIGKILL : 0)}});
        });
        EXPECT_TRUE(WIFSIGNALED(child.Status));
        EXPECT_EQ(ReadBytes(m_Old), "the old content");
        EXPECT_EQ(ReadBytes(other), "the other old content");
    }
    SaveInChild([&] { return ReplaceFiles({{PathOf("neighbour"), SignalledWhileWriting(SIGKILL)}}); });
    // Killed while it took over a claim, a save may leave alone the lock that it took over with.
    SaveInChild([&]() -> CStatus {
        QLockFile takingOver(PathOf(".other.cindervale-0badc0de.lock.rmlock"));
        takingOver.tryLock(0);
        // Leaving by _exit skips the destructor of the QLockFile, which would have removed its
        // file.
        _exit(0);
    });
    EXPECT_THAT(Entries(),
                UnorderedElementsAre(".cindervale-T.tmp", ".neighbour.cindervale-T.lock", ".neighbour.cindervale-T.tmp",
                                     ".old.cindervale-T.lock", ".old.cindervale-T.old", ".old.cindervale-T.tmp",
                                     ".other.cindervale-T.lock", ".other.cindervale-T.lock.rmlock",
                                     ".other.cindervale-T.tmp", "old", "other"));

    // This clears what bears the names old and other. The neighbour's leftovers and the draft that
    // names no file stay.
    ASSERT_TRUE(Succeeded(ReplaceFiles({{m_Old, "new"}, {other, "new"}})));
    EXPECT_THAT(Entries(), ElementsAre(".cindervale-T.tmp", ".neighbour.cindervale-T.lock",
                                       ".neighbour.cindervale-T.tmp", "old", "other"));
}

TEST_F(SafeReplace, LeavesTheDraftOfASaveUnderWayAlone) {
    // The child draws the tags that this process draws next, so this one finds its first tag claimed.
    SeedTags();
    SChild child = SaveInChild([&] { return ReplaceFiles({{m_Old, SignalledWhileWriting(SIGSTOP, "the child's")}}); });
    ASSERT_TRUE(child.Pid > 0 && WIFSTOPPED(child.Status));
    // A failed ASSERT leaves the test early, and the stopped child would then remain. The guard is
    // dismissed once the child has been waited for, because its process id may be given to another
    // process after that.
    auto reap = qScopeGuard([&] {
        kill(child.Pid, SIGKILL);
        waitpid(child.Pid, nullptr, 0);
    });
    // Kept with the real tags, so that the later comparison shows the child's own files still
    // there, not others like them.
    const QStringList during = RawEntries();
    EXPECT_THAT(Entries(), ElementsAre(".old.cindervale-T.lock", ".old.cindervale-T.tmp", "old"));

    ASSERT_TRUE(Succeeded(ReplaceFile(m_Old, "the parent's")));
    EXPECT_EQ(ReadBytes(m_Old), "the parent's");
    EXPECT_EQ(RawEntries(), during);

    // The child now finishes its save after the parent's, so its content is the one that remains.
    kill(child.Pid, SIGCONT);
    ASSERT_EQ(waitpid(child.Pid, &child.Status, 0), child.Pid);
    reap.dismiss();
    EXPECT_TRUE(WIFEXITED(child.Status) && WEXITSTATUS(child.Status) == 0);
    EXPECT_EQ(ReadBytes(m_Old), "the child's");
    EXPECT_THAT(Entries(), ElementsAre("old"));
}

TEST_F(SafeReplace, ALongNameGetsItsLeftoversRemovedAndSparesTheFileNamedLikeItsStandIn) {
    // Counted in bytes: the longest that is used as it is, one more, and others far over.
    const QString names[] = {QString(222, 'n'), QString(223, 'n'), QString(250, 'n'), QString(120, QChar(0xE9))};
    for (const QString& name : names) {
        SCOPED_TRACE(name.size());
        const QString folder = QString::number(name.size()) + name.front();
        ASSERT_TRUE(QDir(PathOf(".")).mkdir(folder));
        const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1);
        const QString standIn = folder + "/#" + QString::fromLatin1(hash.first(8).toHex());
        SaveInChild([&] { return ReplaceFiles({{PathOf(standIn), SignalledWhileWriting(SIGKILL)}}); });
        QStringList expected = Entries(folder);
        EXPECT_EQ(expected.size(), 2);

        const QString path = PathOf(folder + "/" + name);
        const SChild killed = SaveInChild([&] {
            // Otherwise this child could draw the same tags as the one above, and their hidden
            // files could get the same names.
            DrawOtherTags();
            return ReplaceFiles({{path, SignalledWhileWriting(SIGKILL)}});
        });
        EXPECT_TRUE(WIFSIGNALED(killed.Status));
        EXPECT_EQ(Entries(folder).size(), 4);

        ASSERT_TRUE(Succeeded(ReplaceFile(path, "whole")));
        EXPECT_EQ(ReadBytes(path), "whole");
        // In the end the folder holds the two spared entries and the saved file, sorted because
        // the listing is.
        expected.append(name);
        expected.sort();
        EXPECT_EQ(Entries(folder), expected);
    }
}

TEST_F(SafeReplace, WritesThroughLinksAndKeepsPermissions) {
    namespace fs = std::filesystem;
    // Group write access is what a common umask such as 022 takes from a new file, so the check
    // below shows that the permissions were carried over.
    const auto permissions = static_cast<fs::perms>(0660);
    fs::permissions(m_Old.toStdString(), permissions);
    // The targets are relative to the folder of the links. The file absent does not exist yet, so
    // the save through dangling has to create it.
    ASSERT_TRUE(QFile::link("old", PathOf("link")) && QFile::link("absent", PathOf("dangling")));

    ASSERT_TRUE(Succeeded(ReplaceFiles({{PathOf("link"), "one"}, {PathOf("dangling"), "two"}})));
    EXPECT_EQ(ReadBytes(m_Old), "one");
    EXPECT_EQ(ReadBytes(PathOf("absent")), "two");
    EXPECT_TRUE(QFileInfo(PathOf("link")).isSymLink());
    EXPECT_EQ(fs::status(m_Old.toStdString()).permissions(), permissions);
}
#endif
