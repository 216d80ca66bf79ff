/*
 * Runs a page as a modal window: DoModal loads it, checks that it can be left, fills and sizes it,
 * then waits. Button clicks arrive through OnBehaviorEvent, and OnCommand asks EndingOf whether
 * they end the window. OnOK and OnCancel set the result that DoModal returns.
 */
#include "htmlui/page_window.h"

#include "core/data_paths.h"
#include "core/log.h"
#include "core/string_table.h"
#include "platform/user_prompts.h"
#include "platform/window_placement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QVBoxLayout>

CPageWindow::CPageWindow(const SPageInfo& info) : QDialog(QApplication::activeWindow()), m_Info(info) {
    const QString caption = info.Caption;
    setWindowTitle(caption.startsWith("IDS_") ? g_StringTable.Lookup(caption) : caption);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    // Keeps the layout from forcing its own minimum on the window, so that ApplySize decides.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(m_Page);
    m_Page->AttachEventHandler(this);
}

bool CPageWindow::DoModal() {
    const bool found = m_Page->LoadPage(ResolveDataPath(EDataFolder::UI, m_Info.File));
    // Checked before the window opens, since a modal window without both buttons could trap the
    // user.
    if (!HasButtonFor(EEnding::Ok) || !HasButtonFor(EEnding::Cancel)) {
        ReportFaultyPage(found);
        return false;
    }
    OnInitPage();
    // Comes after filling, because the content affects the size, and before centring, which needs
    // the final size.
    ApplySize();
    CenterOverOwner(*this);
    const bool confirmed = exec() == Accepted;
    ReactivateOwner(*this);
    return confirmed;
}

void CPageWindow::OnInitPage() {
    BindFields(CFieldBinder(*m_Page, CFieldBinder::EDirection::Fill));
}

void CPageWindow::OnOK() {
    // Reads the fields before ending, so they are stored by the time DoModal returns.
    BindFields(CFieldBinder(*m_Page, CFieldBinder::EDirection::ReadBack));
    done(Accepted);
}

void CPageWindow::OnCommand(const CElement& button) {
    const EEnding ending = EndingOf(button);
    if (ending == EEnding::Ok)
        OnOK();
    else if (ending == EEnding::Cancel)
        OnCancel();
}

bool CPageWindow::OnBehaviorEvent(const SPageEvent& event) {
    if (event.Kind == EPageEvent::ButtonClick && event.Phase == EEventPhase::Bubbling)
        OnCommand(event.Target);
    return false;
}

QSize CPageWindow::FittingSize() const {
    // A page of 800x600 whose content needs 900x500 gets 900x600. The screen limits only what the
    // content asks for.
    return m_Info.Size.expandedTo(m_Page->minimumSizeHint().boundedTo(screen()->availableSize()));
}

bool CPageWindow::HasButtonFor(EEnding ending) const {
    return std::ranges::any_of(m_Page->Root().Select("button, input"), [&](const CElement& element) {
        const auto* button = qobject_cast<const QAbstractButton*>(element.Widget());
        // A button that is disabled or not displayed does not count, nor does an element without a
        // button widget.
        return button && button->isEnabled() && element.IsDisplayed() && EndingOf(element) == ending;
    });
}

void CPageWindow::ReportFaultyPage(bool found) {
    const QString reason =
        Format(found ? "The page '%s' lacks its OK or its Cancel button." : "Could not open the page '%s'.",
               QString("UI/") + m_Info.File);
    ShowError(parentWidget(), g_Log.Fail(reason).Reason());
}
