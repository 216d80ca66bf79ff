/*
 * Chooses and builds the presenter for an element, by its tag, its type and sometimes its
 * children. Present makes it on first use, then fills and restyles it; since a box presents its
 * children while it is restyled, one call on the root builds the whole tree. An "input" or
 * "widget" of unknown type goes to the host first, and the engine's own fallback comes last.
 */
#include "htmlview/widgets/factory.h"

#include "htmlview/page.h"

#include <QHash>

namespace {

// A control that the host has made.
class CHostedControl : public CPresenter {
public:
    CHostedControl(CNode& node, const SCreateControlNotification& record)
        : CPresenter(node, record.ControlWindow), m_Record(record) {
        // Sent while the presenter is still being built, so node.Presenter is not set yet.
        m_Node.Page->Host.Notify(ENotification::ControlCreated, m_Record);
    }

    ~CHostedControl() override { m_Node.Page->Host.Notify(ENotification::DestroyControl, m_Record); }

private:
    SCreateControlNotification m_Record;
};

bool IsDropDownSelect(const CNode& node) {
    // A "size" that is missing or not a number counts as 0 and makes a drop-down; a size of 4
    // makes a list.
    return node.Tag == u"select" && node.Attribute(u"size").toInt() <= 1;
}

bool HoldsTabs(const CNode& node) {
    return std::ranges::any_of(node.Children, [](const auto& child) { return child->Has(u"panel"); });
}

// For an "input" or a "widget"; none if the type is not the engine's.
PresenterMaker* MakerForType(const CNode& node) {
    static const QHash<QString, PresenterMaker*> makers = {{"text", MakeTextField},     {"hidden", MakeTextField},
                                                           {"number", MakeNumberField}, {"checkbox", MakeCheckBox},
                                                           {"radio", MakeRadioButton},  {"button", MakePushButton},
                                                           {"submit", MakePushButton},  {"textarea", MakeTextArea}};
    const QString type = node.Attribute(u"type").toLower();
    // A "widget" with one of these types is a drop-down if it has a "popup" child, the shape that
    // GiveDropDownItsPopup gives to a select.
    if (node.Tag == u"widget" && (type.isEmpty() || type == u"list" || type.startsWith("select")))
        return node.Child(u"popup") ? MakeDropDown : MakeList;
    return type.isEmpty() ? MakeTextField : makers.value(type);
}

std::unique_ptr<CPresenter> AskHost(CNode& node, QWidget* parent) {
    SCreateControlNotification record{{}, CElement(node.shared_from_this()), parent};
    node.Page->Host.Notify(ENotification::CreateControl, record);
    // A control window counts even if CreationFailed is set too. On failure alone, a bare widget
    // stands in for the element.
    if (record.ControlWindow)
        return std::make_unique<CHostedControl>(node, record);
    if (record.CreationFailed)
        return std::make_unique<CPresenter>(node, new QWidget(parent));
    return node.Tag == u"input" ? MakeTextField(node, parent) : MakeBox(node, parent);
}

PresenterMaker* MakerFor(const CNode& node) {
    static const QHash<QString, PresenterMaker*> makers = {{"button", MakePushButton},
                                                           {"textarea", MakeTextArea},
                                                           {"fieldset", MakeGroupBox},
                                                           {"table", MakeTable},
                                                           {"img", MakeImage}};
    if (node.Tag == u"input" || node.Tag == u"widget")
        return MakerForType(node) ? MakerForType(node) : AskHost;
    if (node.Tag == u"select")
        return IsDropDownSelect(node) ? MakeDropDown : MakeList;
    // A tag in the table wins over tabs, and the root, which has no parent, never becomes tabs.
    return makers.value(node.Tag, node.Parent && HoldsTabs(node) ? MakeTabs : MakeBox);
}

} // namespace

QWidget* Present(CNode& node, QWidget* parent) {
    if (!node.Presenter) {
        // The presenter is stored before Fill and Restyle, because presenters made during them may
        // look it up through the node. Later calls ignore the parent and return the same widget.
        node.Presenter = MakerFor(node)(node, parent);
        node.Presenter->Fill();
        node.Presenter->Restyle();
    }
    return node.Presenter->Widget();
}

// FitsInText keeps these out of text runs, and CaptionLabel counts them, nested labels included.
bool IsControl(const CNode& node) {
    static const QStringList tags = {"input", "widget", "select", "textarea", "button", "img", "label"};
    return tags.contains(node.Tag);
}

// Must run once for each new content, as it does not look for a popup already there. Adopt does it
// for a new element, ReplaceContent for new children, whose adoption then starts at the popup
// itself.
void GiveDropDownItsPopup(const CNode& node, NodeList& content) {
    if (!IsDropDownSelect(node))
        return;
    const auto popup = std::make_shared<CNode>("popup");
    popup->ReplaceChildren(std::exchange(content, {popup}));
}
