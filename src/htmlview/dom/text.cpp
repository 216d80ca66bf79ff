/*
 * Writes the content of nodes as markup, as raw characters, as the text a reader sees, or as Qt
 * rich text. Markup and raw text need nothing but the nodes. The other two read styles, so the
 * elements, and the parents of text, must have their Style set. Each form walks the tree by
 * recursion, adding to its result in document order.
 */
#include "htmlview/dom/text.h"

#include "htmlview/css/style.h"

#include <QFontInfo>

namespace {

QString OuterHtml(const CNode& node) {
    static const QStringList voidTags = {"base", "br", "col", "hr", "img", "input", "link", "meta"};
    if (node.IsText())
        return node.Text.toHtmlEscaped();
    QString html = '<' + node.Tag;
    for (const auto& [name, value] : node.Attributes)
        html += ' ' + name + "=\"" + value.toHtmlEscaped() + '"';
    return voidTags.contains(node.Tag) ? html + "/>" : html + '>' + ContentAsHtml(node) + "</" + node.Tag + '>';
}

// Text has no style of its own, so its parent must exist and be styled.
bool KeepsSpaces(const CNode& text) {
    return text.Parent->Style->KeepsSpaces;
}

// Looks at what is already in `shown`, so a run of blanks that spans two nodes still collapses: "a
// " followed by " b" gives "a b". Blanks at the very start or after a line feed vanish.
void AppendCollapsed(QString& shown, const QString& text) {
    for (const QChar character : text) {
        if (!QStringView(u" \t\r\n\f").contains(character))
            shown += character;
        else if (!shown.isEmpty() && shown.back() != ' ' && shown.back() != '\n')
            shown += ' ';
    }
}

void DropLast(QString& shown, QChar character) {
    if (shown.endsWith(character))
        shown.chop(1);
}

void AppendShown(QString& shown, const NodeList& nodes) {
    for (const auto& node : nodes) {
        if (node->IsText() && KeepsSpaces(*node)) {
            shown += node->Text;
        } else if (node->IsText()) {
            AppendCollapsed(shown, node->Text);
        } else if (node->Tag == u"br") {
            // Takes away the blank that stood before the break, so "a <br> b" reads as "a", a line
            // feed and "b".
            DropLast(shown, ' ');
            shown += '\n';
        } else if (node->Style->Display != EDisplay::None) {
            AppendShown(shown, node->Children);
        }
    }
}

QString RichTextStyle(const SStyle& style) {
    QString css = QString("font-weight:%1; font-style:%2; font-size:%3px; text-decoration:%4; font-family:'%5';")
                      .arg(style.Font.weight())
                      .arg(style.Font.italic() ? "italic" : "normal")
                      .arg(QFontInfo(style.Font).pixelSize())
                      .arg(style.Font.underline() ? "underline" : "none", style.Font.family().toHtmlEscaped());
    if (style.Color.isValid())
        css += "color:" + style.Color.name() + ';';
    // The background keeps its opacity, whereas the text colour above is written without one.
    if (style.Background.isValid())
        css += "background-color:" + style.Background.name(QColor::HexArgb) + ';';
    return css;
}

QString RichTextOf(const std::shared_ptr<CNode>& node, NodeList& links) {
    if (node->IsText() && KeepsSpaces(*node))
        return "<span style=\"white-space:pre-wrap\">" + node->Text.toHtmlEscaped() + "</span>";
    if (node->IsText() || node->Tag == u"br")
        return node->IsText() ? node->Text.toHtmlEscaped() : "<br/>";
    if (node->Style->Display == EDisplay::None)
        return {};
    const QString span =
        "<span style=\"" + RichTextStyle(*node->Style) + "\">" + RichText(node->Children, links) + "</span>";
    // A disabled link, or an "a" without an address, shows as plain styled text and takes no
    // number.
    if (node->Tag != u"a" || !node->Has(u"href") || node->IsDisabled())
        return span;
    // The content was built above, so links inside this one already have lower numbers. The
    // address is the position in `links`, which may hold entries from earlier nodes.
    links.push_back(node);
    return "<a href=\"" + QString::number(links.size() - 1) + "\">" + span + "</a>";
}

} // namespace

QString ContentAsHtml(const CNode& node) {
    QString html;
    for (const auto& child : node.Children)
        html += OuterHtml(*child);
    return html;
}

// Takes in hidden elements too, as no style is looked at.
QString RawText(const CNode& node) {
    QString text = node.Tag == u"br" ? "\n" : node.Text;
    for (const auto& child : node.Children)
        text += RawText(*child);
    return text;
}

QString ShownText(const NodeList& nodes) {
    QString shown;
    AppendShown(shown, nodes);
    // At most one blank and then one line feed go, so "a<br><br>" keeps one of its two line feeds.
    DropLast(shown, ' ');
    DropLast(shown, '\n');
    return shown;
}

QString RichText(const NodeList& nodes, NodeList& links) {
    QString html;
    for (const auto& node : nodes)
        html += RichTextOf(node, links);
    return html;
}
