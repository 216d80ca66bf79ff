// CBehavior: an event handler that a page can attach to its elements by name, for as long as the handler lives.
#pragma once

#include "htmlview/notifications.h"

class CBehavior : public CEventHandler {
public:
    CBehavior(QByteArray name, uint32_t eventGroups);
    ~CBehavior() override;
    Q_DISABLE_COPY_MOVE(CBehavior)

    // The oldest behaviour of exactly that name, or null.
    static CBehavior* Find(const QByteArray& name);

    uint32_t EventGroups() const { return m_EventGroups; }

private:
    QByteArray m_Name;
    uint32_t m_EventGroups;
};
