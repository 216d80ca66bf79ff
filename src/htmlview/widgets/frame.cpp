/*
 * Paints an element's look behind its child widgets. SetLook() keeps a copy of the style, loads
 * the pictures that changed and schedules a repaint, so painting itself loads nothing. The border
 * widths become the contents margins, which keep both the child layout and the images inside the
 * border.
 */
#include "htmlview/widgets/frame.h"

#include "htmlview/host_link.h"

#include <QPainter>

void CFrame::SPicture::Update(const SImageLayer& layer, CHostLink& host) {
    if (layer.Image == Url && layer.IsMirrored == IsMirrored)
        return;
    // The address is recorded even if the data turns out to be no image. The pixmap is then null,
    // is skipped when painting, and is not requested again until the layer changes.
    Url = layer.Image;
    IsMirrored = layer.IsMirrored;
    Pixmap = QPixmap::fromImage(QImage::fromData(host.Load(Url)).mirrored(IsMirrored, /*vertically=*/false));
}

void CFrame::SetLook(const SStyle& style, CHostLink& host) {
    m_Style = style;
    m_Background.Update(style.BackgroundLayer, host);
    m_Foreground.Update(style.ForegroundLayer, host);
    setContentsMargins(ToMargins(style.BorderWidth));
    update();
}

void CFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, m_Style.BorderRadius > 0);
    if (m_Style.Background.isValid()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_Style.Background);
        painter.drawRoundedRect(rect(), m_Style.BorderRadius, m_Style.BorderRadius);
    }
    PaintBorder(painter);
    // The clip comes after the background and the border, which cover the whole widget, and keeps
    // the images from painting over the border.
    painter.setClipRect(contentsRect());
    PaintLayer(painter, m_Style.BackgroundLayer, m_Background.Pixmap);
    PaintLayer(painter, m_Style.ForegroundLayer, m_Foreground.Pixmap);
}

void CFrame::PaintLayer(QPainter& painter, const SImageLayer& layer, const QPixmap& pixmap) const {
    if (pixmap.isNull())
        return;
    const QRect area = contentsRect();
    // Percentages refer to the room the picture leaves, as in CSS: with an area of 200 and a
    // picture of 50, 50% is an offset of 75. A picture larger than the area makes the room
    // negative, so 50% still centres it.
    const QSize spare = area.size() - pixmap.size();
    const QPoint offset(layer.Left.Of(spare.width()).value_or(0), layer.Top.Of(spare.height()).value_or(0));
    if (layer.Repeats)
        painter.drawTiledPixmap(area, pixmap, -offset);
    else
        painter.drawPixmap(area.topLeft() + offset, pixmap);
}

QColor CFrame::BorderColor(int side) const {
    // A side without a colour takes the text colour, which CPresenter::Palette() puts into
    // WindowText.
    return m_Style.BorderColor[side].isValid() ? m_Style.BorderColor[side] : palette().color(QPalette::WindowText);
}

void CFrame::PaintBorder(QPainter& painter) const {
    const Sides<int>& widths = m_Style.BorderWidth;
    // A rounded border is one stroke, so the width and colour of the top stand for all four sides.
    // If any side has no width, straight edges are drawn instead.
    if (m_Style.BorderRadius > 0 && std::ranges::min(widths) > 0) {
        // A pen is centred on its path, so a 4 pixel border is drawn 2 pixels further in to stay
        // within the widget.
        const double half = widths[TopSide] / 2.0;
        painter.setPen(QPen(BorderColor(TopSide), widths[TopSide]));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), m_Style.BorderRadius,
                                m_Style.BorderRadius);
        return;
    }
    // The order must match the side constants, which index this array. Edges overlap at the
    // corners, where the later side wins.
    const Sides<QRect> edges = {
        QRect(0, 0, width(), widths[TopSide]), QRect(width() - widths[RightSide], 0, widths[RightSide], height()),
        QRect(0, height() - widths[BottomSide], width(), widths[BottomSide]), QRect(0, 0, widths[LeftSide], height())};
    for (int side = TopSide; side <= LeftSide; ++side)
        if (widths[side] > 0)
            painter.fillRect(edges[side], BorderColor(side));
}
