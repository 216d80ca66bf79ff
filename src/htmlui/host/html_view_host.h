// CHTMLViewHost: answers what a view asks while it loads a page: data, native controls and named behaviours.
//
// It shows no message and logs nothing: each operation's result goes back to the view.
#pragma once

#include "htmlview/notifications.h"

#include <QEvent>

// A notification that the host does not know, sent on to the window over which the view's window was opened.
struct SHtmlNotifyEvent : QEvent {
    static const Type EventType;

    explicit SHtmlNotifyEvent(SNotification& record) : QEvent(EventType), Record(record) {}

    SNotification& Record;
    intptr_t Result = 0; // the receiver's answer
};

// What "@media" rules should be matched against now: "contrast-screen" or "screen".
QString CurrentMediaType();

class CHTMLViewHost {
public:
    virtual ~CHTMLViewHost() = default;

    // Call it before the view loads a page. The view must load nothing once the host is gone.
    void AttachHost(CHtmlView& view);

    virtual intptr_t OnHtmlNotify(SNotification& record);
    virtual intptr_t OnHtmlGenericNotification(SNotification& record);
    virtual intptr_t OnCreateControl(SCreateControlNotification& record) { return CreateControl(record); }
    virtual intptr_t OnControlCreated(SCreateControlNotification&) { return 0; }
    virtual intptr_t OnDestroyControl(SCreateControlNotification&) { return 0; }
    virtual ELoadResult OnLoadData(SLoadDataNotification& record);
    virtual intptr_t OnDataLoaded(SDataLoadedNotification&) { return 0; }
    virtual intptr_t OnDocumentComplete() { return 0; }
    virtual intptr_t OnAttachBehavior(SAttachBehaviorNotification& record);

    // Knows the types "sys-datetime" and "sys-calendar"; an override may choose the other creators too.
    virtual intptr_t CreateControl(SCreateControlNotification& record);

    // Each leaves the new control, or its failure, in the record.
    virtual intptr_t CreateRichEdit(QWidget* parent, SCreateControlNotification& record);
    virtual intptr_t CreateHTMLView(QWidget* parent, SCreateControlNotification& record);
    virtual intptr_t CreateDateTimePicker(QWidget* parent, SCreateControlNotification& record);
    virtual intptr_t CreateCalendar(QWidget* parent, SCreateControlNotification& record);
    virtual intptr_t CreateListView(QWidget* parent, SCreateControlNotification& record);
    virtual intptr_t CreateTreeView(QWidget* parent, SCreateControlNotification& record);

private:
    void Serve(CHtmlView& view);

    CHtmlView* m_Owner = nullptr;
    bool m_IsNesting = false;
    int m_NestedViews = 0; // made since the outermost nested view began to load
};
