#include "shell/look.h"

#include "platform/high_contrast.h"

#include <QApplication>
#include <QIcon>
#include <QPalette>
#include <QProxyStyle>

namespace {

// Gives Qt's message boxes and file pickers the same plain buttons as the editor's own dialogs.
class CPlainFusionStyle final : public QProxyStyle {
public:
    CPlainFusionStyle() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons ? 0 : QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// The style's own standard palette may follow a dark desktop.
[[maybe_unused]] QPalette LightPalette() {
    QPalette palette(QColor(0xF0, 0xF0, 0xF0));
    palette.setColor(QPalette::Highlight, QColor(0x2F, 0x72, 0xB8));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Mid, QColor(0xB8, 0xB8, 0xB8));
    palette.setColor(QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xF7));
    palette.setColor(QPalette::PlaceholderText, Qt::gray);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x98, 0x98, 0x98));
    return palette;
}

} // namespace

void ApplyLook() {
    QApplication::setWindowIcon(QIcon(":/icons/program.png"));
#ifdef Q_OS_LINUX
    const QPalette palette = IsHighContrast() ? QApplication::palette() : LightPalette();
    QApplication::setStyle(new CPlainFusionStyle);
    QApplication::setPalette(palette);
#endif
}
