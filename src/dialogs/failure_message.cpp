/*
 * Builds one error message of up to three paragraphs: the looked-up text, the path and the reason.
 */
#include "dialogs/failure_message.h"

#include "core/string_table.h"
#include "platform/user_prompts.h"

#include <QDir>

void ShowFileFailure(QWidget* owner, const QString& key, const QString& path, const QString& reason) {
    QStringList paragraphs{g_StringTable.Lookup(key), reason.contains(path) ? "" : QDir::toNativeSeparators(path),
                           reason};
    // Empty parts would otherwise leave gaps between the paragraphs.
    paragraphs.removeAll(QString());
    ShowError(owner, paragraphs.join("\n\n"));
}
