/*
 * Checks what a view accepts and how it finds things: selectors, style sheets, the host's answers,
 * addresses, and markup that is huge or broken. Tests that need files write them into a temporary
 * folder and load them by URL; the others pass the markup directly. The stress tests mostly ask
 * that loading, changing and drawing a page come to an end, and they judge no picture.
 */
#include "tests/htmlview/page_test.h"

#include <QDir>
#include <QTemporaryDir>

#include <random>

using testing::ElementsAre;

namespace {

class PageLoading : public CPageTest {
protected:
    // Makes the folders on the way first, so a name may be "Skin/sub/b.css". The file is closed on
    // return, so its content is on disk before a page asks for it.
    QUrl Write(const QString& name, const QByteArray& content) const {
        QFile file(m_Folder.filePath(name));
        EXPECT_TRUE(QDir().mkpath(QFileInfo(file).path()) && file.open(QIODevice::WriteOnly));
        file.write(content);
        return QUrl::fromLocalFile(file.fileName());
    }

    QTemporaryDir m_Folder;
};

} // namespace

TEST_F(PageLoading, SelectorsFindElementsInDocumentOrder) {
    Load("<div id=r><p id=a class='x y'><b id=b lang='q, r'></b></p><div id=c><p id=d></p></div></div>");
    // Ids are joined in the order found. For "div div > p, .y" the first part finds d and the
    // second a, yet the answer is "ad", the order of the document. In these searches :root is the
    // element searched from, here r. A comma inside quotes does not split a selector, and a faulty
    // selector finds nothing.
    for (const auto& [selector, ids] : {std::pair{"P", "ad"},
                                        {":root>p", "a"},
                                        {"div div > p, .y", "ad"},
                                        {"p.x.z", ""},
                                        {"[lang='q, r']", "b"},
                                        {":root > :last-child *", "d"},
                                        {"p:first-child [lang]", "b"},
                                        {"p:unknown, p >, [", ""}}) {
        QString found;
        for (const CElement& element : Get("r").Select(selector))
            found += element.Id();
        EXPECT_EQ(found, ids) << selector;
    }
}

TEST_F(PageLoading, SheetsAreFoundByBaseAndMediaAndMayImportEachOther) {
    // The two sheets import each other, so loading must stop at a sheet already under way. The
    // import says B.css while the file is b.css, so letter case must not matter. The brace in the
    // comment must not end a block.
    Write("Skin/a.css", "@import url(sub/B.css); /* } */ @media contrast-screen { #x { height: 30px } }");
    Write("Skin/sub/b.css", "@import '../a.css'; #x { width: 10px; height: 20px }");
    const QUrl page = Write("page.htm", "<base href='Skin/'><link rel=stylesheet href=a.css><div id=x></div>");
    ASSERT_TRUE(View.LoadFile(page));
    EXPECT_EQ(Get("x").Box().size(), QSize(10, 20));
    View.SetMediaType("contrast-screen");
    ASSERT_TRUE(View.LoadFile(page));
    // The imported rules count as earlier ones, so the height of 30 in a.css beats the 20 in
    // b.css, while the width of 10 stays.
    EXPECT_EQ(Get("x").Box().size(), QSize(10, 30));
}

TEST_F(PageLoading, TheHostMayRefuseDataAndMakeControls) {
    std::vector<uint32_t> codes;
    // Captured by reference, so assigning to it below changes what the host answers from then on.
    auto answer = ELoadResult::Discard;
    View.SetCallback([&](SNotification& record) {
        codes.push_back(uint32_t(record.Code));
        if (record.Code == ENotification::CreateControl) {
            auto& request = static_cast<SCreateControlNotification&>(record);
            // The parent given here owns the new widget, by Qt's rule for children.
            request.ControlWindow = new QWidget(request.ParentWindow);
        }
        return intptr_t(answer);
    });
    const QUrl page = Write("page.htm", "<p id=p><input type=dial></p>");
    EXPECT_FALSE(View.LoadFile(page));
    answer = ELoadResult::Proceed;
    EXPECT_TRUE(View.LoadFile(page));
    // Takes the control away before the codes are compared, so that what this sends is in the list
    // too.
    Get("p").SetInnerHtml("");
    EXPECT_THAT(codes, ElementsAre(0xB01, 0xB01, 0xB03, 0xB00, 0xB02, 0xB04, 0xB06, 0xB05));
}

TEST_F(PageLoading, NothingButLocalFilesIsRead) {
    // This file exists and can be read, so the first two addresses can fail only by their scheme
    // or their host.
    const QString path = Write("page.htm", "text").path();
    for (const QString& address : {"http://localhost" + path, "file://server" + path, QString("file:///dev/zero")})
        EXPECT_FALSE(View.LoadFile(QUrl(address)));
    EXPECT_FALSE(View.LoadHtml({}));
    EXPECT_FALSE(View.Root());
}

TEST_F(PageLoading, HostilePagesNeitherCrashNorHang) {
    const auto times = [](const char* text, int count) { return QString(text).repeated(count); };
    for (const QString& html : {
             QString(" "),
             times("<div>", 200000),
             QString("<table><math><mi><![CDATA[x]]>x</td>"),
             times("<table><tr><td>a b ", 5000),
             times("<div style='display:flex; padding:1px'>a b <fieldset style='overflow:auto'>", 100),
             times("<p>Some <b>text</b></p>", 2000),
             "<style>" + times("div ", 30) + "p, a " + times("div ", 30) + "{color:red}</style>" + times("<div>", 60),
             "<style>" + times("@media all{", 20000) + "</style>",
             QString("<link rel=stylesheet href=none.css><style>@import; @import 'none.css'; p { color: /* "),
             QString("<img src=none.png><p style='background-image:url(none.png); font-size:1e9em; width:-5px;"
                     "margin:99999999999px; flex:nan; color:rgba(,,,nan)'><table><td colspan=2000000000>"),
             "<p title='" + times("x", 1 << 24) + "' " + times("a", 100000) + "=1>big</p>",
         }) {
        // A failed assertion in Load leaves only Load, so the remaining pages are still tried.
        Load(html);
        View.grab();
    }
    // The lengths are given because the bytes contain zeros, where a plain string would end. These
    // go to LoadHtml directly, as Load would turn them into valid UTF-8. The second starts with a
    // UTF-16 byte order mark and stops after half a character.
    for (const QByteArray& bytes :
         {QByteArray("<p>\xFF\xFE\xC3</p>\0<p>\0</p>", 16), QByteArray("\xFF\xFE<\0p\0>", 7)}) {
        EXPECT_TRUE(View.LoadHtml(bytes));
        View.grab();
    }
}

TEST_F(PageLoading, TagSoupIsShownSomehow) {
    const QStringList pieces =
        QString("<table>|<tr>|<td>|</table>|<select>|<option>|</select>|<widget>|</widget>|<popup>|"
                "<tr role=option>|<label>|</label>|<input type=radio>|<p panel=a>|<b id=a>|</b>|<br>|"
                "<a href=x>|<fieldset>|<legend>|<button>|<div hidden>|</div>|text |<|&#0;|<frameset>")
            .split('|');
    // The default seed gives the same numbers on every run, so a failing round can be repeated.
    // Adding a piece or another draw changes all the pages that follow.
    std::minstd_rand random;
    const auto soup = [&] {
        QString html;
        for (int count = 0; count < 20; ++count)
            html += pieces[random() % pieces.size()];
        return html;
    };
    for (int round = 0; round < 100; ++round) {
        Load(soup());
        // Collected once per round. SetInnerHtml can remove elements that are still in this list,
        // so later calls may also reach elements no longer in the page.
        const std::vector<CElement> elements = View.Root().Select("*");
        for (int change = 0; change < 3; ++change) {
            elements[random() % elements.size()].SetInnerHtml(soup());
            elements[random() % elements.size()].SetValue(1);
            elements[random() % elements.size()].SetStyle("display", "flex");
        }
        View.grab();
    }
}
