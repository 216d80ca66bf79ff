/*
 * Stands in for the prompts in g_Prompts with queues of prepared answers, paths and dialog steps,
 * which are used up in the order they were added. Message boxes and file pickers take theirs when
 * Show or PickFile is called; modal dialogs are found by a timer that polls for the active one.
 * Whatever is left in a queue at destruction fails the test.
 */
#include "tests/support/scripted_user.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

template <class Reply>
Reply TakeNext(std::deque<Reply>& replies, const QString& question, Reply fallback) {
    // An unexpected question fails the test but still gets the fallback, so that the calling code
    // can run on to its end.
    if (replies.empty()) {
        ADD_FAILURE() << "The user did not expect: " << question.toStdString();
        return fallback;
    }
    Reply reply = std::move(replies.front());
    replies.pop_front();
    return reply;
}

} // namespace

CScriptedUser::CScriptedUser() {
    // Queued, because a timer rests while its own call is running, and a step may open another dialog.
    m_DialogWatch.callOnTimeout(
        &m_DialogWatch, [this] { ServeDialog(); }, Qt::QueuedConnection);
    m_DialogWatch.start(1);
}

CScriptedUser::~CScriptedUser() {
    g_Prompts = m_Previous;
    EXPECT_TRUE(m_Answers.empty()) << "An expected question was not asked";
    EXPECT_TRUE(m_Paths.empty()) << "An expected file picker did not open";
    EXPECT_TRUE(m_Steps.empty()) << "An expected dialog did not open";
}

void CScriptedUser::WillEnter(const QStringList& texts) {
    WillUseDialog([texts](QDialog& dialog) {
        const QList<QLineEdit*> edits = dialog.findChildren<QLineEdit*>();
        ASSERT_EQ(edits.size(), texts.size());
        for (qsizetype i = 0; i < texts.size(); ++i)
            edits[i]->setText(texts[i]);
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
}

QMessageBox::StandardButton CScriptedUser::Show(QWidget* owner, const SMessage& message) {
    Messages += message.Text;
    MessageOwners += owner;
    if (message.Buttons == QMessageBox::Ok)
        return QMessageBox::Ok;
    const QMessageBox::StandardButton answer = TakeNext(m_Answers, message.Text, QMessageBox::Cancel);
    EXPECT_TRUE(message.Buttons.testFlag(answer)) << "No such button: " << message.Text.toStdString();
    return answer;
}

QString CScriptedUser::PickFile(QWidget*, const SFileRequest& request) {
    FileRequests.push_back(request);
    return TakeNext(m_Paths, "a file picker", QString());
}

bool CScriptedUser::OpenUrl(const QUrl& url) {
    Opened += url;
    return HasPrograms;
}

void CScriptedUser::ServeDialog() {
    // The step may delete the dialog, and the QPointer then turns null.
    const QPointer dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // The timer goes on firing while a step runs an event loop of its own; this keeps the same
    // dialog from taking a second step.
    if (!dialog || m_BeingServed.contains(dialog))
        return;
    m_BeingServed.push_back(dialog);
    // The step leaves the queue before it runs, so a dialog opened inside it gets the next one.
    TakeNext<DialogStep>(m_Steps, dialog->windowTitle(), [](QDialog&) {})(*dialog);
    m_BeingServed.pop_back();
    if (dialog && dialog->isVisible())
        dialog->reject();
}
