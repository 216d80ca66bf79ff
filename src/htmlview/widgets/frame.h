// CFrame: a widget that paints an element's background, border and images.
#pragma once

#include "htmlview/css/style.h"

#include <QPixmap>
#include <QWidget>

class CHostLink;

class CFrame : public QWidget {
public:
    using QWidget::QWidget;

    void SetLook(const SStyle& style, CHostLink& host);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The picture of a layer, loaded again only when it is another.
    struct SPicture {
        QUrl Url;
        bool IsMirrored = false;
        QPixmap Pixmap;

        void Update(const SImageLayer& layer, CHostLink& host);
    };

    void PaintLayer(QPainter& painter, const SImageLayer& layer, const QPixmap& pixmap) const;
    void PaintBorder(QPainter& painter) const;
    QColor BorderColor(int side) const;

    SStyle m_Style;
    SPicture m_Background;
    SPicture m_Foreground;
};
