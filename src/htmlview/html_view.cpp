/*
 * Ties a page to a Qt widget. Loading closes the old page, opens the new one, fits its root widget
 * to the view and then tells the host. Resizes and layout requests fit the page again and pass its
 * new size needs on to the layout around the view.
 */
#include "htmlview/html_view.h"

#include "htmlview/page.h"
#include "htmlview/widgets/widget_tree.h"
#include "platform/code_page.h"

#include <QEvent>
#include <QLayout>
#include <QStringDecoder>

QByteArray PageAsUtf8(const QByteArray& bytes) {
    const auto encoding = QStringConverter::encodingForData(bytes);
    QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8));
    const QString text = decoder(bytes);
    // Errors are known after decoding, so this check must follow it. Bytes that were UTF-8 from
    // the start go back untouched, including a byte-order mark, which ParseDocument strips.
    if (decoder.hasError())
        return FromAnsi(bytes).toUtf8();
    return encoding.value_or(QStringConverter::Utf8) == QStringConverter::Utf8 ? bytes : text.toUtf8();
}

CHtmlView::CHtmlView(QWidget* parent) : QWidget(parent), m_Page(std::make_shared<CPage>(*this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

CHtmlView::~CHtmlView() {
    // The link is cut before the page closes, so that closing cannot call a host that is partly
    // destroyed.
    m_Page->Host.Disconnect();
    m_Page->Close();
}

void CHtmlView::SetCallback(NotificationCallback callback) {
    m_Page->Host.Callback = std::move(callback);
}

void CHtmlView::AttachEventHandler(CEventHandler* handler) {
    m_Page->Handlers.push_back(handler);
}

void CHtmlView::SetMediaType(const QString& type) {
    m_Page->MediaType = type;
}

bool CHtmlView::LoadHtml(const QByteArray& utf8, const QUrl& base) {
    // Closing comes before the check, so empty input still clears the view.
    m_Page->Close();
    if (utf8.isEmpty())
        return false;
    m_Page->Open(utf8, base);
    // The page gets its place before the host hears that it is complete.
    FitPage();
    updateGeometry();
    m_Page->Host.Notify(ENotification::DocumentComplete);
    return true;
}

bool CHtmlView::LoadFile(const QUrl& url) {
    // A load that fails gives no bytes, which LoadHtml answers with false.
    return LoadHtml(PageAsUtf8(m_Page->Host.Load(url)), url);
}

void CHtmlView::DataReady(const QString&, const QByteArray& bytes) {
    m_Page->Host.DataReady(bytes);
}

CElement CHtmlView::Root() const {
    return CElement(m_Page->Root());
}

QSize CHtmlView::sizeHint() const {
    const QWidget* page = m_Page->RootWidget();
    return page ? page->sizeHint() : QSize(0, 0);
}

QSize CHtmlView::minimumSizeHint() const {
    const QWidget* page = m_Page->RootWidget();
    if (!page)
        return {0, 0};
    const int least = page->minimumSizeHint().width();
    // Wrapped text needs more height in less width, so the height is taken at the present width,
    // but not below the least: with a least of 200 and a view of 150, it is measured at 200.
    return {least, LeastHeight(*page->layout(), std::max(least, width()))};
}

// The view has no layout, because one with wrapping text would force the page's preferred height on the window.
bool CHtmlView::event(QEvent* event) {
    // Qt sends a layout request when the size needs of a child change, so the page is refitted
    // then too.
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) {
        FitPage();
        updateGeometry();
    }
    return QWidget::event(event);
}

void CHtmlView::FitPage() {
    if (QWidget* page = m_Page->RootWidget())
        page->setGeometry(rect());
}
