#include "dialogs/classic/about_dialog.h"

namespace {

constexpr int IconSide = 64;

} // namespace

CAboutDialog::CAboutDialog() : CClassicDialog("IDS_CAPTION_ABOUT") {
    auto* grid = new QGridLayout;
    grid->addWidget(MakeIcon(), 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(MakeHeading(), 0, 1);
    grid->addWidget(MakeParagraph("IDS_ABOUT_EDITOR_COPYRIGHT"), 1, 1, Qt::AlignTop);
    grid->addWidget(MakeOkButton(), 2, 1, Qt::AlignRight);
    // Spare width goes to the text column, so the icon column stays as narrow as its picture.
    grid->setColumnStretch(1, 1);
    Complete(grid, 64);
}

QLabel* CAboutDialog::MakeIcon() {
    auto* icon = new QLabel(this);
    icon->setPixmap(windowIcon().pixmap(IconSide));
    return icon;
}

QLabel* CAboutDialog::MakeHeading() {
    QLabel* heading = MakeLabel("IDS_ABOUT_EDITOR");
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    return heading;
}
