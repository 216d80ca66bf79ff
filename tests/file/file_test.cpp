/*
 * Exercises opening, reading, writing and seeking on real files with CFile, and the exceptions
 * that come out of it. A failed open and a transfer that cannot be completed throw a CException,
 * while a bad seek is reported by a nonzero result.
 */
#include "file/exception.h"
#include "file/file.h"
#include "tests/support/game_test.h"

using File = CGameTest;

namespace {

auto ThrowsWith(const QByteArray& start) {
    return testing::ThrowsMessage<CException>(testing::StartsWith(start.toStdString()));
}

} // namespace

TEST_F(File, EachModeTreatsTheOldContentItsOwnWay) {
    using enum EFileMode;
    // The sizes leave out the byte just written: Append gives 3 although the file then holds abcX.
    // The content is read while the file is still open.
    const std::tuple<EFileMode, int, QByteArray> cases[] = {
        {Update, 3, "Xbc"}, {UpdateExisting, 3, "Xbc"}, {Create, 0, "X"}, {Append, 3, "abcX"}};
    for (const auto& [mode, size, expected] : cases) {
        const QString path = WriteFile("Жé.bin", "abc");
        CFile file;
        file.Open(path.toUtf8(), mode);
        file.Write("X", 1);
        EXPECT_EQ(file.Size(), size);
        EXPECT_EQ(ReadBytes(path), expected);
    }
}

TEST_F(File, TransfersExactlyOrThrows) {
    CFile file;
    file.Open(WriteFile("a", "abcd").toUtf8(), EFileMode::Read);
    char buffer[4] = {};
    EXPECT_EQ(file.Read(buffer, 0), 0);
    EXPECT_NE(file.Seek(-1, ESeekOrigin::Start), 0);
    EXPECT_EQ(file.Seek(-3, ESeekOrigin::End), 0);
    EXPECT_EQ(file.Read(buffer, 2), 2);
    EXPECT_STREQ(buffer, "bc");
    // One byte, d, is left, so a request for two throws instead of returning a short count.
    EXPECT_THAT([&] { file.Read(buffer, 2); }, ThrowsWith("File read error: "));
    EXPECT_THAT([&] { file.Write("x", 1); }, ThrowsWith("File write error: "));
}

TEST_F(File, AFailedOpenNamesThePath) {
    CFile file;
    const QByteArray path = PathOf("absent").toUtf8();
    for (const EFileMode mode : {EFileMode::Read, EFileMode::Update})
        EXPECT_THAT([&] { file.Open(path, mode); }, ThrowsWith("Could not open file '" + path + "': "));
    // The byte 0xFF does not occur in valid UTF-8, so this path cannot be converted.
    EXPECT_THAT([&] { file.Open(path + "\xFF", EFileMode::Create); }, ThrowsWith("File path conversion failed '"));
}

TEST(Exception, KeepsOnlyTheNameOfItsSourceFile) {
    for (const char* path : {"a/b\\c.cpp", "a\\b/c.cpp", "c.cpp"})
        EXPECT_STREQ(CException(path, "Function", 1, "").SourceFile, "c.cpp");
}
