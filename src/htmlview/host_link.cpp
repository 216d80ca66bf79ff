/*
 * Passes a page's requests to the host's callback and reads the answers from the same record. Data
 * is asked of the host first, and a local file is read if the host neither refuses nor hands
 * anything over.
 */
#include "htmlview/host_link.h"

#include "htmlview/dom/node.h"
#include "platform/paths.h"

#include <QDir>

namespace {

QByteArray ReadLocalFile(const QUrl& url) {
    const QString path = url.toLocalFile();
    if (path.isEmpty() || path.startsWith("//")) // a share is on the network
        return {};
    // The path is tried as written, and FindBelow is asked when nothing exists there.
    QFile file(QFile::exists(path) ? path : FindBelow(QDir::rootPath(), QDir::root().relativeFilePath(path)));
    return QFileInfo(file).isFile() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

intptr_t CHostLink::Notify(ENotification code, SNotification& record) const {
    record.Code = code;
    record.From = m_View;
    // Without a view or a callback the answer is 0, and the record keeps its other fields as they
    // were.
    return m_View && Callback ? Callback(record) : 0;
}

void CHostLink::Notify(ENotification code) const {
    SNotification record;
    Notify(code, record);
}

QByteArray CHostLink::Load(const QUrl& url) {
    if (url.isEmpty())
        return {};
    SLoadDataNotification request{{}, url.toString()};
    // The host answers through DataReady during the call below, so bytes left from an earlier load
    // must be gone by then. Empty bytes handed over still count as an answer and keep the file
    // from being read.
    m_HandedOver.reset();
    if (ELoadResult(Notify(ENotification::LoadData, request)) == ELoadResult::Discard)
        return {};
    SDataLoadedNotification loaded{{}, request.Url, m_HandedOver ? *m_HandedOver : ReadLocalFile(url)};
    if (!loaded.Data.isEmpty())
        Notify(ENotification::DataLoaded, loaded);
    return loaded.Data;
}

CEventHandler* CHostLink::FindBehavior(CNode& node, const QString& name) const {
    SAttachBehaviorNotification record{{}, CElement(node.shared_from_this()), name.toUtf8()};
    Notify(ENotification::AttachBehavior, record);
    // A handler counts when the host has also set the Behavior bit in the event groups.
    return (record.EventGroups & EventGroup::Behavior) != 0 ? record.Handler : nullptr;
}
