/*
 * Carries out what a handle is asked to do. The handle shares ownership of its node, which
 * therefore outlives the page if need be. Plain reads go straight to the node, and changes of
 * content or style go through the page when the node is on one, so that what is shown follows.
 * Values belong to the presenter, so a node without one has none.
 */
#include "htmlview/element.h"

#include "htmlview/dom/parser.h"
#include "htmlview/dom/text.h"
#include "htmlview/html_view.h"
#include "htmlview/page.h"
#include "htmlview/widgets/presenter.h"
#include "htmlview/widgets/widget_tree.h"

namespace {

std::vector<CElement> ToElements(const NodeList& nodes) {
    return std::vector<CElement>(nodes.begin(), nodes.end());
}

// Null for an empty handle, and for a node that has no presenter of its own.
CPresenter* PresenterOf(const std::shared_ptr<CNode>& node) {
    return node ? node->Presenter.get() : nullptr;
}

void ReplaceContent(CNode& node, NodeList content, std::optional<QString> html) {
    // Markup remembered by an ancestor no longer matches its content, so InnerHtml must build it
    // anew there.
    for (CNode* outer = node.Parent; outer; outer = outer->Parent)
        outer->GivenHtml.reset();
    node.GivenHtml = std::move(html);
    if (node.Page)
        node.Page->ReplaceContent(node, std::move(content));
    else
        node.ReplaceChildren(std::move(content));
}

// Away from a page there is nothing to refresh, and the changed node is enough.
void Restyle(CNode& node) {
    if (node.Page)
        node.Page->Restyle(node);
}

} // namespace

// Text is not converted, so "5" gives nothing, while a check state of true gives 1.
std::optional<int32_t> ToInteger(const HtmlValue& value) {
    if (const bool* state = std::get_if<bool>(&value))
        return *state ? 1 : 0;
    const int32_t* number = std::get_if<int32_t>(&value);
    return number ? std::optional(*number) : std::nullopt;
}

QString ToText(const HtmlValue& value) {
    if (const QString* text = std::get_if<QString>(&value))
        return *text;
    const auto number = ToInteger(value);
    return number ? QString::number(*number) : QString();
}

QString CElement::Tag() const {
    return m_Node ? m_Node->Tag : QString();
}

QStringList CElement::AttributeNames() const {
    QStringList names;
    if (m_Node)
        for (const auto& [name, value] : m_Node->Attributes)
            names += name;
    return names;
}

std::optional<QString> CElement::Attribute(const QString& name) const {
    const QString* value = m_Node ? m_Node->FindAttribute(name.toLower()) : nullptr;
    return value ? std::optional(*value) : std::nullopt;
}

// The parent is held as a plain pointer, so it is turned into a shared one that the new handle can
// keep.
CElement CElement::Parent() const {
    return m_Node && m_Node->Parent ? CElement(m_Node->Parent->shared_from_this()) : CElement();
}

std::vector<CElement> CElement::FindByAttribute(const QString& name, const QString& value) const {
    if (!m_Node)
        return {};
    return ToElements(m_Node->Descendants([&, key = name.toLower()](const CNode& node) {
        const QString* found = node.FindAttribute(key);
        return found && *found == value;
    }));
}

std::vector<CElement> CElement::Select(const QString& selector) const {
    if (!m_Node)
        return {};
    // The selector list is parsed once and then tried on each descendant. This element serves as
    // the root for matching but is not among the results.
    return ToElements(m_Node->Descendants([this, list = CSelector::ParseList(selector)](const CNode& node) {
        return std::ranges::any_of(list, [&](const CSelector& one) { return one.Matches(node, *m_Node); });
    }));
}

// Collects all matches before taking the first, so it costs as much as Select.
CElement CElement::SelectFirst(const QString& selector) const {
    const std::vector<CElement> found = Select(selector);
    return found.empty() ? CElement() : found.front();
}

uint32_t CElement::State() const {
    return m_Node ? m_Node->State : 0;
}

void CElement::SetState(uint32_t bitsToSet, uint32_t bitsToClear) const {
    // Clearing comes before setting, so a bit named in both masks ends up set.
    const uint32_t state = (State() & ~bitsToClear) | bitsToSet;
    // The page is restyled when the state really changes, and not for a repeated call.
    if (m_Node && std::exchange(m_Node->State, state) != state)
        Restyle(*m_Node);
}

QString CElement::InnerHtml() const {
    if (!m_Node)
        return {};
    // The given markup is returned to the letter, even where the parser would have written it
    // differently.
    return m_Node->GivenHtml ? *m_Node->GivenHtml : ContentAsHtml(*m_Node);
}

void CElement::SetInnerHtml(const QString& html) const {
    if (m_Node)
        ReplaceContent(*m_Node, ParseContent(html, *m_Node), html);
}

// A presenter knows what its control shows now. Without one the text is gathered from the nodes.
QString CElement::InnerText() const {
    if (const CPresenter* presenter = PresenterOf(m_Node))
        return presenter->Text();
    return m_Node ? RawText(*m_Node) : QString();
}

void CElement::SetInnerText(const QString& text) const {
    // The text is not parsed, and no markup is remembered: after "a<b", InnerHtml gives "a&lt;b".
    if (m_Node)
        ReplaceContent(*m_Node, {CNode::MakeText(text)}, std::nullopt);
}

HtmlValue CElement::Value() const {
    const CPresenter* presenter = PresenterOf(m_Node);
    return presenter ? presenter->Value() : HtmlValue();
}

void CElement::SetValue(const HtmlValue& value) const {
    if (CPresenter* presenter = PresenterOf(m_Node))
        presenter->SetValue(value);
}

void CElement::SetStyle(const QString& property, const QString& value) const {
    if (!m_Node)
        return;
    // Ends the value at the first semicolon outside brackets, so "red; width:5px" sets "red" and
    // cannot bring in a second property.
    const SDeclaration declaration{property.toLower(), SplitOutsideBrackets(value, ';').value(0)};
    // The old declaration goes first, so a property occurs at most once after the call, and an
    // empty value simply leaves it removed.
    std::erase_if(m_Node->OwnStyle, [&](const SDeclaration& old) { return old.Property == declaration.Property; });
    if (!declaration.Value.isEmpty())
        m_Node->OwnStyle.push_back(declaration);
    Restyle(*m_Node);
}

QRect CElement::Box() const {
    const QWidget* widget = Widget();
    // A widget means the node has a presenter and so is on a page, which is why Page is used
    // unchecked. The view is null once it is being destroyed.
    CHtmlView* view = widget ? m_Node->Page->Host.View() : nullptr;
    if (!view || !widget->isVisibleTo(view))
        return {};
    // Positions are read after this step, since pending layout changes would make them out of
    // date.
    SettleLayouts(*view);
    return {widget->mapTo(view, QPoint()), widget->size()};
}

bool CElement::IsDisplayed() const {
    // One hidden ancestor is enough to hide the element. A node without a style, as when it is on
    // no page, also counts as not displayed.
    for (const CNode* node = m_Node.get(); node; node = node->Parent)
        if (!node->Style || node->Style->Display == EDisplay::None)
            return false;
    return m_Node != nullptr;
}

QUrl CElement::CombineUrl(const QString& address) const {
    // Without a page the address is resolved against an empty base.
    return Resolve(m_Node && m_Node->Page ? m_Node->Page->Base() : QUrl(), address);
}

QWidget* CElement::Widget() const {
    const CPresenter* presenter = PresenterOf(m_Node);
    return presenter ? presenter->Widget() : nullptr;
}
