/*
 * Answers the notifications of an HTML view: it supplies page data, makes controls and attaches
 * behaviours. OnHtmlNotify picks the handler by code, and what has no handler goes to the parent
 * of the owner's window. Views nested in a page get the same callback, so one host serves the
 * whole tree. AttachHost has to come first, since it sets the owner that forwarding uses.
 */
#include "htmlui/host/html_view_host.h"

#include "htmlui/host/behavior.h"
#include "htmlui/host/control_kinds.h"
#include "htmlui/host/page_resources.h"
#include "htmlview/html_view.h"
#include "platform/high_contrast.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

#include <algorithm>

namespace {

// These codes are answered with 0 and not forwarded to the parent window.
constexpr uint32_t SwallowedCodes[] = {0xB08, 0xB09, 0xB0A, 0xB0F};
constexpr const char* EngineSchemes[] = {"file:", "http:", "https:"};
constexpr QLatin1StringView ResourceScheme("res:");

constexpr char BlankPage[] = "<html><body leftmargin=1 topmargin=1 rightmargin=1 bottommargin=1>&nbsp;</body></html>";
constexpr qsizetype MaxSourceLength = 2047;

// Of one element, with all the views inside it. A limit on depth alone would let a page that holds itself twice
// multiply.
constexpr int MaxNestedViews = 16;

// The colon belongs to the prefix, so a page called "filename.htm" is not taken for "file:".
bool IsLeftToEngine(const QString& url) {
    return std::ranges::any_of(EngineSchemes, [&](const char* scheme) { return url.startsWith(scheme); });
}

// The outcome travels in the record, as the return value is 0 either way. A null parent counts as
// a failed creation.
intptr_t Create(EControlKind kind, QWidget* parent, SCreateControlNotification& record) {
    record.ControlWindow = parent ? MakeControl(kind, *parent, record.Element) : nullptr;
    record.CreationFailed = !record.ControlWindow;
    return 0;
}

// The blank page stands in for an element without a source. The source is cut to 2047 characters
// before it is combined with the address of the element's page.
void LoadNestedPage(CHtmlView& view, const CElement& element) {
    view.SetMediaType(CurrentMediaType());
    view.LoadHtml(BlankPage);
    if (const auto source = element.Attribute("src"))
        view.LoadFile(element.CombineUrl(source->left(MaxSourceLength)));
}

} // namespace

// Qt hands out the number at startup, so receivers must compare with this constant.
const QEvent::Type SHtmlNotifyEvent::EventType = static_cast<Type>(registerEventType());

QString CurrentMediaType() {
    return IsHighContrast() ? "contrast-screen" : "screen";
}

void CHTMLViewHost::AttachHost(CHtmlView& view) {
    m_Owner = &view;
    Serve(view);
}

// The callback holds a bare pointer to the host, so the host must outlive the view or the callback
// must be replaced. Nested views come here directly, which leaves m_Owner at the outer view.
void CHTMLViewHost::Serve(CHtmlView& view) {
    view.SetCallback([this](SNotification& record) { return OnHtmlNotify(record); });
}

// The code alone tells which type the record has, and the casts do not check it, so a new case
// must name the type that belongs to its code.
intptr_t CHTMLViewHost::OnHtmlNotify(SNotification& record) {
    switch (record.Code) {
    case ENotification::CreateControl:
        return OnCreateControl(static_cast<SCreateControlNotification&>(record));
    case ENotification::LoadData:
        return static_cast<intptr_t>(OnLoadData(static_cast<SLoadDataNotification&>(record)));
    case ENotification::ControlCreated:
        return OnControlCreated(static_cast<SCreateControlNotification&>(record));
    case ENotification::DataLoaded:
        return OnDataLoaded(static_cast<SDataLoadedNotification&>(record));
    case ENotification::DocumentComplete:
        return OnDocumentComplete();
    case ENotification::DestroyControl:
        return OnDestroyControl(static_cast<SCreateControlNotification&>(record));
    case ENotification::AttachBehavior:
        return OnAttachBehavior(static_cast<SAttachBehaviorNotification&>(record));
    default:
        return std::ranges::count(SwallowedCodes, static_cast<uint32_t>(record.Code))
                   ? 0
                   : OnHtmlGenericNotification(record);
    }
}

// sendEvent returns after the receiver has run, so the event can live on the stack and its Result
// can be read at once. With no parent window, Result keeps its initial value.
intptr_t CHTMLViewHost::OnHtmlGenericNotification(SNotification& record) {
    SHtmlNotifyEvent event(record);
    if (QWidget* parent = m_Owner->window()->parentWidget())
        QCoreApplication::sendEvent(parent, &event);
    return event.Result;
}

ELoadResult CHTMLViewHost::OnLoadData(SLoadDataNotification& record) {
    if (record.Url.isEmpty())
        return ELoadResult::Discard;
    if (IsLeftToEngine(record.Url))
        return ELoadResult::Proceed;

    // "res:page.htm" becomes "page.htm"; an address without the scheme is used whole.
    const QString address = record.Url.mid(record.Url.startsWith(ResourceScheme) ? ResourceScheme.size() : 0);
    const std::optional<QByteArray> bytes = ReadPageResource(address);
    // A resource that exists but is empty cancels the load, while one that is not found falls
    // through to Proceed.
    if (bytes && bytes->isEmpty())
        return ELoadResult::Discard;
    if (bytes)
        record.From->DataReady(address, *bytes); // the view that asked, which may be a nested one
    return ELoadResult::Proceed;
}

// The handler is only borrowed. For an unknown name the record stays as it came.
intptr_t CHTMLViewHost::OnAttachBehavior(SAttachBehaviorNotification& record) {
    if (CBehavior* behavior = CBehavior::Find(record.BehaviorName)) {
        record.Handler = behavior;
        record.EventGroups = behavior->EventGroups();
    }
    return 0;
}

// A missing type equals neither text, and the record is then left untouched.
intptr_t CHTMLViewHost::CreateControl(SCreateControlNotification& record) {
    const std::optional<QString> type = record.Element.Attribute("type");
    if (type == "sys-datetime")
        return CreateDateTimePicker(record.ParentWindow, record);
    if (type == "sys-calendar")
        return CreateCalendar(record.ParentWindow, record);
    return 0;
}

intptr_t CHTMLViewHost::CreateHTMLView(QWidget* parent, SCreateControlNotification& record) {
    // Counts views, not depth. The outermost call starts at 1, and calls that arrive while its
    // page loads add to that without ever subtracting. If a page holds itself twice, 16 views are
    // made in all, and the 17th request gets a null parent and fails.
    m_NestedViews = m_IsNesting ? m_NestedViews + 1 : 1;
    // Must follow the count, which needs the old value. The rollback restores that value, so only
    // the outermost call ends the nesting.
    const QScopedValueRollback nesting(m_IsNesting, true);
    Create(EControlKind::HtmlView, m_NestedViews <= MaxNestedViews ? parent : nullptr, record);
    if (auto* view = qobject_cast<CHtmlView*>(record.ControlWindow)) {
        // The callback goes in before the page loads, because the page may ask for data and
        // controls while loading.
        Serve(*view);
        LoadNestedPage(*view, record.Element);
    }
    return 0;
}

// Unlike a nested view, this control and those below need nothing after Create, as they have no
// page to load.
intptr_t CHTMLViewHost::CreateRichEdit(QWidget* parent, SCreateControlNotification& record) {
    return Create(EControlKind::RichEdit, parent, record);
}

intptr_t CHTMLViewHost::CreateDateTimePicker(QWidget* parent, SCreateControlNotification& record) {
    return Create(EControlKind::DateTimePicker, parent, record);
}

intptr_t CHTMLViewHost::CreateCalendar(QWidget* parent, SCreateControlNotification& record) {
    return Create(EControlKind::Calendar, parent, record);
}

intptr_t CHTMLViewHost::CreateListView(QWidget* parent, SCreateControlNotification& record) {
    return Create(EControlKind::ListView, parent, record);
}

intptr_t CHTMLViewHost::CreateTreeView(QWidget* parent, SCreateControlNotification& record) {
    return Create(EControlKind::TreeView, parent, record);
}
