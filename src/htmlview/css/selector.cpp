/*
 * Turns selector text into steps of tests and checks elements against them. Parse cuts the text
 * into tokens with one pattern; AddToken makes each a test on the last step, or opens a new step
 * at a space or '>', and the specificity adds up along the way. Matches starts at the last step,
 * which is for the element itself, and MatchUpTo works back through the steps while it climbs the
 * parents. A selector that is not understood is dropped whole, and the others in its list stay.
 */
#include "htmlview/css/selector.h"

#include "htmlview/dom/node.h"

#include <QHash>
#include <QRegularExpression>

namespace {

constexpr int TagWeight = 1;
// Each weight is 256 times the one below, so "div.row #a" weighs 1 + 256 + 65536 = 65793.
constexpr int ClassWeight = 1 << 8;
constexpr int IdWeight = 1 << 16;
// An id takes at least two characters, so there are at most 1000, or 65,536,000 in weight.
constexpr int MaxLength = 2000; // keeps the specificity within an int

// Reverse iterators make this find the last element. The range has to hold a node that is not
// text, since the result is dereferenced at once.
template <typename Iterator>
bool IsFirstElement(const CNode& node, Iterator begin, Iterator end) {
    return std::find_if(begin, end, [](const auto& sibling) { return !sibling->IsText(); })->get() == &node;
}

bool HasClass(const CNode& node, const QString& name) {
    const QString* classes = node.FindAttribute(u"class");
    // The plain search spares most elements the split, which then asks for a whole word: "row" is
    // not found in "rows".
    return classes && classes->contains(name) && classes->simplified().split(' ').contains(name);
}

} // namespace

std::vector<CSelector> CSelector::ParseList(const QString& text) {
    std::vector<CSelector> selectors;
    for (const QString& one : SplitOutsideBrackets(text, ','))
        if (auto selector = Parse(one))
            selectors.push_back(std::move(*selector));
    return selectors;
}

std::optional<CSelector> CSelector::Parse(const QString& text) {
    // \G ties each token to the end of the one before, so matching stops at text it cannot read
    // instead of skipping it.
    static const QRegularExpression tokens(
        R"(\G(?:(?<join>\s*>\s*|\s+)|\*|(?<sign>[#.:]?)(?<word>[\w-]+)|)"
        R"(\[\s*(?<attribute>[\w-]+)\s*(?:=\s*(?<value>"[^"]*"|'[^']*'|[^\]\s]*)\s*)?\]))");
    CSelector selector;
    qsizetype end = 0;
    for (const QRegularExpressionMatch& token : tokens.globalMatch(text.left(MaxLength))) {
        if (!selector.AddToken(token))
            return {};
        end = token.capturedEnd();
    }
    // Text that was not read to its end, or was cut at MaxLength, is refused. A closing '>' would
    // leave a last step without tests, which any element passes.
    return end == text.size() && !text.endsWith('>') ? std::optional(selector) : std::nullopt;
}

bool CSelector::AddToken(const QRegularExpressionMatch& token) {
    static const QHash<QString, ETest> pseudoClasses = {{"root", ETest::Root},
                                                        {"first-child", ETest::FirstChild},
                                                        {"last-child", ETest::LastChild},
                                                        {"disabled", ETest::Disabled}};
    const QString sign = token.captured("sign");
    const QString word = token.captured("word");
    if (sign == u"#")
        return AddTest({ETest::AttributeIs, "id", word}, IdWeight);
    if (sign == u".")
        return AddTest({ETest::Class, word}, ClassWeight);
    if (sign == u":")
        return pseudoClasses.contains(word) && AddTest({pseudoClasses[word]}, ClassWeight);
    if (!word.isEmpty())
        return AddTest({ETest::Tag, word.toLower()}, TagWeight);
    // "[size]" captures no value and asks only for presence; "[type=]" captures an empty one and
    // asks for equality.
    if (token.hasCaptured("attribute"))
        return AddTest({token.hasCaptured("value") ? ETest::AttributeIs : ETest::HasAttribute,
                        token.captured("attribute").toLower(), Unquoted(token.captured("value"))},
                       ClassWeight);
    if (token.hasCaptured("join"))
        m_Steps.push_back({.IsChildOfPrevious = token.captured().contains('>')});
    // '*' adds neither a test nor weight.
    return true;
}

bool CSelector::AddTest(STest test, int specificity) {
    m_Steps.back().Tests.push_back(std::move(test));
    m_Specificity += specificity;
    return true;
}

bool CSelector::STest::Passes(const CNode& node, const CNode& root) const {
    switch (Kind) {
    case ETest::Tag:
        return node.Tag == Name;
    case ETest::Class:
        return HasClass(node, Name);
    case ETest::HasAttribute:
        return node.Has(Name);
    case ETest::AttributeIs:
        return node.Has(Name) && node.Attribute(Name) == Value;
    case ETest::Root:
        return &node == &root;
    case ETest::FirstChild:
        return node.Parent && IsFirstElement(node, node.Parent->Children.begin(), node.Parent->Children.end());
    case ETest::LastChild:
        return node.Parent && IsFirstElement(node, node.Parent->Children.rbegin(), node.Parent->Children.rend());
    case ETest::Disabled:
        return node.IsDisabled();
    }
    return false;
}

bool CSelector::Matches(const CNode& node, const CNode& root) const {
    return MatchUpTo(m_Steps.size() - 1, node, root) == EMatch::Yes;
}

// Once a step has run out of ancestors, starting higher cannot help; giving up there keeps the time polynomial.
CSelector::EMatch CSelector::MatchUpTo(size_t step, const CNode& node, const CNode& root) const {
    if (!std::ranges::all_of(m_Steps[step].Tests, [&](const STest& test) { return test.Passes(node, root); }))
        return EMatch::NotHere;
    if (step == 0)
        return EMatch::Yes;
    for (const CNode* ancestor = node.Parent; ancestor; ancestor = ancestor->Parent) {
        const EMatch match = MatchUpTo(step - 1, *ancestor, root);
        // After '>' only the parent is tried. Otherwise NotHere sends the climb on: in "a > b c",
        // a b outside an a is passed over for the next b further up.
        if (match != EMatch::NotHere || m_Steps[step].IsChildOfPrevious)
            return match;
    }
    return EMatch::NorFurtherUp;
}
