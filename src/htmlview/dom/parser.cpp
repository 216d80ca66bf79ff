/*
 * Builds a node tree from markup by way of Gumbo. The bytes are first cut where too many tags are
 * open, and SVG and MathML tags are renamed. Gumbo then parses into a memory pool, and Convert
 * copies what is needed into nodes before the pool goes. Depth is counted from the top of the
 * page, so content set into a nested element obeys the same limit as a whole document.
 */
#include "htmlview/dom/parser.h"

#include "htmlview/element.h"

#include <QHash>
#include <QRegularExpression>

#include <gumbo.h>

#include <memory_resource>
#include <span>

namespace {

constexpr int MaxDepth = 64;      // deeper elements are left out
constexpr int MaxOpenTags = 1000; // the markup ends here

// Gumbo's time grows with the square of the nesting, so it is not given absurdly nested markup.
qsizetype SoundLength(const QByteArray& utf8) {
    static const QRegularExpression tag(R"(<(/?)([A-Za-z][^\s/<>]*))");
    // These are often left unclosed, so counting them would cut a long flat page with thousands of
    // "<br>".
    static const QStringList needNoEnd = QString("br hr img input link meta col option p li dd dt tr td th").split(' ');
    QHash<QString, int> open;
    int depth = 0;
    // Latin-1 makes one character of each byte, so a match position is also a byte offset into the
    // markup.
    for (const QRegularExpressionMatch& match : tag.globalMatch(QString::fromLatin1(utf8))) {
        const QString name = match.captured(2).toLower();
        const int step = match.capturedLength(1) == 0 ? 1 : -1;
        // An end tag without an open partner is passed over: "</b></b><i>" counts as depth 1, not
        // -1.
        if (needNoEnd.contains(name) || open[name] + step < 0)
            continue;
        open[name] += step;
        depth += step;
        if (depth > MaxOpenTags)
            return match.capturedStart();
    }
    return utf8.size();
}

// Gumbo aborts on some misnested SVG and MathML. Neither is shown, so it gets them as unknown HTML elements.
QByteArray WithoutForeignContent(const QByteArray& utf8) {
    // "<svg>" becomes "<x-svg>" and "</math>" becomes "</x-math>", while "<svgs>" stays, since the
    // name must end there.
    static const QRegularExpression tag(R"(<(/?)(svg|math)(?=[\s/>]))", QRegularExpression::CaseInsensitiveOption);
    return QString::fromLatin1(utf8).replace(tag, R"(<\1x-\2)").toLatin1();
}

template <typename Item>
std::span<Item*> ItemsOf(const GumboVector& vector) {
    return {reinterpret_cast<Item**>(vector.data), vector.length};
}

// Gumbo gives no name for a tag it does not know, so the name is cut from the source text:
// "<X-Note id=1>" gives "x-note".
QString TagOf(const GumboElement& element) {
    if (element.tag != GUMBO_TAG_UNKNOWN)
        return gumbo_normalized_tagname(element.tag);
    static const QRegularExpression name(R"([^\s/<>]+)");
    const QString written = QString::fromUtf8(element.original_tag.data, qsizetype(element.original_tag.length));
    return name.match(written).captured().toLower();
}

// An element at MaxDepth keeps its text but loses its child elements. Node kinds other than text,
// white space and elements are dropped.
std::shared_ptr<CNode> Convert(const GumboElement& element, int depth) {
    auto node = std::make_shared<CNode>(TagOf(element));
    for (const GumboAttribute* attribute : ItemsOf<GumboAttribute>(element.attributes))
        node->Attributes.emplace_back(attribute->name, attribute->value); // names come in lower case
    node->OwnStyle = ParseDeclarations(node->Attribute(u"style"));
    node->State = node->Has(u"disabled") ? ElementState::Disabled : 0;
    for (const GumboNode* child : ItemsOf<GumboNode>(element.children)) {
        if (child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_WHITESPACE)
            node->Append(CNode::MakeText(child->v.text.text));
        else if (child->type == GUMBO_NODE_ELEMENT && depth < MaxDepth)
            node->Append(Convert(child->v.element, depth + 1));
    }
    return node;
}

// Gumbo frees its tree by recursion; a pool frees it at any depth, and at once.
std::shared_ptr<CNode> Parse(const QByteArray& utf8, GumboTag context, int depth) {
    using Pool = std::pmr::monotonic_buffer_resource;
    Pool pool;
    GumboOptions options = kGumboDefaultOptions;
    options.userdata = &pool;
    options.allocator = [](void* from, size_t size) { return static_cast<Pool*>(from)->allocate(size + 1); };
    options.deallocator = [](void*, void*) {};
    options.max_errors = 0;
    options.fragment_context = context;
    // The tree points into these bytes, which TagOf reads, so they must live until Convert is
    // done.
    const QByteArray markup = WithoutForeignContent(utf8.left(SoundLength(utf8)));
    const GumboOutput* output = gumbo_parse_with_options(&options, markup.constData(), size_t(markup.size()));
    return Convert(output->root->v.element, depth);
}

} // namespace

std::shared_ptr<CNode> ParseDocument(const QByteArray& utf8) {
    const QByteArray byteOrderMark = "\xEF\xBB\xBF";
    return Parse(utf8.startsWith(byteOrderMark) ? utf8.mid(byteOrderMark.size()) : utf8, GUMBO_TAG_LAST, 0);
}

NodeList ParseContent(const QString& html, const CNode& parent) {
    static const QStringList specialContexts = {"table", "thead", "tbody", "tfoot", "tr"};
    // The parent decides what the markup means: "<td>1</td>" makes a cell inside a "tr", but in a
    // "div" just the text "1".
    const GumboTag context =
        specialContexts.contains(parent.Tag) ? gumbo_tag_enum(qPrintable(parent.Tag)) : GUMBO_TAG_DIV;
    // The temporary root stands in for the parent and takes its depth. When it goes, its
    // destructor clears the children's Parent, so they come back detached, ready for Append.
    return Parse(html.toUtf8(), context, parent.Depth())->Children;
}
