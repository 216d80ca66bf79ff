/*
 * Keeps the tree of nodes and its links in step. Parents own their children through shared
 * pointers, while the way back is a plain pointer that must be cleared whenever a child loses its
 * parent.
 */
#include "htmlview/dom/node.h"

#include "htmlview/widgets/presenter.h"

CNode::CNode(QString tag) : Tag(std::move(tag)) {}

// A child may outlive this node when something else shares it, so its way back is cut here.
CNode::~CNode() {
    for (const auto& child : Children)
        child->Parent = nullptr;
}

std::shared_ptr<CNode> CNode::MakeText(const QString& text) {
    auto node = std::make_shared<CNode>(QString());
    node->Text = text;
    return node;
}

const QString* CNode::FindAttribute(QStringView name) const {
    const auto found = std::ranges::find_if(Attributes, [&](const auto& attribute) { return attribute.first == name; });
    return found == Attributes.end() ? nullptr : &found->second;
}

QString CNode::Attribute(QStringView name) const {
    const QString* value = FindAttribute(name);
    return value ? *value : QString();
}

// Looks up through the ancestors, so a disabled container disables its content without touching
// the State of the nodes within.
bool CNode::IsDisabled() const {
    return (State & ElementState::Disabled) != 0 || (Parent && Parent->IsDisabled());
}

int CNode::Depth() const {
    return Parent ? Parent->Depth() + 1 : 0;
}

void CNode::Append(std::shared_ptr<CNode> child) {
    child->Parent = this;
    Children.push_back(std::move(child));
}

void CNode::ReplaceChildren(NodeList children) {
    // The old list stays alive until the loop ends, so no child is freed before its parent pointer
    // is cleared.
    for (const auto& child : std::exchange(Children, {}))
        child->Parent = nullptr;
    for (auto& child : children)
        Append(std::move(child));
}

CNode* CNode::Child(QStringView tag) const {
    const auto found = std::ranges::find_if(Children, [&](const auto& child) { return child->Tag == tag; });
    return found == Children.end() ? nullptr : found->get();
}
