// CSamplePageTest: the fixture of the tests that open the sample game's pages.
#pragma once

#include "tests/support/editor_test.h"
#include "tests/support/page_user.h"

class CSamplePageTest : public CEditorTest {
protected:
    CSamplePageTest() { StartOnSampleGame(); }

    // No text key shows, and the content fits the window without making it grow.
    static void ExpectWellMade(const CPageUser& page) {
        EXPECT_FALSE(page.Window().Page().Root().InnerHtml().contains("IDS_") || page.Window().windowTitle().isEmpty());
        EXPECT_EQ(page.Window().size(), page.Window().PageSize()) << page.Window().windowTitle().toStdString();
    }
};
