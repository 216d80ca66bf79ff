// CCanvas: one picture being painted, with the strokes of the house style and the dice for its chances.
#pragma once

#include "kit/colours.h"
#include "kit/dice.h"
#include "kit/hex.h"
#include "kit/shapes.h"

#include <QImage>
#include <QPainter>

#include <functional>

// Where a shadow falls for each pixel of height.
constexpr QPointF ShadowFall{0.55, 0.22};

class CCanvas {
public:
    CCanvas(QImage& image, CDice dice);

    void Fill(const QPainterPath& path, const QBrush& brush);
    void Erase(const QPainterPath& path);
    void Stroke(const QPainterPath& path, const QColor& colour, double width);
    void Line(QPointF from, QPointF to, const QColor& colour, double width);
    // A flat face with an outline in its own dark tint.
    void Shape(const QPainterPath& path, const QColor& colour, double outline = 1.6);
    // An outlined body, lit on its upper left.
    void Body(const QPainterPath& path, const QColor& colour);
    // An outlined stroke: a trunk, a pipe, a barrel.
    void Limb(const QPainterPath& path, const QColor& colour, double width);
    // A fill whose rim fades over about `softness` pixels.
    void Wash(const QPainterPath& path, const QColor& colour, double softness);
    void Shadow(const QPainterPath& path);
    void Glow(QPointF centre, double radius, const QColor& colour);
    // Lays the colour of every pixel's centre over the picture.
    void Shade(const auto& colourAt) { Painter.drawImage(Bounds().topLeft(), Pixels(colourAt)); }
    // Runs `paint` with everything outside the path masked off.
    void Within(const QPainterPath& path, const std::function<void()>& paint);
    // Keeps of each pixel the share, from 0 to 1, that is given for its centre.
    void Mask(const std::function<double(QPointF)>& shareAt);
    // Clears all that lies more than `bleed` pixels outside the hex, with a hard edge.
    void CutToHex(double bleed);

    // The whole picture, in the coordinates of the strokes.
    QRectF Bounds() const { return Painter.transform().inverted().mapRect(QRectF(Painter.viewport())); }

    CDice Dice;
    QPainter Painter;

private:
    QImage Pixels(const auto& colourAt) const;
};

QImage CCanvas::Pixels(const auto& colourAt) const {
    QImage image(Painter.viewport().size(), QImage::Format_ARGB32);
    const QPointF origin = Bounds().topLeft();
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = colourAt(origin + QPointF(x + 0.5, y + 0.5)).rgba();
    }
    return image;
}

using Painting = std::function<void(CCanvas&)>;

// A painting routine with its settings filled in.
Painting With(auto paint, auto... settings) {
    return [=](CCanvas& canvas) { paint(canvas, settings...); };
}

// A picture painted on a clear ground, with dice seeded by its name.
QImage Painted(const QString& name, const Painting& paint, QSize size = {HexSize, HexSize});
