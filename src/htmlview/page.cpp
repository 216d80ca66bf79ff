/*
 * Builds styled nodes and Qt widgets from an HTML document and keeps the two in step until the
 * page is closed. Open parses, reads the style sheets, adopts the elements (page, style,
 * behaviors), then presents and links the widgets and sets the focus. Later changes come through
 * ReplaceContent or Restyle, which compute styles anew and then refresh the nearest element, from
 * the changed one upwards, that has a widget. Events pass through Send, and widgets removed while
 * one is under way wait in m_Retired.
 */
#include "htmlview/page.h"

#include "htmlview/dom/parser.h"
#include "htmlview/dom/text.h"
#include "htmlview/html_view.h"
#include "htmlview/widgets/factory.h"
#include "htmlview/widgets/widget_tree.h"

#include <QApplication>

namespace {

// The nearest element, from this one upwards, that has a widget.
CNode* OwnerOf(CNode& node) {
    return node.Presenter ? &node : node.Parent ? OwnerOf(*node.Parent) : nullptr;
}

void LinkPresenters(const CNode& node) {
    for (const auto& shown : node.Descendants([](const CNode& each) { return each.Presenter != nullptr; }))
        shown->Presenter->Link();
}

// Children go first, so that a box lays out children that already have their new look. New
// children have no presenter yet; they get one when the box's own Restyle calls Present.
void RestylePresenters(CNode& node) {
    for (const auto& child : node.Children)
        RestylePresenters(*child);
    if (node.Presenter)
        node.Presenter->Restyle();
}

void FocusFirstAutofocus(const CNode& root) {
    const NodeList asking =
        root.Descendants([](const CNode& node) { return node.Presenter && node.Has(u"autofocus"); });
    if (!asking.empty())
        asking.front()->Presenter->Widget()->setFocus();
}

} // namespace

void CPage::Open(const QByteArray& utf8, const QUrl& base) {
    m_Root = ParseDocument(utf8);
    m_Base = base;
    // ReadHead makes the sheet that Adopt computes styles with, and Adopt sets the Page and Style
    // that Present relies on, so these steps cannot change places.
    ReadHead();
    Adopt(*m_Root);
    Present(*m_Root, Host.View());
    // Linking waits for the whole tree, because CBox::Link goes straight to the presenter of
    // another node.
    LinkPresenters(*m_Root);
    ChainFocus(*RootWidget());
    FocusFirstAutofocus(*m_Root);
}

void CPage::Close() {
    if (const auto root = std::exchange(m_Root, nullptr))
        Release(*root);
}

QWidget* CPage::RootWidget() const {
    return m_Root && m_Root->Presenter ? m_Root->Presenter->Widget() : nullptr;
}

CNode* CPage::FindById(const QString& id) const {
    const NodeList found = m_Root->Descendants([&](const CNode& node) { return node.Attribute(u"id") == id; });
    return id.isEmpty() || found.empty() ? nullptr : found.front().get();
}

void CPage::ReadHead() {
    m_Sheet.emplace(MediaType, [this](const QUrl& url) { return Host.Load(url); });
    // Document order counts: a base changes how later style and link elements resolve their
    // addresses, not earlier ones.
    m_Root->ForEachDescendant([this](const CNode& node) {
        if (node.Tag == u"base" && !node.Attribute(u"href").isEmpty())
            m_Base = Resolve(m_Base, node.Attribute(u"href"));
        else if (!m_Sheet->AppliesTo(node.Attribute(u"media")))
            return;
        else if (node.Tag == u"style")
            m_Sheet->Add(RawText(node), m_Base);
        else if (node.Tag == u"link" && node.Attribute(u"rel").toLower() == u"stylesheet")
            m_Sheet->Import(Resolve(m_Base, node.Attribute(u"href")));
    });
}

void CPage::Adopt(CNode& node) {
    if (node.IsText())
        return;
    node.Page = this;
    node.Style = std::make_shared<SStyle>();
    ComputeStyle(node);
    for (const QString& name : std::as_const(node.Style->Behaviors))
        if (CEventHandler* behavior = Host.FindBehavior(node, name))
            node.Behaviors.push_back(behavior);
    GiveDropDownItsPopup(node, node.Children);
    for (const auto& child : node.Children) {
        child->Parent = &node;
        Adopt(*child);
    }
}

void CPage::Release(CNode& node) {
    // A widget takes its children with it, which is much faster than deleting them one by one.
    const QPointer<QWidget> widget = node.Presenter ? node.Presenter->Widget() : nullptr;
    const auto leave = [](CNode& each) {
        // The presenter has to go before Page is cleared: the destructor of a hosted control still
        // notifies the host through it.
        each.Presenter.reset();
        each.Page = nullptr;
        each.Behaviors.clear();
    };
    if (widget)
        node.ForEachDescendant(leave);
    else
        for (const auto& child : node.Children)
            Release(*child);
    leave(node);
    Retire(widget);
}

void CPage::Retire(QWidget* widget) {
    if (!widget)
        return;
    const bool isInUse = m_EventsUnderWay > 0 || widget->isAncestorOf(QApplication::focusWidget());
    if (!isInUse) {
        delete widget;
        return;
    }
    widget->hide();
    // With deleteLater alone, a nested event loop run by a handler could delete the widget while
    // the outer event is still being handled.
    if (m_EventsUnderWay > 0)
        m_Retired.emplace_back(widget);
    else
        widget->deleteLater();
}

// Writes into the SStyle that Adopt created instead of replacing it, so that holders of the same
// pointer see the new values.
void CPage::ComputeStyle(CNode& node) {
    *node.Style = m_Sheet->StyleOf(node, *m_Root, m_Base);
}

void CPage::ReplaceContent(CNode& node, NodeList content) {
    for (const auto& child : node.Children)
        Release(*child);
    GiveDropDownItsPopup(node, content);
    node.ReplaceChildren(std::move(content));
    for (const auto& child : node.Children)
        Adopt(*child);
    // Inline elements shown as text have no widget. If the content of a span in a paragraph
    // changes, it is the paragraph's box that is refilled and restyled.
    if (CNode* owner = OwnerOf(node)) {
        owner->Presenter->Fill();
        Refresh(*owner);
        LinkPresenters(node);
    }
    Host.Notify(ENotification::UpdateUi);
}

void CPage::Restyle(CNode& node) {
    ComputeStyle(node);
    node.ForEachDescendant([this](CNode& each) { ComputeStyle(each); });
    if (CNode* owner = OwnerOf(node))
        Refresh(*owner);
}

void CPage::Refresh(CNode& owner) {
    RestylePresenters(owner);
    QWidget& widget = *owner.Presenter->Widget();
    ForgetSizesAround(widget);
    if (widget.layout() && !owner.Children.empty())
        ChainFocus(*RootWidget());
}

void CPage::Send(EPageEvent kind, CNode& target, CNode* source) {
    // A handler may drop the last other reference to the page, yet the counter and m_Retired are
    // needed after Deliver.
    const auto keepAlive = shared_from_this();
    ++m_EventsUnderWay;
    Deliver({kind, EEventPhase::Sinking, CElement(target.shared_from_this()),
             CElement((source ? source : &target)->shared_from_this())},
            target);
    // Events can nest, and only the outermost one releases the retired widgets. It still uses
    // deleteLater, since a signal of such a widget may be what led here.
    if (--m_EventsUnderWay > 0)
        return;
    for (const QPointer<QWidget>& widget : std::exchange(m_Retired, {}))
        if (widget)
            widget->deleteLater();
}

// The route is fixed before the first handler runs. With behavior A on the target, B on its parent
// and page handler H it is A, B, H: sinking calls H, B, A and bubbling calls A, B, H. A handler
// that returns true ends the delivery, bubbling included, and so does the loss of the view.
void CPage::Deliver(SPageEvent event, CNode& target) {
    std::vector<CEventHandler*> route;
    for (const CNode* node = &target; node; node = node->Parent)
        route.insert(route.end(), node->Behaviors.begin(), node->Behaviors.end());
    route.insert(route.end(), Handlers.begin(), Handlers.end());

    const auto ends = [&](CEventHandler* handler) { return !Host.View() || handler->OnBehaviorEvent(event); };
    if (std::any_of(route.rbegin(), route.rend(), ends))
        return;
    event.Phase = EEventPhase::Bubbling;
    std::ignore = std::ranges::any_of(route, ends);
}
