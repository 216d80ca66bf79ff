#include "shell/status_bar.h"

namespace {

// A part grows to fit a text and never shrinks, so that its neighbours keep still while the pointer moves.
void SetAndFit(QLabel& part, const QString& text) {
    part.setText(text);
    part.setMinimumWidth(std::max(part.minimumWidth(), part.sizeHint().width()));
}

} // namespace

void CStatusBar::SetTexts(const QString& position, const QString& lineOfSight, const QString& unit) {
    SetAndFit(*m_Position, position);
    SetAndFit(*m_LineOfSight, lineOfSight);
    m_Unit->setText(unit);
}

QLabel* CStatusBar::AddPart(int widthInCharacters) {
    const bool takesRest = widthInCharacters == 0;
    auto* part = new QLabel(this);
    part->setTextFormat(Qt::PlainText);
    part->setIndent(fontMetrics().averageCharWidth());
    part->setMinimumWidth(widthInCharacters * fontMetrics().averageCharWidth());
    if (takesRest)
        part->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred); // a long text must not widen the frame
    addWidget(part, takesRest ? 1 : 0);
    return part;
}
