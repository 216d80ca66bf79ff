/*
 * Loads small pages and checks that each kind of form control agrees with the Qt widget that shows
 * it. Values are set through the element and read from the widget, or typed and clicked in the
 * widget and read from the element. The fixture collects page events as strings that begin with
 * the event's code. Input by a user is expected to add to that list, while values set by code are
 * not, so several tests end by comparing the whole list.
 */
#include "tests/htmlview/page_test.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTabBar>
#include <QTreeWidget>

using testing::ElementsAre;
using testing::IsEmpty;
using PageControls = CPageTest;

TEST_F(PageControls, UneditedTextComesBackExactly) {
    Load("<input id=line value=first><textarea id=area>a &lt; b</textarea>");
    EXPECT_EQ(Get("line").InnerText(), "first");
    EXPECT_EQ(Get("area").InnerText(), "a < b");
    for (const char* id : {"line", "area"}) {
        // A Qt text widget may normalise line ends, no-break spaces and separators, so the text
        // has to survive as it was given until the user edits it. The long and the empty string
        // cover the extremes.
        for (const QString& text : {QString(" a\r\nb\rc\n\t\u00A0\u2028<b>&amp; "), QString(40000, 'x'), QString()}) {
            Get(id).SetInnerText(text);
            EXPECT_EQ(Get(id).InnerText(), text);
        }
        Get(id).SetValue(QString("a\u00A0\r\nb"));
        QTest::keyClicks(Get(id).Widget(), "z");
        // Even after typing, the no-break space and the CR LF come back; the z lands at the front,
        // where the cursor stands after SetValue.
        EXPECT_EQ(Get(id).InnerText(), "za\u00A0\r\nb");
    }
}

TEST_F(PageControls, ANumberFieldHoldsAny32BitValueOrNothing) {
    Load("<input id=n type=number>");
    EXPECT_EQ(Get("n").Value(), HtmlValue());
    // In 2147483648 the last digit would pass the 32-bit limit and is refused, leaving 214748364.
    // Letters and commas are dropped, so "1x,2" gives 12. A lone minus is no number yet and comes
    // back as text.
    for (const auto& [typed, value] : {std::pair<QString, HtmlValue>{"-2147483648", INT32_MIN},
                                       {"2147483648", 214748364},
                                       {"1x,2", 12},
                                       {"-", QString("-")}}) {
        Get("n").SetInnerText("");
        QTest::keyClicks(Get("n").Widget(), typed);
        EXPECT_EQ(Get("n").Value(), value) << qPrintable(typed);
    }
    Get("n").SetValue(INT32_MAX);
    EXPECT_EQ(Get("n").InnerText(), "2147483647");
}

TEST_F(PageControls, CheckBoxesHaveTwoStatesOrThree) {
    Load("<label><input id=two type=checkbox> Salt &amp; iron</label><input id=three type=checkbox tristate>"
         "<label id=label for=three>Third</label>");
    // Qt takes a single ampersand in a button's text for a shortcut mark, so it has to be doubled
    // to be seen.
    EXPECT_EQ(Control<QAbstractButton>("two")->text(), "Salt && iron");
    // A box with two states has no undecided one: an empty value becomes false.
    Get("two").SetValue({});
    EXPECT_EQ(Get("two").Value(), HtmlValue(false));
    // Each value is checked before the click that moves on to the next, in the order undecided,
    // true, false. Clearing the events every time leaves just those of the third click, made on
    // the label that points to the box.
    for (const HtmlValue& next : {HtmlValue(), HtmlValue(true), HtmlValue(false)}) {
        EXPECT_EQ(Get("three").Value(), next);
        Events.clear();
        QTest::mouseClick(Get("label").Widget()->findChild<QLabel*>(), Qt::LeftButton);
    }
    EXPECT_THAT(Events, ElementsAre("2 three three", "0 three three"));
}

TEST_F(PageControls, RadioButtonsAreGroupedByNameAndParent) {
    Load("<div><label><input type=radio name=g id=a>A</label><input type=radio name=h id=other checked>"
         "<label><input type=radio name=g id=b>B</label></div><div><input type=radio name=g id=far checked></div>");
    EXPECT_EQ(Get("a").Value(), HtmlValue());
    Get("a").SetValue(true);
    Get("b").SetValue(true);
    Get("a").SetValue(false);
    // The group's value is the index of its checked button, and either button reports it. Setting
    // a to false changed nothing because b was the checked one. The labels around a and b do not
    // split the group, but another name or another div does.
    EXPECT_EQ(Get("a").Value(), HtmlValue(1));
    EXPECT_EQ(Get("other").Value(), HtmlValue(0));
    EXPECT_EQ(Get("far").Value(), HtmlValue(0));
    Get("b").SetValue(false);
    // Unchecking the button that is checked leaves the group with no value.
    EXPECT_EQ(Get("a").Value(), HtmlValue());
    Get("b").SetValue(0);
    EXPECT_THAT(Events, IsEmpty());

    Show();
    Get("a").Widget()->setFocus();
    QTest::keyClick(Get("a").Widget(), Qt::Key_Right);
    EXPECT_EQ(Get("a").Value(), HtmlValue(1));
    EXPECT_THAT(Events, ElementsAre("2 b b", "0 b b"));
}

TEST_F(PageControls, ADropDownKeepsAValueThatNoOptionHas) {
    Load("<select id=s><option>old</select>");
    const QString options = R"( <option value = "4" id=four>Four</option><option value="x">Ex</option>)";
    Get("s").SetInnerHtml(options);
    // The markup comes back character for character, odd spaces included, although the options now
    // hang under a popup element.
    EXPECT_EQ(Get("s").InnerHtml(), options);
    EXPECT_EQ(Get("four").Parent(), Get("s").SelectFirst(":root>popup"));
    EXPECT_EQ(Get("s").Value(), HtmlValue(4));

    Get("s").SetValue(8);
    Get("s").SetValue(9);
    EXPECT_EQ(Get("s").Value(), HtmlValue(9));
    // No option has the value 9, so the box shows the number itself.
    EXPECT_EQ(Control<QComboBox>("s")->currentText(), "9");
    QTest::keyClick(Get("s").Widget(), Qt::Key_Home);
    EXPECT_EQ(Get("s").Value(), HtmlValue(4));
    // Choosing a real option removes the made-up entry, and the 8 set before it left none behind
    // either.
    EXPECT_EQ(Control<QComboBox>("s")->count(), 2);
    EXPECT_THAT(Events, ElementsAre("5 s four"));
}

TEST_F(PageControls, ATableOfOptionsIsAListWithColumns) {
    Load("<widget id=list style='flex:1'></widget>");
    Get("list").SetInnerHtml("<table><tr><th style='width:25%'>A</th><th style='width:75%'>B</th></tr>"
                             "<tr role=option value=7 id=first style='color:#660000'><td>a</td><td>b<br/></td></tr>"
                             "<tr role=option value=8><td>a</td><td>b<br/>c</td></tr><tr role=option value=9><td>" +
                             QString("word ").repeated(20) + "</td></tr></table>");
    Get("list").SetValue(8);
    EXPECT_EQ(Get("list").Value(), HtmlValue(8));
    Get("list").SetValue(3);
    Show();
    // Unlike a drop-down, a list drops a value that no row has, and the earlier 8 does not stay
    // selected.
    EXPECT_EQ(Get("list").Value(), HtmlValue());

    auto* list = Control<QTreeWidget>("list");
    const auto height = [&](int row) { return list->visualItemRect(list->topLevelItem(row)).height(); };
    // Widths of 25% and 75% make the second column three times the first, give or take a few
    // pixels.
    EXPECT_NEAR(list->columnWidth(1), 3 * list->columnWidth(0), 4);
    EXPECT_EQ(list->headerItem()->text(1), "B");
    EXPECT_EQ(list->topLevelItem(0)->foreground(1).color(), QColor(0x66, 0, 0));
    // The break at the end of "b" adds no line, "b" and "c" make two, and twenty words in the
    // narrow column wrap to more.
    EXPECT_LT(height(0), height(1));
    EXPECT_LT(height(1), height(2));
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_THAT(Events, ElementsAre("5 list first"));
}

TEST_F(PageControls, OptionsWrapOnlyWhenAskedTo) {
    const QString option = "<option>" + QString("word ").repeated(60) + "</option>";
    Load("<style>#wraps option { white-space: normal }</style><widget id=plain>" + option +
         "</widget><widget id=wraps>" + option + "</widget>");
    Show();
    const auto height = [&](const char* id) {
        auto* list = Control<QTreeWidget>(id);
        return list->visualItemRect(list->topLevelItem(0)).height();
    };
    // An option stays on one line by default, however long it is; only white-space: normal makes
    // it taller.
    EXPECT_LT(height("plain"), height("wraps"));
}

TEST_F(PageControls, TabsCollapseOnePanelAndThenExpandTheNext) {
    Load("<div id=bar><div id=t1 panel=p1>One</div><div id=t2 panel=p2>Two</div></div>"
         "<div id=p1>1</div><div id=p2><input id=field value=kept></div>");
    EXPECT_TRUE(Get("p2").Box().isEmpty());
    // A collapsed panel has an empty box, yet its field keeps its value.
    EXPECT_EQ(Get("field").InnerText(), "kept");
    Control<QTabBar>("bar")->setCurrentIndex(1);
    // The old panel's event comes before the new one's.
    EXPECT_THAT(Events, ElementsAre("90 t1 t1", "91 t2 t2"));
    EXPECT_TRUE(Get("p1").Box().isEmpty());
    EXPECT_FALSE(Get("field").Box().isEmpty());
}

TEST_F(PageControls, TextIsNeverTakenForMarkup) {
    Load("<p id=p>Old <b id=b>bold</b></p>");
    Get("b").SetInnerText("<i>");
    // The paragraph still holds a bold child, so its label shows rich text and the brackets must
    // be escaped. Once the whole paragraph is set to text, the label turns to plain text and takes
    // the string unescaped.
    EXPECT_TRUE(View.findChild<QLabel*>()->text().contains("&lt;i&gt;"));
    Get("p").SetInnerText("<b>a</b> & b");
    EXPECT_EQ(View.findChild<QLabel*>()->text(), "<b>a</b> & b");
    EXPECT_EQ(View.findChild<QLabel*>()->textFormat(), Qt::PlainText);
}

TEST_F(PageControls, ADisabledContainerDisablesWhatItHolds) {
    Load("<table><tr id=row disabled><td><input id=a><input id=b disabled></table>");
    EXPECT_FALSE(Get("a").Widget()->isEnabled());
    Get("row").SetState(0, ElementState::Disabled);
    EXPECT_TRUE(Get("a").Widget()->isEnabled());
    // Enabling the row frees a, but b carries its own disabled attribute.
    EXPECT_FALSE(Get("b").Widget()->isEnabled());
}
