/*
 * Checks the log file's bytes, its line limit and its behaviour when writing fails.
 */
#include "core/log.h"
#include "tests/support/game_test.h"

using Log = CGameTest;

TEST_F(Log, AppendsLinesInTheCodePage) {
    g_Log.Write("%S costs %d", "é€", 3);
    EXPECT_TRUE(g_Log.Report(CStatus::Success()));
    EXPECT_EQ(g_Log.Fail("a\n%s").Reason(), "a\n%s");
    EXPECT_TRUE(GetLogFolder().endsWith("/My Games/Stonemark Cindervale/Log"));
    // In the Windows-1252 code page é is E9 and € is 80. Fail's text is not formatted, so its %s
    // survives.
    EXPECT_EQ(ReadBytes(GetLogFolder() + "/log.txt"), "\xE9\x80 costs 3\r\nERROR: a\r\n%s\r\n");
}

TEST_F(Log, CutsALongLine) {
    g_Log.Write("%s", QString(5000, 'x'));
    EXPECT_EQ(LogText(), QString(1023, 'x') + "\r\n");
}

TEST_F(Log, DropsALineThatCannotBeWritten) {
    // A folder that bears the log file's name keeps the file from being opened.
    QDir().mkpath(GetLogFolder() + "/log.txt");
    EXPECT_NO_THROW(g_Log.Write("lost"));
}
