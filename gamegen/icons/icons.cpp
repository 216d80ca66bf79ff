/*
 * Paints the program icon and the toolbar icons and registers them under their file names. Toolbar
 * painters work on a grid of 16 by 15 units, and ToolbarIcon enlarges that grid through the
 * painter, so the double size is drawn anew rather than stretched. A new toolbar icon needs a
 * painter and an entry in the table. The program icon borrows the grass and the volcano of the
 * game's own tiles.
 */
#include "icons/icons.h"

#include "ground/ground.h"
#include "props/landforms.h"

namespace {

// Outlines one pixel wide run through pixel centres, which keeps them crisp.
constexpr QSize ToolbarIconSize{16, 15};
constexpr QColor Paper{252, 250, 244};
constexpr QColor Blue{66, 126, 196};

void PaintNew(CCanvas& canvas) {
    canvas.Shape(Polygon({{2.5, 0.5}, {9.5, 0.5}, {13.5, 4.5}, {13.5, 14.5}, {2.5, 14.5}}), Paper, 1);
    // The folded corner fills the notch cut from the sheet and shares its slanted edge.
    canvas.Shape(Polygon({{9.5, 0.5}, {13.5, 4.5}, {9.5, 4.5}}), Colour::Plaster, 1);
    canvas.Fill(Polygon({{8, 6}, {11, 7.7}, {11, 11.3}, {8, 13}, {5, 11.3}, {5, 7.7}}), Colour::Grass);
}

void PaintOpen(CCanvas& canvas) {
    canvas.Shape(Polygon({{0.5, 1.5}, {5, 1.5}, {6.5, 3.5}, {13.5, 3.5}, {13.5, 13.5}, {0.5, 13.5}}), {214, 154, 52},
                 1);
    // The slanted front goes over the back panel and hides its lower part, so the folder looks
    // open.
    canvas.Shape(Polygon({{3, 6.5}, {15.5, 6.5}, {13.5, 13.5}, {0.5, 13.5}}), Lit(Colour::Gold, 0.2), 1);
}

void PaintSave(CCanvas& canvas) {
    canvas.Shape(Polygon({{1.5, 0.5}, {12, 0.5}, {14.5, 3}, {14.5, 14.5}, {1.5, 14.5}}), Blue, 1);
    // Fills without an outline sit on whole coordinates, so they cover whole pixels at both
    // scales.
    canvas.Fill(Box({4, 1, 7, 4}), Paper);
    canvas.Fill(Box({8, 1, 2, 3}), Ink(Blue));
    canvas.Fill(Box({4, 8, 8, 6}), Paper);
    for (const double y : {10, 12})
        canvas.Fill(Box({5, y, 6, 1}), Colour::Concrete);
}

void PaintBorders(CCanvas& canvas) {
    const QPainterPath cell = Polygon({{0, -4}, {3.5, -2}, {3.5, 2}, {0, 4}, {-3.5, 2}, {-3.5, -2}});
    canvas.Shape(cell.translated(4, 4.5), Lit(Colour::Grass, 0.3), 1);
    canvas.Shape(cell.translated(11, 4.5), Lit(Colour::Sand, 0.3), 1);
    // The upper cells share the side at x = 7.5. This one stands at 8 instead of midway between
    // them at 7.5, which keeps its sides on pixel centres at 4.5 and 11.5.
    canvas.Shape(cell.translated(8, 10.5), Lit(Colour::Shallows, 0.3), 1);
}

void PaintBoundaries(CCanvas& canvas) {
    canvas.Shape(Box({0.5, 0.5, 15, 14}), Colour::Concrete, 1);
    canvas.Fill(Box({3, 3, 10, 9}), QColor(200, 52, 40));
    // The green lies one unit inside the red on all sides, which leaves a thin red frame.
    canvas.Fill(Box({4, 4, 8, 7}), Lit(Colour::Grass, 0.4));
}

void PaintTransports(CCanvas& canvas) {
    canvas.Shape(Polygon({{9.5, 4.5}, {13, 4.5}, {15.5, 8}, {15.5, 11.5}, {9.5, 11.5}}), Colour::Grass, 1);
    canvas.Shape(Box({0.5, 2.5, 9, 9}), Colour::Sand, 1);
    canvas.Fill(Polygon({{11, 6}, {12.8, 6}, {14, 8}, {11, 8}}), Paper);
    // Wheels come last to cover the lower edge of the body. They reach down to 14.5, just inside
    // the grid's height of 15.
    for (const double x : {4, 12}) {
        canvas.Fill(Oval({x, 12}, 2.5, 2.5), Colour::Soot);
        canvas.Fill(Oval({x, 12}, 1, 1), Paper);
    }
}

void PaintFilter(CCanvas& canvas) {
    canvas.Shape(Polygon({{1.5, 2.5}, {14.5, 2.5}, {9.5, 8}, {9.5, 14.3}, {6.5, 12.3}, {6.5, 8}}), Lit(Blue, 0.3), 1);
    canvas.Shape(Box({1.5, 0.5, 13, 2}), Paper, 1);
}

void PaintAbout(CCanvas& canvas) {
    canvas.Shape(Oval({8, 7.5}, 7, 7), Blue, 1);
    for (const QRectF part : {QRectF(7, 3, 2, 2), QRectF(6, 6, 3, 1), QRectF(7, 6, 2, 6), QRectF(6, 11, 4, 1)})
        canvas.Fill(Box(part), Paper);
}

void PaintProgram(CCanvas& canvas) {
    // Points are scaled first and then moved: x becomes 0.89 * x + 14. That narrows the badge and
    // leaves its middle in place, as 128 lands on 127.92.
    const QPainterPath badge = QTransform().translate(14, 0).scale(0.89, 1).map(Polygon(HexCorners(0.93)));
    canvas.Within(badge, [&] {
        // The grass covers the whole canvas, the sky then hides its top 140 rows, and the volcano
        // overlaps both.
        PaintGrass(canvas);
        canvas.Fill(Box({0, 0, HexSize, 140}), Lit(Colour::Shallows, 0.3));
        DrawVolcano(canvas, {128, 168}, 104, 96, Lit(Colour::Basalt, 0.1));
    });
    // The rims are stroked outside the clip, which would have cut off their outer halves. The gold
    // leaves 4.5 pixels of dark on either side.
    canvas.Stroke(badge, Colour::Soot, 16);
    canvas.Stroke(badge, Colour::Gold, 7);
}

constexpr std::pair<const char*, void (*)(CCanvas&)> ToolbarIcons[] = {
    {"new", PaintNew},
    {"open", PaintOpen},
    {"save", PaintSave},
    {"borders", PaintBorders},
    {"boundaries", PaintBoundaries},
    {"transports", PaintTransports},
    {"filter", PaintFilter},
    {"about", PaintAbout},
};

DrawPicture ToolbarIcon(const Painting& paint, int scale) {
    const auto enlarged = [=](CCanvas& canvas) {
        // Scaling widens the outlines too: at double size a one-unit line becomes two whole
        // pixels.
        canvas.Painter.scale(scale, scale);
        paint(canvas);
    };
    // All toolbar icons can share this name, because it just seeds the dice and none of their
    // painters rolls them.
    return [=] { return Painted("icon", enlarged, ToolbarIconSize * scale); };
}

} // namespace

void AddIcons(CPictureList& pictures) {
    pictures.Add("program.png", [] { return Painted("program", PaintProgram); });
    for (const auto& [name, paint] : ToolbarIcons) {
        pictures.Add(QString(name) + ".png", ToolbarIcon(paint, 1));
        pictures.Add(QString(name) + "@2x.png", ToolbarIcon(paint, 2));
    }
}
