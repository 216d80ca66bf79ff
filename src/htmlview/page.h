// CPage: the document that a view shows. It keeps styles and widgets in step with the nodes, and carries events.
#pragma once

#include "htmlview/dom/node.h"
#include "htmlview/host_link.h"

#include <QPointer>

class CPage : public std::enable_shared_from_this<CPage> {
public:
    explicit CPage(CHtmlView& view) : Host(view) {}

    void Open(const QByteArray& utf8, const QUrl& base);
    void Close();

    const std::shared_ptr<CNode>& Root() const { return m_Root; }
    QWidget* RootWidget() const;
    const QUrl& Base() const { return m_Base; }
    CNode* FindById(const QString& id) const;

    void ReplaceContent(CNode& node, NodeList content);
    void Restyle(CNode& node);

    // The page and the presenter that calls this may both be gone afterwards.
    void Send(EPageEvent kind, CNode& target, CNode* source = nullptr);

    // Deletes a widget, but not under the feet of an event that it may be handling.
    void Retire(QWidget* widget);

    CHostLink Host;
    QString MediaType = "screen";
    std::vector<CEventHandler*> Handlers;

private:
    void ReadHead();
    void Adopt(CNode& node);
    void Release(CNode& node);
    void ComputeStyle(CNode& node);
    void Refresh(CNode& owner);
    void Deliver(SPageEvent event, CNode& target);

    std::shared_ptr<CNode> m_Root;
    QUrl m_Base;
    std::optional<CStyleSheet> m_Sheet;
    int m_EventsUnderWay = 0;
    std::vector<QPointer<QWidget>> m_Retired;
};
