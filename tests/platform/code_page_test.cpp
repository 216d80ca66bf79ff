/*
 * Pins the conversion between ANSI bytes and text in both directions.
 */
#include "platform/code_page.h"
#include "tests/support/game_test.h"

TEST(CodePage, EveryByteSurvivesReadingAndWriting) {
    QByteArray bytes;
    for (int value = 0; value < 256; ++value)
        bytes += static_cast<char>(value);
    EXPECT_EQ(ToAnsi(FromAnsi(bytes)), bytes);
}

TEST(CodePage, BytesStandForTheirWindowsCharacters) {
    EXPECT_EQ(FromAnsi("\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E"), "€‚ƒ„…†‡ˆ‰Š‹ŒŽ");
    EXPECT_EQ(FromAnsi("\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F\xE9\xFF"), "‘’“”•–—˜™š›œžŸéÿ");
}

TEST(CodePage, EachMissingCharacterBecomesOneQuestionMark) {
    EXPECT_EQ(ToAnsi(u"a\u0416b\U0001F600c\x0080"), "a?b?c?");
    // Half a surrogate pair counts as a missing character by itself, whereas the whole pair of
    // U+1F600 above gives a single mark.
    EXPECT_EQ(ToAnsi(u"\xD800x\xDC00"), "?x?");
}
