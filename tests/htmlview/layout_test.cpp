/*
 * Lays out small pages in a view of 400 x 300 pixels and checks the boxes, least sizes and pixels
 * that come out. The expected numbers hold only for that view size and for the style sheet put
 * before the page. Styles and texts are changed in place, and the results are read straight
 * afterwards without showing the window.
 */
#include "tests/htmlview/page_test.h"

#include <QBuffer>

using PageLayout = CPageTest;

TEST_F(PageLayout, BoxesArePlacedAsStyled) {
    // A box is x, y, width, height. In the third case the gap leaves 390 pixels, shared 1 : 2 as
    // 130 and 260, so x starts at 130 + 10 = 140. In the fourth the dot goes to 400 - 10 = 390 and
    // (40 - 10) / 2 = 15.
    const std::pair<const char*, QRect> cases[] = {
        {"<div id=x style='height:20px; margin:1px 2px 3px 4px'></div>", {4, 1, 394, 20}},
        {"<div style='height:50px'></div><div id=x style='flex:1; width:50%'></div>", {0, 50, 200, 250}},
        {"<div class=row style='gap:10px'><i style='flex:1'>a</i><i id=x style='flex:2'></i></div>", {140, 0, 260, 40}},
        {"<div class=row style='justify-content:flex-end; align-items:center'><i id=x class=dot></i></div>",
         {390, 15, 10, 10}},
        {"<div class=row><i class=dot></i><i id=x class=dot style='margin-left:auto'></i></div>", {390, 0, 10, 10}},
        {"<div style='padding:5px; border:2px solid red'><div id=x class=dot></div></div>", {7, 7, 10, 10}},
        {"<div hidden>a</div><div id=x style='height:100px; overflow:auto'><p style='height:900px'></div>",
         {0, 0, 400, 100}},
        {"<table style='gap:0'><tr><td colspan=2><div class=dot></div><tr><td style='width:100px'><td id=x>"
         "<div class=dot></div></table>",
         {100, 10, 300, 10}},
        {"<style>#x{height:5px} div{height:6px} @media print{#x{height:7px}}</style><div id=x></div>", {0, 0, 400, 5}},
    };
    for (const auto& [html, box] : cases) {
        Load(QString("<style>body{padding:0} .row{display:flex; height:40px} .dot{width:10px; height:10px}</style>") +
             html);
        const QRect actual = Get("x").Box();
        EXPECT_EQ(actual, box) << html << ": " << QTest::toString(actual);
    }
}

TEST_F(PageLayout, TheLeastSizeFollowsTheContent) {
    Load("<div><div><p id=text>Short</p></div></div>");
    const int oneLine = View.minimumSizeHint().height();
    Get("text").SetInnerText(QString("word ").repeated(100));
    EXPECT_GT(View.minimumSizeHint().height(), 2 * oneLine);
    EXPECT_LT(View.minimumSizeHint().width(), View.width());
    // Without wrapping, the hundred words need a single line wider than the 400 pixels of the
    // view.
    Get("text").SetStyle("white-space", "nowrap");
    EXPECT_GT(View.minimumSizeHint().width(), View.width());
}

TEST_F(PageLayout, PicturesAreOffsetAndMirrored) {
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.setPixelColor(1, 0, Qt::blue);
    QBuffer file;
    picture.save(&file, "PNG");
    // Whatever address is asked for, the answer is the same picture, red on the left and blue on
    // the right.
    View.SetCallback([&](SNotification&) {
        View.DataReady({}, file.data());
        return 0;
    });
    Load("<div id=x style='height:9px; background-color:lime; background-repeat:no-repeat'></div>");
    const auto color = [&](int x, int y) { return Get("x").Widget()->grab().toImage().pixelColor(x, y); };
    Get("x").SetStyle("background-image", "url(Units/a b.png)");
    Get("x").SetStyle("background-position-left", "-1px");
    Get("x").SetStyle("background-position-top", "3px");
    Get("x").SetStyle("foreground-image", "url(b.png)");
    Get("x").SetStyle("foreground-image-transformation", "flip-x();");
    ASSERT_FALSE(Get("x").Box().isEmpty());
    // Moved left by one, the picture shows its blue pixel at x = 0 and has ended at x = 1, where
    // the lime behind it is seen. Row 0 lies above it and shows the mirrored foreground.
    EXPECT_EQ(color(0, 3), Qt::blue);
    EXPECT_EQ(color(1, 3), Qt::green);
    EXPECT_EQ(color(0, 0), Qt::blue);
    Get("x").SetStyle("foreground-image-transformation", "");
    EXPECT_EQ(color(0, 0), Qt::red);
}
