// CHtmlView: shows an HTML page as real widgets. It runs no script and never touches the network.
#pragma once

#include "htmlview/notifications.h"

#include <QWidget>

class CPage;

// A page file's bytes as UTF-8, which pages are written in. A page saved as UTF-16 with its byte-order mark is
// converted, and one that is not UTF-8 at all is read in the ANSI code page.
QByteArray PageAsUtf8(const QByteArray& bytes);

class CHtmlView : public QWidget {
    Q_OBJECT

public:
    explicit CHtmlView(QWidget* parent = nullptr);
    ~CHtmlView() override;

    // Nothing is sent while the view is being destroyed, so a class derived from it may be its own host.
    void SetCallback(NotificationCallback callback);

    // The handler gets the events of every page that the view shows from now on.
    void AttachEventHandler(CEventHandler* handler);

    // What "@media" rules are matched against in the next page loaded; "screen" at first.
    void SetMediaType(const QString& type);

    // Replaces the page. False, and an empty view, if there is nothing to show.
    bool LoadHtml(const QByteArray& utf8, const QUrl& base = {});
    bool LoadFile(const QUrl& url);

    // Answers the load-data notification that is being sent, whichever way the address is spelt.
    void DataReady(const QString& url, const QByteArray& bytes);

    // The "html" element; empty without a page.
    CElement Root() const;

    QSize sizeHint() const override;

    // The least width of the page, and its least height at the view's present width: a smaller view clips it.
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;

private:
    void FitPage();

    std::shared_ptr<CPage> m_Page;
};
