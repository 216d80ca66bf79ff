/*
 * Collects the rules of a page and works out an element's style from them. The constructor adds
 * the built-in rules, then marks later ones as the page's. Add, AddStatement and Import call each
 * other for nested blocks and imported sheets, with a depth that ends the recursion. StyleOf
 * applies the matching rules from weakest to strongest. It reads the parent's finished style, so
 * parents must be styled before their children.
 */
#include "htmlview/css/style_sheet.h"

#include "htmlview/css/style.h"
#include "htmlview/dom/node.h"

namespace {

// Media blocks and imports count towards the same depth.
constexpr int MaxNesting = 16;
constexpr int MaxFiles = 100;

constexpr auto EngineRules = R"(
    html, body, div, p, h1, h2, h3, h4, h5, h6, form, fieldset, section, header, footer, main, nav, aside, pre, hr,
    ul, ol, li, table, td, th, textarea, widget, select[size] { display: block }
    head, style, script, link, legend, [hidden], input[type=hidden] { display: none }
    body { flex: 1; padding: 10px }
    p, h1, h2, h3, h4, h5, h6 { margin: 4px 0 }
    h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }
    h1 { font-size: 150% }
    h2 { font-size: 125% }
    small { font-size: 85% }
    i, em { font-style: italic }
    u, a[href] { text-decoration: underline }
    a[href] { color: LinkText }
    pre, code { font-family: monospace }
    pre { white-space: pre }
    hr { margin: 4px 0; border-top: 1px solid ThreeDShadow }
    fieldset { padding: 6px }
    table { gap: 6px 8px }
    label, span, td, th { vertical-align: middle }
    label, option { white-space: nowrap }
    input, select, textarea, button, widget { color: initial; text-align: left }
    input[type=checkbox], input[type=radio] { color: inherit }
)";

} // namespace

CStyleSheet::CStyleSheet(QString mediaType, Loader load) : m_MediaType(std::move(mediaType)), m_Load(std::move(load)) {
    Add(EngineRules, {});
    // Has to follow the engine's rules: the flag comes first in the rank, so it outweighs
    // specificity.
    m_IsPageRule = true;
}

void CStyleSheet::Add(const QString& css, const QUrl& base, int depth) {
    if (depth > MaxNesting)
        return;
    for (const SStatement& statement : ParseStatements(css))
        AddStatement(statement, base, depth);
}

void CStyleSheet::AddStatement(const SStatement& statement, const QUrl& base, int depth) {
    const QStringList words = Words(statement.Head);
    if (words.value(0) == u"@import") {
        // In "@import url(a.css) screen, print" word 1 is the address and the rest the media list.
        if (AppliesTo(words.mid(2).join(' ')))
            Import(Resolve(base, AddressIn(words.value(1))), depth + 1);
    } else if (words.value(0) == u"@media") {
        if (AppliesTo(words.mid(1).join(' ')))
            Add(statement.Block, base, depth + 1);
    } else {
        // Other at-rules such as "@font-face" come here too, but their head gives no selector and
        // so no rule.
        const Declarations block = ParseDeclarations(statement.Block);
        // Each selector of a list is ranked by itself. A multimap puts equal keys in order of
        // insertion, so of two equal ranks the later rule wins.
        for (const CSelector& selector : CSelector::ParseList(statement.Head))
            m_Rules.insert({{m_IsPageRule, selector.Specificity()}, {selector, block, base}});
    }
}

void CStyleSheet::Import(const QUrl& url, int depth) {
    if (m_Imported.contains(url) || m_Imported.size() >= MaxFiles)
        return;
    // Marked before loading, so that a sheet that leads back to itself is not read again.
    m_Imported.insert(url);
    Add(QString::fromUtf8(m_Load(url)).remove(QChar::ByteOrderMark), url, depth);
}

bool CStyleSheet::AppliesTo(const QString& mediaList) const {
    const QStringList types = SplitOutsideBrackets(mediaList.toLower(), ',');
    // Each item is compared whole, so "screen and (color)" does not count as "screen".
    return types.isEmpty() || types.contains("all") || types.contains(m_MediaType);
}

SStyle CStyleSheet::StyleOf(const CNode& node, const CNode& root, const QUrl& pageBase) const {
    const SStyle parent = node.Parent ? *node.Parent->Style : SStyle();
    SStyle style;
    // Copies only the inherited part; size, borders and the rest start from their defaults.
    static_cast<STextStyle&>(style) = parent;
    for (const auto& [rank, rule] : m_Rules)
        if (rule.Selector.Matches(node, root))
            ApplyDeclarations(style, rule.Block, parent, rule.Base);
    // The element's own declarations come last and so override the rules. Their addresses are
    // relative to the page, not to a sheet.
    ApplyDeclarations(style, node.OwnStyle, parent, pageBase);
    return style;
}
