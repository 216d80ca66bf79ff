// CHostLink: everything that a page asks of the world outside it.
#pragma once

#include "htmlview/notifications.h"

class CHostLink {
public:
    explicit CHostLink(CHtmlView& view) : m_View(&view) {}

    // None once the view is being destroyed.
    CHtmlView* View() const { return m_View; }
    void Disconnect() { m_View = nullptr; }

    intptr_t Notify(ENotification code, SNotification& record) const;
    void Notify(ENotification code) const;

    // From the host or a local file; empty if neither has it.
    QByteArray Load(const QUrl& url);
    void DataReady(const QByteArray& bytes) { m_HandedOver = bytes; }

    CEventHandler* FindBehavior(CNode& node, const QString& name) const;

    NotificationCallback Callback;

private:
    CHtmlView* m_View;
    std::optional<QByteArray> m_HandedOver;
};
