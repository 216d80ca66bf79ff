// gamegen-manual: typesets the designer's manual, written in Markdown, as a PDF file.
#include <QFile>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <iostream>

namespace {

constexpr QRgb HeadingColour = qRgb(0x7A, 0x32, 0x14);
constexpr QRgb RuleColour = qRgb(0xC8, 0xC0, 0xB8);

// Merges into the formats that the Markdown import has set, so that the size and weight of the
// heading survive.
void StyleHeading(const QTextBlock& block) {
    QTextBlockFormat spacing;
    spacing.setTopMargin(18);
    spacing.setBottomMargin(6);
    QTextCharFormat colour;
    colour.setForeground(QColor(HeadingColour));

    QTextCursor cursor(block);
    // The colour goes to the selected text, so the whole block has to be selected first.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.mergeBlockFormat(spacing);
    cursor.mergeCharFormat(colour);
}

void StyleTable(QTextTable& table) {
    QTextTableFormat format = table.format();
    format.setBorder(0.5);
    format.setBorderCollapse(true);
    format.setBorderBrush(QColor(RuleColour));
    format.setCellPadding(4);
    // Repeats the first row at the top of each page that the table runs on to.
    format.setHeaderRowCount(1);
    table.setFormat(format);
}

// The styling has to follow setMarkdown, which replaces the whole content of the document.
void Typeset(const QString& markdown, QIODevice& output) {
    QTextDocument document;
    document.setDefaultFont(QFont("Liberation Sans", 10));
    document.setMarkdown(markdown);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() > 0)
            StyleHeading(block);
    // Looks at the top level alone; a table nested in another frame keeps its plain style.
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            StyleTable(*table);

    QPdfWriter pdf(&output);
    // The first block serves as title, so the text should open with it.
    pdf.setTitle(document.begin().text());
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins({}); // the document then chooses its own, and numbers the pages
    document.print(&pdf);
}

// Returns the exit status for main.
int Fail(const QFileDevice& file) {
    std::cerr << "gamegen-manual: " << qPrintable(file.fileName()) << ": " << qPrintable(file.errorString()) << '\n';
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "Usage: gamegen-manual TEXT.md MANUAL.pdf\n";
        return 2;
    }
    // Has to be set before the application object reads it. It lets the program run without a
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Fonts and text layout need this object to exist.
    const QGuiApplication fonts(argc, argv);

    QFile text(QFile::decodeName(argv[1]));
    // Writes to a temporary file until commit, so a failed run leaves an earlier manual intact.
    QSaveFile manual(QFile::decodeName(argv[2]));
    if (!text.open(QIODevice::ReadOnly))
        return Fail(text);
    if (!manual.open(QIODevice::WriteOnly))
        return Fail(manual);
    Typeset(QString::fromUtf8(text.readAll()), manual);
    // Also reports a write that failed earlier, during typesetting.
    return manual.commit() ? 0 : Fail(manual);
}
