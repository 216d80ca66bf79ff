/*
 * Supplies the parts from which the derived dialogs build their layouts. The helpers put text keys
 * into the controls as they are, and Complete later replaces them by localised texts and measures
 * the result. A derived constructor therefore makes all its controls first and calls Complete
 * after that.
 */
#include "dialogs/classic/classic_dialog.h"

#include "dialogs/localize.h"
#include "platform/window_placement.h"

#include <QApplication>

namespace {

constexpr int Margin = 16;
constexpr int Spacing = 10;

} // namespace

CClassicDialog::CClassicDialog(const QString& captionKey) : QDialog(QApplication::activeWindow()) {
    setWindowTitle(captionKey);
}

QLabel* CClassicDialog::MakeLabel(const QString& key) {
    auto* label = new QLabel(key, this);
    // Keeps Qt from guessing the format, so a text that looks like markup is shown literally.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* CClassicDialog::MakeParagraph(const QString& key) {
    QLabel* label = MakeLabel(key);
    label->setWordWrap(true);
    return label;
}

QLineEdit* CClassicDialog::MakeEdit(const QString& name, const QString& text) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    // Lifts the default limit of QLineEdit, 32767 characters, which would cut a longer text; hence
    // it comes before setText.
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setText(text);
    return edit;
}

QPushButton* CClassicDialog::MakeButton(const QString& key, const std::function<void()>& onClick) {
    auto* button = new QPushButton(key, this);
    // The object name keeps the key after the visible text has been localised.
    button->setObjectName(key);
    connect(button, &QPushButton::clicked, this, onClick);
    return button;
}

QPushButton* CClassicDialog::MakeOkButton() {
    QPushButton* button = MakeButton("IDS_BUTTON_OK", [this] { accept(); });
    button->setDefault(true);
    return button;
}

QLayout* CClassicDialog::MakeOkCancelRow() {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, Spacing, 0, 0);
    row->addStretch();
    row->addWidget(MakeOkButton());
    row->addWidget(MakeButton("IDS_BUTTON_CANCEL", [this] { reject(); }));
    return row;
}

void CClassicDialog::Complete(QLayout* content, int widthInCharacters) {
    content->setContentsMargins(Margin, Margin, Margin, Margin);
    content->setSpacing(Spacing);
    setLayout(content);
    // Must precede the measuring below, since the localised texts decide how much room is needed.
    LocalizeWindowTexts(*this);
    if (auto* firstEdit = findChild<QLineEdit*>())
        firstEdit->selectAll(); // so that typing replaces the proposal

    // The width is given in digits: 48 with a digit 7 pixels wide asks for 336 pixels, or more if
    // the content needs it. Wrapped paragraphs make the height depend on that width.
    const int wanted = std::max(widthInCharacters * fontMetrics().horizontalAdvance('0'), minimumSizeHint().width());
    setMinimumSize(wanted, hasHeightForWidth() ? heightForWidth(wanted) : sizeHint().height());
    resize(minimumSize());
    CenterOverOwner(*this);
}
