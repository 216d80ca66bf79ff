/*
 * Gives the application its icon and, on Linux, a fixed style and palette. The icon engine puts
 * off reading the image until something asks it to paint, measure or produce a pixmap. The style
 * is Fusion with one hint changed, and the palette is built here unless the desktop is in high
 * contrast.
 */
#include "shell/look.h"

#include "platform/high_contrast.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPalette>
#include <QProxyStyle>

namespace {

// Gives Qt's message boxes and file pickers the same plain buttons as the editor's own dialogs.
class CPlainFusionStyle final : public QProxyStyle {
public:
    CPlainFusionStyle() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        // Zero means no icons on the buttons of a dialog's button box; other hints get Fusion's
        // answer.
        return hint == SH_DialogButtonBox_ButtonsHaveIcons ? 0 : QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// An icon that reads its file only when a window shows it, since many systems never ask for it.
class CIconOnDemand final : public QIconEngine {
public:
    explicit CIconOnDemand(QString path) : m_Path(std::move(path)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    // Only the path is handed on, so a copy made before the first use does not read the file
    // either.
    QIconEngine* clone() const override { return new CIconOnDemand(m_Path); }

private:
    // Each of the overrides above goes through here, so whichever is called first loads the file
    // and the later ones reuse m_Icon.
    const QIcon& Icon() {
        if (m_Icon.isNull())
            m_Icon = QIcon(m_Path);
        return m_Icon;
    }

    QString m_Path;
    QIcon m_Icon;
};

// The style's own standard palette may follow a dark desktop.
[[maybe_unused]] QPalette LightPalette() {
    // Qt derives the remaining colours from this button colour, and the lines below replace only
    // those that should differ.
    QPalette palette(QColor(0xF0, 0xF0, 0xF0));
    palette.setColor(QPalette::Highlight, QColor(0x2F, 0x72, 0xB8));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Mid, QColor(0xB8, 0xB8, 0xB8));
    palette.setColor(QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xF7));
    palette.setColor(QPalette::PlaceholderText, Qt::gray);
    // Only the Disabled group is changed; active and inactive text keeps its derived colour.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x98, 0x98, 0x98));
    return palette;
}

} // namespace

void ApplyLook() {
    QApplication::setWindowIcon(QIcon(new CIconOnDemand(":/icons/program.png")));
#ifdef Q_OS_LINUX
    // The palette is read before the style is set, because a new style can bring in its own
    // standard palette. Setting it again afterwards keeps the user's high-contrast colours, or the
    // light ones, in force.
    const QPalette palette = IsHighContrast() ? QApplication::palette() : LightPalette();
    QApplication::setStyle(new CPlainFusionStyle);
    QApplication::setPalette(palette);
#endif
}
