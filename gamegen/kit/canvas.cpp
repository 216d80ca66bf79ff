/*
 * Turns paths into strokes of the house style and runs whole paintings. Most strokes end in Fill
 * or Stroke, while Shade lays down pixels computed one by one. Erase and Mask switch the
 * composition mode and set it back to SourceOver by hand, since the other strokes count on that
 * mode.
 */
#include "kit/canvas.h"

namespace {

QImage ClearImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before anything is painted.
    image.fill(Qt::transparent);
    return image;
}

} // namespace

// The painter keeps pointing at the image, which must therefore outlive the canvas.
CCanvas::CCanvas(QImage& image, CDice dice) : Dice(dice), Painter(&image) {
    Painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
}

void CCanvas::Fill(const QPainterPath& path, const QBrush& brush) {
    Painter.fillPath(path, brush);
}

void CCanvas::Erase(const QPainterPath& path) {
    Painter.setCompositionMode(QPainter::CompositionMode_Clear);
    // The colour does not matter here: in Clear mode the fill just marks which pixels to empty.
    Fill(path, Qt::black);
    Painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void CCanvas::Stroke(const QPainterPath& path, const QColor& colour, double width) {
    Painter.strokePath(path, QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void CCanvas::Line(QPointF from, QPointF to, const QColor& colour, double width) {
    Stroke(Polyline({from, to}), colour, width);
}

void CCanvas::Shape(const QPainterPath& path, const QColor& colour, double outline) {
    Fill(path, colour);
    Stroke(path, Ink(colour), outline);
}

void CCanvas::Body(const QPainterPath& path, const QColor& colour) {
    const QRectF box = path.boundingRect();
    QLinearGradient light(box.topLeft(), box.bottomRight());
    light.setStops({{0.15, Lit(colour, 0.35)}, {0.5, colour}, {0.85, Lit(colour, -0.4)}});
    Fill(path, light);
    Stroke(path, Ink(colour), 1.6);
}

void CCanvas::Limb(const QPainterPath& path, const QColor& colour, double width) {
    // The wider ink stroke leaves a rim of 1.3 on either side, and the highlight moves up and left
    // towards the light.
    Stroke(path, Ink(colour), width + 2.6);
    Stroke(path, colour, width);
    Stroke(path.translated(-width / 5, -width / 5), Lit(colour, 0.25), width / 3);
}

// Painted small and enlarged in two steps, which blurs well enough at a fraction of a filter's cost.
void CCanvas::Wash(const QPainterPath& path, const QColor& colour, double softness) {
    // Each small pixel stands for `step` pixels, so the softness must be above zero. A softness of
    // 6 around a box of 30 by 30 gives 42 / 3 + 1 = 15 small pixels a side, drawn over 45. The
    // extra pixel makes up for rounding.
    const double step = softness / 2;
    const QRectF box = path.boundingRect().adjusted(-softness, -softness, softness, softness);
    QImage small = ClearImage((box.size() / step).toSize() + QSize(1, 1));
    // The path is moved to the small image's corner first and shrunk afterwards, since Qt applies
    // the last call first.
    const QTransform shrink = QTransform::fromScale(1 / step, 1 / step).translate(-box.left(), -box.top());
    CCanvas(small, Dice).Fill(shrink.map(path), colour);
    const QImage blurred = small.scaled(small.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    Painter.drawImage(QRectF(box.topLeft(), QSizeF(small.size()) * step), blurred);
}

void CCanvas::Shadow(const QPainterPath& path) {
    Wash(path, Faded(Colour::Shadow, 0.36), 6);
}

void CCanvas::Glow(QPointF centre, double radius, const QColor& colour) {
    QRadialGradient glow(centre, radius);
    glow.setStops({{0, colour}, {0.5, Faded(colour, 0.55)}, {1, Faded(colour, 0)}});
    Fill(Oval(centre, radius, radius), glow);
}

void CCanvas::Within(const QPainterPath& path, const std::function<void()>& paint) {
    // Saving and restoring brings back the former clip, and intersecting with it lets calls nest.
    Painter.save();
    Painter.setClipPath(path, Qt::IntersectClip);
    paint();
    Painter.restore();
}

void CCanvas::Mask(const std::function<double(QPointF)>& shareAt) {
    // DestinationIn keeps the picture's own colours and scales them by the alpha laid over them,
    // so a share of 0.25 leaves a quarter of a pixel's opacity.
    Painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    Shade([&](QPointF point) { return Faded(Qt::black, shareAt(point)); });
    Painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void CCanvas::CutToHex(double bleed) {
    Mask([bleed](QPointF point) { return HexDepth(point) > -bleed ? 1 : 0; });
}

QImage Painted(const QString& name, const Painting& paint, QSize size) {
    QImage image = ClearImage(size);
    CCanvas canvas(image, CDice(name));
    paint(canvas);
    // The canvas still exists when the image is returned, so the painter has to let go of it
    // first.
    canvas.Painter.end();
    return image;
}
