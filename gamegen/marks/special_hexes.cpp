/*
 * Registers one picture, a sheet whose frames are the tokens for special hexes. Tokens() describes
 * each token by place, outline, tint and sign, PaintToken draws one, and AddSpecialHexMarks binds
 * the two into one painting per frame. A frame's index is the token's position in that list, so an
 * entry inserted in the middle moves those after it to other frames.
 */
#include "marks/special_hexes.h"

#include "kit/sheet.h"

namespace {

constexpr QColor FirstSide{204, 58, 48};
constexpr QColor SecondSide{52, 112, 200};

// Both outlines are centred on the origin.
struct SToken {
    QPointF Place;
    QPainterPath Outline;
    QColor Tint;
    QPainterPath Sign;
    QColor SignTint = Colour::Sunlight;
};

void PaintToken(CCanvas& canvas, const SToken& token) {
    const QPainterPath outline = token.Outline.translated(token.Place);
    canvas.Shadow(outline.translated(3, 4));
    canvas.Stroke(outline, Ink(token.Tint), 4);
    canvas.Body(outline, token.Tint);
    canvas.Fill(token.Sign.translated(token.Place), token.SignTint);
}

// In the order of their bits.
std::vector<SToken> Tokens() {
    const QPainterPath disc = Oval({}, 19, 19);
    const QPainterPath square = Box({-18, -18, 36, 36}, 5);
    const QPainterPath shield = Polygon({{-18, -19}, {18, -19}, {18, 6}, {0, 22}, {-18, 6}});
    const QPainterPath triangle = Polygon({{0, -22}, {22, 16}, {-22, 16}});
    const QPainterPath down = Polygon({{0, 14}, {-13, -1}, {-5, -1}, {-5, -14}, {5, -14}, {5, -1}, {13, -1}});
    const QPainterPath cross = Box({-13, -4, 26, 8}) + Box({-4, -13, 8, 26});
    // Subtraction cuts the pupil out of the sign, so the token's own tint shows through the hole.
    const QPainterPath eye = Blade({-16, 0}, {16, 0}, 20) - Oval({}, 6, 6);
    const QPainterPath warning = Box({-3, -10, 6, 14}, 2) + Oval({0, 10}, 3.4, 3.4);
    // With y growing downwards a positive angle turns clockwise: 90 degrees takes the arrow's tip
    // from (0, 14) to (-14, 0). The exit at the left rim thus points left, and the one at the
    // right rim, turned by -90, points right.
    const auto turned = [&](double degrees) { return QTransform().rotate(degrees).map(down); };
    return {
        {{186, 54}, disc, Colour::Plaster, Oval({}, 13, 13) - Oval({}, 7, 7), Colour::Soot}, // neutral
        {{66, 57}, Star({}, 28, 14, 5), Colour::Gold, Star({}, 13, 6, 5)},                   // victory
        {{24, 88}, shield, FirstSide, down},                                                 // deployment
        {{232, 88}, shield, SecondSide, down},                                               // deployment
        {{25, 175}, disc, {56, 148, 72}, cross},                                             // supply
        {{231, 175}, Star({}, 23, 23, 2), {36, 150, 156}, Star({}, 16, 5, 4)},               // landing ground
        {{68, 203}, disc, {132, 72, 170}, eye},                                              // lookout
        {{186, 200}, triangle, {244, 150, 40}, warning, Colour::Soot},                       // hazard
        {{23, 133}, square, Colour::Plaster, turned(90), FirstSide},                         // exit
        {{233, 133}, square, Colour::Plaster, turned(-90), SecondSide},                      // exit
    };
}

} // namespace

void AddSpecialHexMarks(CPictureList& pictures) {
    pictures.Add("Editor/special.png", [] {
        std::vector<Painting> frames;
        // The vector of tokens lives no longer than this loop, while the frames are used after it,
        // so each painting needs its own copy of its token.
        for (const SToken& token : Tokens())
            frames.push_back(With(PaintToken, token));
        return PaintedSheet("special", frames);
    });
}
