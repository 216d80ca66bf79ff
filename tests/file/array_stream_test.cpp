/*
 * Checks that a memory stream grows by 65536 zeroed bytes at a time and keeps its position inside
 * the data. The position moves with the bytes written, while the length counts whole steps.
 */
#include "file/array_stream.h"
#include "tests/support/game_test.h"

TEST(ArrayStream, GrowsInWholeStepsOfZeros) {
    CRvArrayStream stream;
    const QByteArray bytes(70000, 'x');
    EXPECT_EQ(stream.Write(bytes.data(), 10), 10);
    EXPECT_EQ(stream.Length(), 65536);
    EXPECT_EQ(QByteArray(stream.Data() + 10, 65526), QByteArray(65526, '\0'));
    stream.Write(bytes.data(), 65526);
    EXPECT_EQ(stream.Length(), 65536);
    // 10 + 65526 + 70000 bytes end at 135536, past two steps (131072), so a third is added.
    stream.Write(bytes.data(), 70000);
    EXPECT_EQ(stream.Length(), 3 * 65536);
    EXPECT_EQ(stream.Position(), 135536);
}

TEST(ArrayStream, SeeksAndReadsStayInside) {
    using enum ESeekOrigin;
    // Two bytes are read first, so Current counts from 2; an unknown origin counts from the start.
    const std::tuple<int64_t, ESeekOrigin, QByteArray> cases[] = {
        {1, Current, "def"},  {INT32_MIN, Current, "abcdef"}, {INT32_MAX, Current, ""},
        {INT64_MAX, End, ""}, {INT64_MIN, Current, "abcdef"}, {-2, End, "ef"},
        {1, Start, "bcdef"},  {5, ESeekOrigin{7}, "f"},
    };
    for (const auto& [offset, origin, rest] : cases) {
        CRvArrayStream stream("abcdef");
        char buffer[10];
        stream.Read(buffer, 2);
        stream.Seek(offset, origin);
        EXPECT_EQ(QByteArray(buffer, stream.Read(buffer, 10)), rest);
        EXPECT_EQ(stream.Position(), 6);
    }
}
