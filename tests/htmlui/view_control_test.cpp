/*
 * Exercises the view control without a dialog around it: loading pages from files, changing
 * elements by id, naming a clicked element, and filling lists from the scenario. Most tests load a
 * page, act through the control or a free helper, and look the elements up again. Where content is
 * set twice, comparing element handles shows whether the second call really rebuilt anything.
 */
#include "core/string_table.h"
#include "htmlui/option_lists.h"
#include "htmlui/view_control.h"
#include "platform/code_page.h"
#include "scenario/scenario.h"
#include "tests/support/game_test.h"

#include <QApplication>
#include <QPalette>

namespace {

class ViewControl : public CGameTest {
protected:
    ViewControl() { m_View.resize(400, 300); }

    void Show(const QByteArray& html) { m_View.LoadHtml(html); }
    CElement Get(const QString& id) const { return m_View.GetElementByID(id); }

    CMyHTMLViewCtrl m_View;
};

TEST_F(ViewControl, LoadsAPageWithItsTextsAndItsSheetsInAnyEncoding) {
    // The table is written in ANSI bytes, whatever the encoding of the page that uses it.
    g_StringTable.Load(WriteFile("strings", "IDS_GREETING\tGr\xFC\xDF dich\n"));
    WriteFile("UI/Skin/page.css", "p { height: 30px } @media contrast-screen { p { height: 40px } }");
    // The title tests a replaced key and the paragraph text tests the decoding of the page itself,
    // so either can fail alone. The height shows that the linked sheet was found beside the page.
    const QByteArray page = "<link rel=stylesheet href='Skin/page.css'><p id=p title='IDS_GREETING'>Gr\xC3\xBC\xC3\x9F";
    const std::pair<const char*, QByteArray> encodings[] = {
        {"UTF-8", page},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + page},
        {"UTF-16", QByteArray("\xFF\xFE") +
                       QByteArray(reinterpret_cast<const char*>(QString(page).utf16()), QString(page).size() * 2)},
        {"the ANSI code page", ToAnsi(QString(page))},
    };
    for (const auto& [encoding, bytes] : encodings) {
        ASSERT_TRUE(m_View.LoadPage(WriteFile("UI/page.htm", bytes))) << encoding;
        EXPECT_EQ(Get("p").Attribute("title"), QString("Gr\u00FC\u00DF dich")) << encoding;
        EXPECT_EQ(Get("p").InnerText(), QString("Gr\u00FC\u00DF")) << encoding;
        EXPECT_EQ(Get("p").Box().height(), 30) << encoding;
    }

    const QPalette usual = QApplication::palette();
    QPalette contrast = usual;
    // White on black makes the contrast-screen rule apply, so the height goes from 30 to 40. The
    // usual palette returns straight after the load, and the 40 stays.
    contrast.setColor(QPalette::Window, Qt::black);
    contrast.setColor(QPalette::WindowText, Qt::white);
    QApplication::setPalette(contrast);
    m_View.LoadPage(PathOf("UI/page.htm"));
    QApplication::setPalette(usual);
    EXPECT_EQ(Get("p").Box().height(), 40);
}

TEST_F(ViewControl, AMissingPageIsAnEmptyOne) {
    // No path, an absent file and an empty file all end alike: LoadPage gives false and the view
    // has no root.
    for (const QString& path : {QString(), PathOf("UI/absent.htm"), WriteFile("UI/empty.htm", "")}) {
        EXPECT_FALSE(m_View.LoadPage(path)) << path.toStdString();
        EXPECT_FALSE(m_View.Root());
    }
}

TEST_F(ViewControl, ChangesEveryElementOfAnIdButOnlyWhereItDiffers) {
    Show("<p id=twin>one</p><div><p id=twin>two</p></div><p id=\xE5\x90\x8D>name</p>");
    EXPECT_EQ(Get("twin").InnerText(), "one");
    EXPECT_EQ(Get("\u540D").InnerText(), "name");

    m_View.SetStateByID("twin", ElementState::Disabled, 0);
    // The second call clears nothing, so both bits must be set afterwards, on both elements with
    // this id.
    m_View.SetStateByID("twin", 0x1, 0);
    for (const CElement& twin : m_View.Root().FindByAttribute("id", "twin"))
        EXPECT_EQ(twin.State(), ElementState::Disabled | 0x1);

    m_View.SetInnerHTMLByID("twin", "<b>same</b>");
    const std::vector<CElement> twins = m_View.Root().FindByAttribute("id", "twin");
    const CElement bold = twins[1].SelectFirst("b");
    m_View.SetInnerHTMLByID("twin", "<b>same</b>");
    // Equal markup keeps the old element. One trailing space counts as a difference and replaces
    // it, in every element of that id.
    EXPECT_EQ(twins[1].SelectFirst("b"), bold);
    m_View.SetInnerHTMLByID("twin", "<b>same</b> ");
    EXPECT_NE(twins[1].SelectFirst("b"), bold);
    EXPECT_EQ(twins[0].InnerHtml(), "<b>same</b> ");
}

TEST_F(ViewControl, NamesAClickedElement) {
    Show("<button id=a name=b>x</button><button id='' name=b>x</button><button name=b>x</button>"
         "<button> Fire  at will </button>");
    QStringList names;
    for (const CElement& button : m_View.Root().Select("button"))
        names += GetElementCommandName(button);
    names += GetElementCommandName({});
    // An id wins even when it is empty, then comes the name, then the text in braces with its
    // spaces untouched. A null element gives bare braces.
    EXPECT_EQ(names, QStringList({"a", "", "b", "{ Fire  at will }", "{}"}));
}

TEST_F(ViewControl, OptionListsKeepTheirValuesAndAreNotRefilledForNothing) {
    g_StringTable.Load(WriteFile("strings", "IDS_FORMAT_ZONE\tZone %d\n"));
    g_Scenario.SetZoneName(1, "Ford & Mill");
    Show("<select id=zone></select><widget id=way></widget>");

    FillZoneOptions(Get("zone"), EBlankRow::Without, 3, R"(<option value="0">All map</option>)");
    const std::vector<CElement> zones = Get("zone").Select("option");
    // The row passed in plus 32 zones.
    ASSERT_EQ(zones.size(), 33U);
    // Values are the zone index plus the offset 3: row 2 holds zone 1, hence "4". A zone without a
    // name shows its index plus one, so the last, index 31, reads "Zone 32".
    EXPECT_EQ(zones[2].Attribute("value"), "4");
    EXPECT_EQ(zones[2].InnerText(), "Ford & Mill");
    EXPECT_EQ(zones[32].InnerText(), "Zone 32");

    FillDirectionOptions(Get("way"), EBlankRow::With);
    const CElement blank = Get("way").SelectFirst("option");
    EXPECT_EQ(blank.Attribute("value"), "0");
    FillDirectionOptions(Get("way"), EBlankRow::With);
    EXPECT_EQ(Get("way").SelectFirst("option"), blank);
    // The blank row and six directions; the repeated fill above added none.
    EXPECT_EQ(Get("way").Select("option").size(), 7U);
}

} // namespace
