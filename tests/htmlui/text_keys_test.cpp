/*
 * Loads small string tables and checks how ReplaceTextKeys puts their texts in place of the keys
 * in a page, including keys that stand inside other texts.
 */
#include "core/string_table.h"
#include "htmlui/text_keys.h"
#include "platform/text_format.h"
#include "tests/support/game_test.h"

namespace {

using TextKeys = CGameTest;

TEST_F(TextKeys, AreReplacedWhereverTheyStand) {
    g_StringTable.Load(WriteFile("strings", "IDS_A\tcaf\xE9\nIDS_A_B\tlong\nIDS_OUTER\t(IDS_A)\nIDS_FIRST\tIDS_A!\n"
                                            "IDS_SELF\tx IDS_SELF\nIDS_PING\tp IDS_PONG\nIDS_PONG\tq IDS_PING\n"));
    // IDS_A_B wins over the shorter IDS_A, and IDS_A2 is not read as IDS_A plus "2". Keys inside a
    // text are expanded too, unless the text begins with one (IDS_FIRST) or the key is already
    // being expanded (IDS_SELF, IDS_PING).
    const std::pair<const char*, const char*> cases[] = {
        {"<p title=\"IDS_A\">xIDS_A_B-IDS_A", "<p title=\"caf\xC3\xA9\">xlong-caf\xC3\xA9"},
        {"IDS_A2 IDS_ IDS_NO_IDS_A_B", "IDS_A2 IDS_ IDS_NO_long"},
        {"IDS_OUTER IDS_FIRST", "(caf\xC3\xA9) IDS_A!"},
        {"IDS_SELF, IDS_PING", "x IDS_SELF, p q IDS_PING"},
    };
    for (const auto& [page, expected] : cases)
        EXPECT_EQ(ReplaceTextKeys(page, g_StringTable), QByteArray(expected));

    // The key has 256 characters. One more letter makes it a different name, which stays as it is.
    const QByteArray longKey = "IDS_" + QByteArray(252, 'L');
    g_StringTable.Load(WriteFile("strings", longKey + "\tshort\n"));
    EXPECT_EQ(ReplaceTextKeys(longKey + " " + longKey + "L", g_StringTable), "short " + longKey + "L");
}

TEST_F(TextKeys, ThatMultiplyStopGrowing) {
    QString table;
    // Each level names the next 20 times, so unlimited expansion would head for 20 to the power of
    // 40. The leading "-" matters, since a text that begins with a key is not expanded.
    for (int level = 0; level < 40; ++level)
        table += Format("IDS_%d\t-%s\n", level, Format(" IDS_%d", level + 1).repeated(20));
    g_StringTable.Load(WriteFile("strings", table.toLatin1()));
    EXPECT_LT(ReplaceTextKeys("IDS_0", g_StringTable).size(), 2'000'000);
}

} // namespace
