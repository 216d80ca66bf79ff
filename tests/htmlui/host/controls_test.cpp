/*
 * Drives the host that turns elements of an HTML page into Qt widgets, from the parsing of style
 * words to the finished control. Most tests load one element from its attributes and inspect the
 * widget attached to it; others load a whole page and send keys, or hand the host a creation
 * record directly. The type attribute picks the kind of control, and the remaining attributes
 * become style bits and widget properties.
 */
#include "htmlui/host/control_kinds.h"
#include "tests/htmlui/host/host_test.h"

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

namespace {

class HostControls : public CHostTest {
protected:
    template <class Control>
    Control& Make(const QByteArray& attributes) {
        // A cast to a reference throws on a control of another class, so a wrong kind fails the
        // test at once.
        return dynamic_cast<Control&>(*Load(attributes).Widget());
    }
};

TEST_F(HostControls, StyleWords) {
    using enum EControlKind;
    // A word counts only as a whole attribute name, in any case and whatever its value:
    // AutoHeight=0 still turns it on, while borders and orde do nothing. Words meant for another
    // kind are ignored. An id is read up to its first non-digit, so ' -12b' gives -12, and a
    // number too large is held at INT32_MAX. Two words with non-ASCII letters in them match
    // nothing.
    const std::tuple<EControlKind, QByteArray, SControlStyles> cases[] = {
        {HtmlView, "multiline updown report", {0x56010000}},
        {HtmlView, "BoRdEr=no borders orde", {0x56810000}},
        {HtmlView, "minimizebox maximizebox overlapped left ltrreading rightscrollbar", {0x56030000}},
        {HtmlView, "popup caption disabled composited layoutrtl", {0xDEC10000, 0x2400000}},
        {HtmlView, "id=' -12b'", {.Style = 0x56010000, .Id = -12}},
        {HtmlView, "id=99999999999", {.Style = 0x56010000, .Id = INT32_MAX}},
        {DateTimePicker, "timeformat weeknumbers id=when", {0x56010009}},
        {DateTimePicker, "longdateformat shortdatecenturyformat clientedge", {0x5601000C, 0x200}},
        {Calendar, "weeknumbers notoday updown", {0x56010014}},
        {RichEdit, "", {0x56011004}},
        {RichEdit, "right number disablenoscroll selectionbar", {0x57013006, 0x1000}},
        {RichEdit, "AutoHeight=0", {.Style = 0x56011004, .AutoHeight = true}},
        {ListView, "report smallicon ownerdata", {0x56011003}},
        {ListView, "gridlines checkboxes fullrowselect simpleselect clientedge", {0x56010000, 0x200, 0x100025}},
        {TreeView, "checkboxes rtlreading nohscroll gridlines", {0x56018140, 0x2000}},
        {TreeView,
         "chec\xE2\x84\xAA"
         "boxes L\xC4\xB0NESATROOT",
         {0x56010000}},
    };
    for (const auto& [kind, attributes, styles] : cases)
        EXPECT_EQ(StylesOf(kind, Load(attributes)), styles) << attributes.toStdString();
}

TEST_F(HostControls, APageGetsAWorkingPickerAndCalendar) {
    m_View.LoadFile(QUrl::fromLocalFile(WriteFile("page.htm", "<p>Dawn <input type=sys-datetime timeformat></p>"
                                                              "<input type=sys-calendar weeknumbers>")));
    // A child widget counts as visible only once its window is shown.
    m_Window.show();
    auto* picker = m_View.findChild<QDateTimeEdit*>();
    auto* calendar = m_View.findChild<QCalendarWidget*>();
    ASSERT_TRUE(picker && calendar);
    EXPECT_TRUE(picker->isVisible() && calendar->isVisible());
    EXPECT_EQ(calendar->verticalHeaderFormat(), QCalendarWidget::ISOWeekNumbers);

    picker->setTime({5, 30});
    // The hour is the current section at first, so the key adds an hour and leaves the minutes.
    QTest::keyClick(picker, Qt::Key_Up);
    EXPECT_EQ(picker->time(), QTime(6, 30));
    calendar->setSelectedDate({2001, 2, 28});
    // Keys go to the inner widget that takes the focus for the calendar. 2001 is no leap year, so
    // the next day is 1 March.
    QTest::keyClick(calendar->focusProxy(), Qt::Key_Right);
    EXPECT_EQ(calendar->selectedDate(), QDate(2001, 3, 1));
}

TEST_F(HostControls, OtherTypesGetNothingAndAFailureIsReported) {
    // Type names are compared exactly, including case and trailing spaces. An unknown type is not
    // a failure, so neither field is set.
    for (const char* attributes : {"", "type=Sys-Calendar", "type='sys-datetime '"}) {
        SCreateControlNotification record{{}, Load(attributes), &m_View};
        m_Host.OnCreateControl(record);
        EXPECT_FALSE(record.ControlWindow || record.CreationFailed) << attributes;
    }
    // Without a view there is nothing to put the control in. The return value is still 0, and only
    // the flag in the record tells of the failure.
    SCreateControlNotification orphan{{}, Load("type=sys-calendar")};
    EXPECT_EQ(m_Host.OnCreateControl(orphan), 0);
    EXPECT_TRUE(orphan.CreationFailed);
}

TEST_F(HostControls, StylesReachTheControls) {
    EXPECT_FALSE(Make<QDateTimeEdit>("type=sys-datetime disabled").isEnabled());
    // The number parsed from the id becomes the object name.
    EXPECT_EQ(Make<QDateTimeEdit>("type=sys-datetime id=' 12th'").objectName(), "12");
    EXPECT_TRUE(Make<QDateTimeEdit>("type=sys-datetime").calendarPopup());
    EXPECT_TRUE(Make<QTextEdit>("type=rich readonly").isReadOnly());
    EXPECT_EQ(Make<QListWidget>("type=rows").viewMode(), QListView::IconMode);
    // The two words together give a list, whereas report without smallicon gives a table.
    EXPECT_EQ(Make<QListWidget>("type=rows report smallicon").viewMode(), QListView::ListMode);
    EXPECT_TRUE(Make<QTableWidget>("type=rows report gridlines").showGrid());
    EXPECT_TRUE(Make<QTableWidget>("type=rows report nocolumnheader").horizontalHeader()->isHidden());
    EXPECT_TRUE(Make<QTreeWidget>("type=branches rtlreading").isRightToLeft());
    EXPECT_EQ(Make<QTreeWidget>("type=branches border").frameShape(), QFrame::Box);
}

TEST_F(HostControls, AutoHeightFollowsTheText) {
    auto& edit = Make<QTextEdit>("type=rich autoheight");
    m_Window.show();
    // Taken after showing, when the layout has settled, and before the text grows.
    const int oneLine = edit.height();
    edit.setPlainText("1\n2\n3\n4\n5");
    // A loose bound, because the exact height depends on font and margins.
    EXPECT_GT(edit.height(), 2 * oneLine);
}

TEST_F(HostControls, NestedViewsAreServedButCannotMultiply) {
    WriteFile("inner.htm", "<input type=sys-calendar>");
    EXPECT_TRUE(Make<CHtmlView>("type=nested src=inner.htm").findChild<QCalendarWidget*>());
    // A nested view without a source still has a document to work with.
    EXPECT_TRUE(Make<CHtmlView>("type=nested").Root());

    // The page includes itself three times, so unchecked loading would add 3, 9, 27 views and so
    // on without end.
    WriteFile("page.htm", QByteArray("<widget type=nested src=page.htm></widget>").repeated(3));
    // The second round must reach the same number, which shows that views of the first no longer
    // count towards the limit.
    for (int load = 0; load < 2; ++load)
        EXPECT_EQ(Make<CHtmlView>("type=nested src=page.htm").findChildren<CHtmlView*>().size(), 15);
}

} // namespace
