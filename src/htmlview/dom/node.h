// CNode: an element of a page, or a piece of text between elements.
#pragma once

#include "htmlview/css/style_sheet.h"

#include <memory>

class CEventHandler;
class CPage;
class CPresenter;
struct SStyle;

using NodeList = std::vector<std::shared_ptr<CNode>>;

class CNode : public std::enable_shared_from_this<CNode> {
public:
    explicit CNode(QString tag);
    ~CNode();
    static std::shared_ptr<CNode> MakeText(const QString& text);

    bool IsText() const { return Tag.isEmpty(); }
    const QString* FindAttribute(QStringView name) const;
    bool Has(QStringView name) const { return FindAttribute(name) != nullptr; }
    QString Attribute(QStringView name) const;
    bool IsDisabled() const;
    int Depth() const;

    void Append(std::shared_ptr<CNode> child);
    void ReplaceChildren(NodeList children);
    CNode* Child(QStringView tag) const;

    // Visits the elements below this one in document order.
    template <typename Visitor>
    void ForEachDescendant(const Visitor& visit) const {
        for (const auto& child : Children) {
            if (child->IsText())
                continue;
            visit(*child);
            child->ForEachDescendant(visit);
        }
    }

    template <typename Predicate>
    NodeList Descendants(const Predicate& wanted) const {
        NodeList found;
        ForEachDescendant([&](CNode& node) {
            if (wanted(node))
                found.push_back(node.shared_from_this());
        });
        return found;
    }

    QString Tag; // empty for text
    QString Text;
    std::vector<std::pair<QString, QString>> Attributes;
    CNode* Parent = nullptr;
    NodeList Children;
    uint32_t State = 0;
    std::optional<QString> GivenHtml;
    Declarations OwnStyle;

    // The rest is set while the element is on a page.
    CPage* Page = nullptr;
    std::shared_ptr<SStyle> Style;
    std::unique_ptr<CPresenter> Presenter; // none for what an ancestor shows: inline text, rows, options
    std::vector<CEventHandler*> Behaviors;
    bool IsCollapsed = false; // the panel of a tab that is not current
};
