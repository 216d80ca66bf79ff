/*
 * Compares Format with printf, gives it formats that do not fit their arguments, and tries
 * ParseLeadingInt on awkward text.
 */
#include "platform/text_format.h"
#include "tests/support/game_test.h"

TEST(Format, FollowsPrintf) {
    EXPECT_EQ(Format("%d|%02d|%-4d|%+d|%.3d|%ld", -7, 5, 12, 3, 4, 6), "-7|05|12  |+3|004|6");
    EXPECT_EQ(Format("%u|%08x|%X|%c|%.2f", -1, 0xBEEF, 255, 65, 1.5), "4294967295|0000beef|FF|A|1.50");
    EXPECT_EQ(Format("%s|%S|%4s|%-4s|%.2s|%d%%", "é", "b", "c", "d", "long", 9), "é|b|   c|d   |lo|9%");
}

TEST(Format, SurvivesHostileFormats) {
    // Each format gets 7 and a string that looks like a format itself. An argument of another kind
    // than its conversion is written all the same, so %f gives 7. Conversions with no argument
    // left stay as text, and so do %n and %p, which use none up.
    const std::pair<const char*, const char*> cases[] = {
        {"%s %d", "7 %n%d"},
        {"%f %c %s %d", "7 %n%d %s %d"},
        {"%n%p%d", "%n%p7"},
        {"%*d", "%*d"},
        {"%2$s", "%2$s"},
        {"%d%", "7%"},
        {"%-08.", "%-08."},
        {"%%d", "%d"},
        {"", ""},
    };
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(Format(format, 7, "%n%d"), expected) << format;
    EXPECT_LE(Format("%99999999999d%.99999999999f%2147483647s", 1, 2.0, "x").size(), 4096);
}

TEST(ParseLeadingInt, ReadsUpToTheFirstOtherCharacterAndSaturates) {
    const std::pair<QString, int32_t> cases[] = {
        {"", 0},    {"x1", 0},   {" \t+12ab", 12},          {"-3.9", -3},
        {"- 3", 0}, {"010", 10}, {"2147483648", INT32_MAX}, {"-99999999999999999999999", INT32_MIN},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ParseLeadingInt(text), expected) << text.toStdString();
}
