#include "platform/user_prompts.h"

#include "platform/window_placement.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGridLayout>
#include <QStyle>

namespace {

QWidget* OwnerOrActive(QWidget* owner) {
    return owner ? owner : QApplication::activeWindow();
}

// Window managers draw the caption in a bold face, beside the window's icon and three buttons. A box that is only as
// wide as its text would have its caption cut short.
void MakeRoomForCaption(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    QFont bold = box.font();
    bold.setBold(true);
    constexpr int TitleBarItems = 4;
    const int titleBarItem = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    const int width = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + TitleBarItems * titleBarItem;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

} // namespace

QMessageBox::StandardButton CUserPrompts::Show(QWidget* owner, const SMessage& message) {
    QMessageBox box(message.Icon, ProductName, message.Text, message.Buttons, OwnerOrActive(owner));
    box.setTextFormat(Qt::PlainText);
    MakeRoomForCaption(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString CUserPrompts::PickFile(QWidget* owner, const SFileRequest& request) {
    const bool saving = request.Use == EFileUse::Save;
    QFileDialog dialog(OwnerOrActive(owner));
#ifdef Q_OS_LINUX
    // The desktops' own pickers ask about overwriting before the default suffix is added, and so about the wrong file.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
#endif
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(request.Filters);
    dialog.setDefaultSuffix(request.DefaultSuffix);
    if (!request.Folder.isEmpty())
        dialog.setDirectory(request.Folder);
    const bool picked = dialog.exec() == QDialog::Accepted;
    ReactivateOwner(dialog);
    return picked ? dialog.selectedFiles().value(0) : QString();
}

bool CUserPrompts::OpenUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

void ShowError(QWidget* owner, const QString& text) {
    g_Prompts->Show(owner, {text, QMessageBox::Critical});
}

bool AskYesNo(QWidget* owner, const QString& text, QMessageBox::Icon icon) {
    return g_Prompts->Show(owner, {text, icon, QMessageBox::Yes | QMessageBox::No}) == QMessageBox::Yes;
}

bool OpenWithItsProgram(const QString& path) {
    return g_Prompts->OpenUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}
