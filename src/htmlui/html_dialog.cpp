/*
 * Ends a modal page window by key, close request or page button, and passes page events to
 * handlers that derived dialogs override. A key counts only if both its press and its release
 * reach the dialog. One flag, shared by all dialogs, turns these keys off while an input dialog is
 * open.
 */
#include "htmlui/html_dialog.h"

#include "platform/user_prompts.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

namespace {

bool inputDialogIsOpen = false;

} // namespace

CTkHTMLDialog::CTkHTMLDialog(const SPageInfo& info) : CPageWindow(info) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void CTkHTMLDialog::OnHyperlinkClick(const CElement& link) {
    if (const auto address = link.Attribute("href"))
        g_Prompts->OpenUrl(link.CombineUrl(*address));
}

bool CTkHTMLDialog::OnBehaviorEvent(const SPageEvent& event) {
    // Links are handled on the way down and reported as handled; other sinking events are left
    // alone, so the switch below sees only later phases.
    if (event.Phase == EEventPhase::Sinking) {
        if (event.Kind == EPageEvent::HyperlinkClick)
            OnHyperlinkClick(event.Target);
        return event.Kind == EPageEvent::HyperlinkClick;
    }
    switch (event.Kind) {
    case EPageEvent::ButtonStateChanged:
        OnButtonStateChanged(event.Target);
        return false;
    case EPageEvent::SelectionChanged:
        OnSelectionChanged(event.Source);
        return false;
    case EPageEvent::ElementExpanded:
        OnElementExpanded(event.Target);
        return true;
    default:
        return CPageWindow::OnBehaviorEvent(event);
    }
}

CPageWindow::EEnding CTkHTMLDialog::EndingOf(const CElement& button) const {
    if (button.Id() == "cmd_ok")
        return EEnding::Ok;
    return button.Id() == "cmd_cancel" ? EEnding::Cancel : EEnding::None;
}

// Window managers give dialogs a close box whatever they are asked for; it cancels, as Escape does.
void CTkHTMLDialog::closeEvent(QCloseEvent* event) {
    // Refusing the event leaves the ending to OnCancel, so an override of it also governs the
    // close box.
    event->ignore();
    OnCancel();
}

// Noting the press keeps the release of the key that opened the dialog from ending it.
void CTkHTMLDialog::keyPressEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat())
        m_PressedKey = event->key();
}

void CTkHTMLDialog::keyReleaseEvent(QKeyEvent* event) {
    // The exchange clears the noted key, so one press ends the dialog at most once. Pressing Shift
    // while Enter is held replaces the note, and the later release of Enter then does nothing.
    if (event->isAutoRepeat() || inputDialogIsOpen || std::exchange(m_PressedKey, 0) != event->key())
        return;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        OnOK();
    else if (event->key() == Qt::Key_Escape)
        OnCancel();
}

bool CTkHTMLInputDialog::DoModal() {
    // Restores the former value rather than false, so closing a nested input dialog leaves the
    // outer one's flag set.
    const QScopedValueRollback open(inputDialogIsOpen, true);
    return CTkHTMLDialog::DoModal();
}
