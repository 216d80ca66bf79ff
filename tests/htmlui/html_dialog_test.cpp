/*
 * Runs modal dialogs and screens over a small page written to disk, with scripted users doing the
 * clicking and typing. A script is handed to WillUsePage before the DoModal call it is meant for,
 * because that call blocks until the window has ended; a script that opens a nested dialog
 * registers a second one in the same way. The tests then compare what DoModal returned, what was
 * read back into the bound number, and which page events the dialog heard.
 */
#include "htmlui/html_dialog.h"
#include "htmlui/html_screen.h"
#include "htmlui/option_lists.h"
#include "scenario/scenario.h"
#include "tests/support/game_test.h"
#include "tests/support/page_user.h"

#include <QTest>

namespace {

using namespace testing;

template <class Base>
class TTestDlg final : public Base {
public:
    TTestDlg() : Base({"Test", "page.htm", {300, 200}}) {}

    int32_t Number = 7;
    QStringList Heard;

private:
    // Number starts at 7 and falls back to -5, so a test can tell a field never read back (7) from
    // one read back while empty (-5).
    void BindFields(const CFieldBinder& page) override { page.Integer("Number", Number, /*fallback=*/-5); }
    void OnButtonStateChanged(const CElement& button) override { Heard += button.Id(); }
    void OnSelectionChanged(const CElement& option) override { Heard += option.InnerText(); }
};

using CPlainDlg = TTestDlg<CTkHTMLDialog>;
using CInputDlg = TTestDlg<CTkHTMLInputDialog>;

struct CTestScreen final : CHTMLScreen {
    CTestScreen() : CHTMLScreen("Test", "page.htm") {}
};

class HtmlWindow : public CGameTest {
protected:
    HtmlWindow() {
        // The tests end a dialog through cmd_ok and cmd_cancel. CMD_OK differs only in case and
        // has to leave the window open.
        WriteFile("UI/page.htm", R"(<input id="Number" type="number"><input id="Box" type="checkbox">
            <select id="List"><option value="1">one</option><option value="2">two</option></select>
            <button id="CMD_OK">a</button><button id="cmd_ok">b</button><button id="cmd_cancel">c</button>
            <button name="OK">d</button><button id="Cancel">e</button>)");
    }

    // Whether the window is still open after a key was pressed and released in its number field.
    static bool SurvivesKey(const CPageUser& page, Qt::Key key) {
        QTest::keyClick(page["Number"].Widget(), key);
        return page.Window().isVisible();
    }

    CScriptedUser m_User;
};

TEST_F(HtmlWindow, OnlyOkReadsTheFieldsBack) {
    for (const bool confirm : {false, true}) {
        CInputDlg dialog;
        WillUsePage(m_User, [confirm](const CPageUser& page) {
            EXPECT_EQ(page["Number"].Value(), HtmlValue(7));
            // Emptying the field makes the two outcomes differ: cmd_ok stores the fallback -5,
            // while cmd_cancel leaves the 7 that was there before.
            page.Enter({{"Number", {}}});
            page.Click("Box");
            page.Pick("List", "two");
            page.Click("CMD_OK");
            EXPECT_TRUE(page.Window().isVisible());
            page.Click(confirm ? "cmd_ok" : "cmd_cancel");
        });
        EXPECT_EQ(dialog.DoModal(), confirm);
        EXPECT_EQ(dialog.Number, confirm ? -5 : 7);
        // The check box arrives through OnButtonStateChanged and the option through
        // OnSelectionChanged. The clicks on the push buttons add nothing, so the list is the same
        // for both endings.
        EXPECT_EQ(dialog.Heard, QStringList({"Box", "two"}));
    }
}

TEST_F(HtmlWindow, EnterAndEscapeEndAPlainDialogUnlessAnInputDialogIsOpen) {
    WillUsePage(m_User, [this](const CPageUser& page) {
        EXPECT_TRUE(SurvivesKey(page, Qt::Key_Return) && SurvivesKey(page, Qt::Key_Escape));
        WillUsePage(m_User, [](const CPageUser& nested) {
            EXPECT_TRUE(SurvivesKey(nested, Qt::Key_Return) && SurvivesKey(nested, Qt::Key_Escape));
        });
        // A plain dialog would normally end on these keys, but it runs here inside the input
        // dialog's script, and both windows must survive them.
        CPlainDlg().DoModal();
    });
    CInputDlg().DoModal();

    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        WillUsePage(m_User, [key](const CPageUser& page) {
            // A release without its press imitates a key that went down in a window which has
            // since closed. It must not end this dialog; only the full press and release in the
            // next check does.
            QTest::keyRelease(page["Number"].Widget(), key);
            EXPECT_TRUE(page.Window().isVisible()) << "that key went down in another window";
            EXPECT_FALSE(SurvivesKey(page, key));
        });
        // Return counts as OK and gives true, Escape as cancel and gives false.
        EXPECT_EQ(CPlainDlg().DoModal(), key == Qt::Key_Return);
    }
}

TEST_F(HtmlWindow, ACloseRequestCancelsADialogEvenAboveAnInputDialog) {
    WillUsePage(m_User, [this](const CPageUser& page) {
        page.Enter({{"Number", 5}});
        WillUsePage(m_User, [](const CPageUser& nested) {
            nested.Enter({{"Number", 6}});
            nested.Window().close();
            EXPECT_FALSE(nested.Window().isVisible());
        });
        CPlainDlg nested;
        EXPECT_FALSE(nested.DoModal());
        // The 6 typed in the nested dialog is dropped, as is the 5 typed in the outer one below: a
        // close request reads nothing back.
        EXPECT_EQ(nested.Number, 7);
        page.Window().close();
        EXPECT_FALSE(page.Window().isVisible());
    });
    CInputDlg dialog;
    EXPECT_FALSE(dialog.DoModal());
    EXPECT_EQ(dialog.Number, 7);
}

TEST_F(HtmlWindow, AScreenIgnoresKeysAndIsCancelledByItsCloseBox) {
    WillUsePage(m_User, [](const CPageUser& page) {
        EXPECT_TRUE(SurvivesKey(page, Qt::Key_Return) && SurvivesKey(page, Qt::Key_Escape));
        page.Window().close();
        EXPECT_FALSE(page.Window().isVisible());
    });
    EXPECT_FALSE(CTestScreen().DoModal());
}

TEST_F(HtmlWindow, APageWithoutAWayOutIsReportedAndCancelled) {
    // In turn: an empty page, a cmd_cancel that is no button, a cmd_ok that is disabled, and a
    // cmd_cancel inside a hidden paragraph. No script is registered, since none of these dialogs
    // should wait for a user.
    for (const char* page : {"", R"(<button id="cmd_ok">a</button><p id="cmd_cancel">b</p>)",
                             R"(<button id="cmd_ok" disabled>a</button><button id="cmd_cancel">b</button>)",
                             R"(<button id="cmd_ok">a</button><p hidden><button id="cmd_cancel">b</button></p>)"}) {
        WriteFile("UI/page.htm", page);
        EXPECT_FALSE(CInputDlg().DoModal());
    }
    QFile::remove(PathOf("UI/page.htm"));
    EXPECT_FALSE(CTestScreen().DoModal());
    // Four bad pages and one missing file make five messages, each naming the page, and five
    // errors in the log.
    EXPECT_EQ(m_User.Messages.filter("UI/page.htm").size(), 5);
    EXPECT_EQ(LogText().count("ERROR: "), 5);
}

TEST_F(HtmlWindow, OptionListsShowNamesAsTheyAreAndKeepTablePositions) {
    g_Scenario.Sides[0].Name = "<b>R&D";
    g_UnitTypes.Append({.ID = "foot", .Class = UnitClass::Infantry});
    g_UnitTypes.Append({.ID = "cart", .LongName = "Ox cart", .Class = UnitClass::Transport});
    WillUsePage(m_User, [](const CPageUser& page) {
        FillSideOptions(page["List"], EBlankRow::Without);
        // The first name looks like markup and must be shown letter for letter. The second side
        // was given no name here and appears under its number.
        EXPECT_EQ(page.Rows("List"), QStringList({"<b>R&D", "<Side 2>"}));
        FillUnitTypeOptions(page["List"], EBlankRow::With, std::nullopt, UnitClass::Transport);
        EXPECT_EQ(page.Rows("List").size(), 2);
        page.Pick("List", "Ox cart");
        // The class filter drops "foot", leaving the blank row and "Ox cart". The cart still has
        // the value 1, its index in g_UnitTypes, and not 0, its place among the transports.
        EXPECT_EQ(page["List"].Value(), HtmlValue(1));
    });
    CInputDlg().DoModal();
}

} // namespace
