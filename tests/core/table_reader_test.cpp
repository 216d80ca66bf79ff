/*
 * Checks the splitting of table files into fields, rows and sections, using small files whose
 * bytes are given in full. Blank rows and comments are skipped by ReadRow, while ReadSection also
 * uses blank rows as ends.
 */
#include "core/table_reader.h"
#include "tests/support/game_test.h"

using TableReader = CGameTest;

TEST_F(TableReader, SplitsAndCleansRows) {
    const QByteArray longText(10000, 'x');
    const std::pair<QByteArray, QStringList> cases[] = {
        {"a\t\t b \t\r\n", {"a", "", "b", ""}},
        {"# one\n#\ttwo\n  #three", {"#three"}},
        {"  \"\"abc\"\"  \t\" x \"\n", {"abc", " x "}},
        {"\"a \"\"b\"\"\"\tc\"\"\"d\n", {"a \"b", "c\"\"d"}},
        {"\"a\tb\"\n", {"a", "b"}},
        {"\x80\xE9\n", {"€é"}},
        {"\t \t\"\"\t\r\n", {}},
        {longText + "\ty\n", {longText, "y"}},
    };
    for (const auto& [bytes, expected] : cases) {
        CTableReader reader(WriteFile("table", bytes));
        ASSERT_TRUE(reader.ReadRow());
        EXPECT_EQ(reader.GetFieldCount(), expected.size());
        // Runs one past both ends: fields outside the row must read as empty.
        for (int i = -1; i <= expected.size(); ++i)
            EXPECT_EQ(reader.GetField(i), expected.value(i));
        EXPECT_FALSE(reader.ReadRow());
        EXPECT_EQ(reader.GetFieldCount(), 0);
    }
}

TEST_F(TableReader, BlankRowsEndSectionsAndCommentsDoNot) {
    // The comment between "a" and "b" does not part them. The tab-only row counts as blank and
    // ends the section, and "c" is the last one, so the second call returns false.
    CTableReader reader(WriteFile("table", "\n#\n\na\n#\nb\n\t\n\nc\n#"));
    QString seen;
    const auto collect = [&] { seen += reader.GetField(0); };
    EXPECT_TRUE(reader.ReadSection(collect));
    EXPECT_EQ(seen, "ab");
    EXPECT_FALSE(reader.ReadSection(collect));
    EXPECT_EQ(seen, "abc");
}
