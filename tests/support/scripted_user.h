// CScriptedUser: while it lives, it answers message boxes, file pickers and modal dialogs in the user's place.
#pragma once

#include "platform/user_prompts.h"

#include <QTimer>

#include <deque>

// A question without an answer, and an answer that is never asked for, fail the test.
class CScriptedUser final : public CUserPrompts {
public:
    using DialogStep = std::function<void(QDialog&)>;

    CScriptedUser();
    ~CScriptedUser() override;

    // A box with nothing but OK needs no answer.
    void WillAnswer(QMessageBox::StandardButton answer) { m_Answers.push_back(answer); }

    // An empty path cancels.
    void WillPick(const QString& path) { m_Paths.push_back(path); }

    // Works the next modal dialog, which is cancelled if the step leaves it open.
    void WillUseDialog(DialogStep step) { m_Steps.push_back(std::move(step)); }

    // Types into the next dialog's edits, in their order, and presses Enter.
    void WillEnter(const QStringList& texts);

    QStringList Messages;
    QWidgetList MessageOwners; // those given, or null
    std::vector<SFileRequest> FileRequests;
    QList<QUrl> Opened;
    bool HasPrograms = true; // whether opening something works

private:
    QMessageBox::StandardButton Show(QWidget* owner, const SMessage& message) override;
    QString PickFile(QWidget* owner, const SFileRequest& request) override;
    bool OpenUrl(const QUrl& url) override;
    void ServeDialog();

    CUserPrompts* m_Previous = std::exchange(g_Prompts, this);
    std::deque<QMessageBox::StandardButton> m_Answers;
    std::deque<QString> m_Paths;
    std::deque<DialogStep> m_Steps;
    QList<QDialog*> m_BeingServed;
    QTimer m_DialogWatch;
};
