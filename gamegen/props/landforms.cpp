/*
 * Paints rocks, mountains, cliffs, hills, craters and other relief. Two approaches are used: most
 * shapes are polygons with a shade for each face, while the crater computes light from a height
 * function. Many outlines are built from two lines that run the same way, the second reversed so
 * that together they form a ring. Irregularity comes from canvas.Dice, whose draws are taken in
 * sequence, so adding or moving one changes the shapes drawn after it.
 */
#include "props/landforms.h"

#include "kit/solid.h"

namespace {

// The gradient is vertical and holds its end colours beyond both ends. Passing a fromY below toY
// in the picture makes the colour fade upwards, as DrawFlanks does.
QBrush Fading(const QColor& colour, double fromY, double toY) {
    QLinearGradient gradient(0, fromY, 0, toY);
    gradient.setStops({{0, colour}, {1, Faded(colour, 0)}});
    return gradient;
}

QPolygonF Reversed(QPolygonF line) {
    std::reverse(line.begin(), line.end());
    return line;
}

// A ragged line down from the summit, steep at first.
QPolygonF Ridge(CDice& dice, QPointF summit, QPointF foot) {
    // The knee takes x at 0.42 of the way but y at 0.52, so the upper part is the steeper: from
    // (0, 0) to (100, 100) it lies at (42, 52). The second pass roughens the pieces that the first
    // one made.
    const QPointF knee(Along(summit, foot, 0.42).x(), Along(summit, foot, 0.52).y());
    return Jagged(dice, Jagged(dice, {summit, knee, foot}, 0.11), 0.13);
}

// Flanks that fan out from a summit, which has the half width `mouth`. Returns their outline.
QPainterPath DrawFlanks(CCanvas& canvas, QPointF foot, double radius, double height, double mouth,
                        const QColor& colour) {
    // One light for each face between neighbouring ridges, so six faces need seven ridges. The
    // fixed ridge numbers 2, 3 and 5 further down rely on this count.
    constexpr std::array lights{0.3, 0.04, 0.2, -0.4, -0.22, -0.48};
    std::vector<QPolygonF> ridges;
    for (size_t i = 0; i <= lights.size(); ++i) {
        // Ridges run over half a turn, from 0.5 down to 0. With a mouth of 0 they all start from
        // the same summit point.
        const double turn = 0.5 - 0.5 * i / lights.size();
        ridges.push_back(Ridge(canvas.Dice, OnEllipse(foot - QPointF(0, height), mouth, mouth * 0.4, turn),
                               OnEllipse(foot, radius, radius * canvas.Dice.Between(0.3, 0.44), turn)));
    }
    // The outline goes down the first ridge, along the feet of all ridges and back up the last
    // one.
    QPolygonF outline = ridges.front();
    for (const QPolygonF& ridge : ridges)
        outline << ridge.last();
    outline += Reversed(ridges.back());

    canvas.Shadow(Oval(foot + QPointF(radius * 0.1, radius * 0.1), radius * 0.98, radius * 0.4));
    canvas.Fill(Polygon(outline), colour);
    for (size_t i = 0; i < lights.size(); ++i)
        canvas.Fill(Polygon(ridges[i] + Reversed(ridges[i + 1])), Lit(colour, lights[i]));
    // Earth colour is strongest at the base and fades upwards, which ties the flanks to the
    // ground.
    canvas.Fill(Polygon(outline), Fading(Faded(Colour::Earth, 0.5), foot.y() + radius * 0.4, foot.y() - height * 0.4));
    canvas.Stroke(Polyline(ridges[3]), Faded(Ink(colour), 0.6), 1.3);
    canvas.Stroke(Polygon(outline), Faded(Ink(colour), 0.4), 1.4);
    for (const QPolygonF& edge : {ridges.front(), ridges.back()})
        canvas.Stroke(Polyline(edge), Ink(colour), 2.2);
    for (const int ridge : {2, 5})
        DrawRubble(canvas, ridges[ridge].last(), radius * 0.16, qRound(radius / 36), colour);
    return Polygon(outline);
}

void DrawLavaFlow(CCanvas& canvas, QPointF from, QPointF to) {
    const QPolygonF course = Ridge(canvas.Dice, from, to);
    // Each colour runs the whole course before the next begins, or the wide glow of one segment
    // would cover the bright core of its neighbour.
    for (const auto& [colour, width] :
         {std::pair{Faded(Colour::Ember, 0.25), 15.0}, {Colour::Ember, 8.0}, {Colour::Gold, 3.0}})
        for (qsizetype i = 1; i < course.size(); ++i)
            canvas.Line(course[i - 1], course[i], colour, width * (1 - 0.09 * i));
}

// Light and shade as a height field catches them.
void ShadeRelief(CCanvas& canvas, const std::function<double(QPointF)>& heightAt) {
    canvas.Shade([&](QPointF point) {
        // Compares the heights at two points one unit apart, across the picture from upper left to
        // lower right. Ground that rises along that line faces the upper left and is lit; ground
        // that falls is shaded. The strength grows with the slope and stops at 0.6.
        const double light = heightAt(point + QPointF(0.4, 0.3)) - heightAt(point - QPointF(0.4, 0.3));
        return Faded(light > 0 ? Colour::Sunlight : Colour::Shadow, std::min(0.6, std::abs(light) * 0.55));
    });
}

} // namespace

void DrawRock(CCanvas& canvas, QPointF foot, double radius, double height, const QColor& colour) {
    SSolid rock{Lump(canvas.Dice, foot, radius, radius * 0.62, 7, 0.14), {}, height};
    const QPointF summit = foot + QPointF(canvas.Dice.Between(-0.25, 0.15) * radius, -height);
    const double tilt = canvas.Dice.Between(-0.2, 0.45);
    // Each corner of the base gets one corner of the top, in the same order, which the cracks
    // below rely on to pair them. A positive tilt lowers the right side: with 0.3, a corner 10 to
    // the right drops by 3.
    for (const QPointF corner : rock.Base) {
        const QPointF spoke = (corner - foot) * canvas.Dice.Between(0.48, 0.68);
        rock.Top << summit + spoke + QPointF(0, spoke.x() * tilt);
    }
    Stand(canvas, rock, Lit(colour, canvas.Dice.Between(-0.06, 0.1)));
    // Cracks are for big rocks; the stones of DrawRubble, at most 6.5 in radius, go without.
    if (radius > 20)
        for (const int corner : {1, 2, 3})
            canvas.Stroke(
                Polyline(Ridge(canvas.Dice, rock.Top[corner], Along(rock.Top[corner], rock.Base[corner], 0.7))),
                Faded(Ink(colour), 0.5), 1.3);
}

void DrawRubble(CCanvas& canvas, QPointF centre, double spread, int count, const QColor& colour) {
    for (int i = 0; i < count; ++i) {
        const double size = canvas.Dice.Between(3, 6.5);
        // Rows advance down the picture, so nearer stones cover farther ones. With a spread of 30
        // and 3 stones the offsets are -6, 0 and 6. A count of 0 draws nothing.
        const QPointF place(canvas.Dice.Between(-spread, spread), spread * 0.6 * ((i + 0.5) / count - 0.5));
        DrawRock(canvas, centre + place, size, size * 0.7, colour);
    }
}

void DrawPatch(CCanvas& canvas, QPointF centre, double radius, const QColor& colour) {
    // Three smaller and smaller layers overlap, so the patch is thin at its ragged edge and dense
    // inside: an opaque colour builds up from 0.46 to about 0.84.
    for (const double reach : {1.02, 0.92, 0.8})
        canvas.Wash(Rounded(Lump(canvas.Dice, centre, radius * reach, radius * reach * 0.9, 22, 0.14)),
                    Faded(colour, 0.46), 8);
}

void DrawMountain(CCanvas& canvas, QPointF foot, double radius, double height, const QColor& colour) {
    const QPainterPath outline = DrawFlanks(canvas, foot, radius, height, 0, colour);
    const QPointF summit = foot - QPointF(0, height);
    // Light falls from the summit and is gone halfway down; filling the outline returned by
    // DrawFlanks keeps it within the mountain.
    canvas.Fill(outline, Fading(Faded(Colour::Sunlight, 0.4), summit.y(), summit.y() + height * 0.5));
}

void DrawVolcano(CCanvas& canvas, QPointF foot, double radius, double height, const QColor& colour) {
    const QPointF summit = foot - QPointF(0, height);
    const double mouth = radius * 0.28;
    DrawFlanks(canvas, foot, radius, height, mouth, colour);
    canvas.Shape(Polygon(Lump(canvas.Dice, summit, mouth + 1, mouth * 0.46, 13, 0.07)), Lit(colour, -0.3), 2);
    // The x of each reach sets both ends of a flow, so the lava leaves the mouth on the side where
    // it runs down.
    for (const QPointF reach : {QPointF(-0.42, -0.2), QPointF(0.02, 0.22), QPointF(0.4, -0.3)})
        DrawLavaFlow(canvas, summit + QPointF(reach.x() * mouth, mouth * 0.3), foot + reach * radius);
    canvas.Fill(Oval(summit + QPointF(0, 2), mouth * 0.78, mouth * 0.3), Colour::Ember);
    canvas.Fill(Oval(summit + QPointF(0, 3), mouth * 0.5, mouth * 0.17), Colour::Gold);
    canvas.Glow(summit, mouth * 1.4, Faded(Colour::Ember, 0.4));
}

void DrawCliff(CCanvas& canvas, const QPolygonF& brink, double height, const QColor& colour) {
    QPolygonF foot;
    for (qsizetype i = 0; i < brink.size(); ++i) {
        // The cliff tapers off at its ends: the first and last points drop by 0.12 of the height,
        // those at least four points in by 0.86 to 1.02. A brink needs 9 points or more for its
        // middle to reach the full drop.
        const double drop = 0.12 + Ramp(0, 4, std::min(i, brink.size() - 1 - i)) * canvas.Dice.Between(0.74, 0.9);
        foot << brink[i] + QPointF((brink[i].x() - brink.boundingRect().center().x()) * 0.03, height * drop);
    }
    // There is one foot point for each brink point, in the same order, so equal indices mark the
    // upper and lower corners of a strip.
    const QPainterPath face = Polygon(brink + Reversed(foot));
    canvas.Wash(Polygon(brink + QPolygonF{brink.boundingRect().center() - QPointF(0, 62)}),
                Faded(Colour::Sunlight, 0.26), 18);
    canvas.Shadow(face.translated(3, 14));
    canvas.Fill(face, colour);
    for (qsizetype i = 1; i < brink.size(); ++i) {
        // Each strip is shaded by the direction it faces, so a bend in the brink shows as a change
        // of light.
        const QColor lit = Lit(colour, FaceLight(brink[i], brink[i - 1]) * 1.3 + 0.08);
        canvas.Fill(Polygon({brink[i - 1], brink[i], foot[i], foot[i - 1]}), lit);
        const double ledge = canvas.Dice.Between(0.25, 0.7);
        canvas.Line(Along(brink[i - 1], foot[i - 1], ledge), Along(brink[i], foot[i], ledge), Lit(lit, -0.3), 1.5);
        canvas.Stroke(Polyline(Jagged(canvas.Dice, {brink[i], foot[i]}, 0.04)), Faded(Ink(colour), 0.5), 1.3);
    }
    canvas.Stroke(face, Ink(colour), 2);
    canvas.Stroke(Polyline(brink).translated(0, -2.4), Lit(colour, 0.6), 2.6);
}

void DrawHill(CCanvas& canvas, QPointF foot, double radius, double height) {
    // Coordinates of the hill: x in radii from the middle, z in heights above the foot, with
    // negative z in front of it.
    const auto at = [&](double x, double z) { return foot + QPointF(x * radius, -z * height); };
    const double top = canvas.Dice.Between(-0.15, 0.1);
    QPainterPath crest(at(-1, 0));
    crest.cubicTo(at(-0.62, 0.2), at(top - 0.45, 1), at(top, 1));
    QPainterPath lee(at(top, 1));
    lee.cubicTo(at(top + 0.45, 1), at(0.62, 0.2), at(1, 0));
    // The lee side must join the crest here, while it is still just the line from the top to the
    // right foot. The next two curves turn it into a closed area of shade.
    crest.connectPath(lee);
    lee.quadTo(at(0.6, -0.4), at(-0.2, -0.4));
    lee.cubicTo(at(0.4, 0), at(top + 0.35, 0.7), at(top, 1));
    QPainterPath body = crest;
    body.quadTo(at(0, -0.8), at(-1, 0));

    // The fills below are partly transparent, so whatever was painted behind the hill is erased
    // first, or it would show through.
    canvas.Erase(body);
    canvas.Fill(body, Fading(Faded(Lit(Colour::Sand, 0.55), 0.7), at(0, 1).y(), at(0, -0.35).y()));
    canvas.Fill(lee, Fading(Faded(Ink(Colour::Earth), 0.6), at(0, 0.7).y(), at(0, -0.5).y()));
    canvas.Stroke(crest, Faded(Ink(Colour::Earth), 0.85), 2.2);
    for (const double x : {-0.5, -0.3, -0.1})
        canvas.Stroke(Curve(at(x * 0.6 + top, 0.7 + x * 0.4), at(x * 0.8 + top, 0.4), at(x * 1.1 + top, 0.22)),
                      Faded(Colour::Wood, 0.35), 1.5);
}

void DrawCrater(CCanvas& canvas, QPointF centre, double radius, const QColor& soil) {
    const double phase = canvas.Dice.Between(0, 6);
    canvas.Wash(Oval(centre, radius * 1.2, radius), Faded(soil, 0.5), radius / 4);
    canvas.Glow(centre, radius * 0.85, Faded(Colour::Soot, 0.75));
    ShadeRelief(canvas, [&](QPointF point) {
        // Dividing y by 0.82 turns the flattened crater into a circle, so that reach is 1 along
        // its rim.
        const QPointF offset((point - centre).x(), (point - centre).y() / 0.82);
        const double reach = Length(offset) / radius;
        if (reach > 1.5)
            return 0.0;
        const double angle = std::atan2(offset.y(), offset.x());
        // Whole multiples of the angle make the wobble meet itself where atan2 jumps from pi to
        // -pi.
        const double rim = reach * (1 + 0.025 * std::sin(5 * angle + phase) + 0.015 * std::sin(13 * angle));
        // In units of the radius the floor lies at -0.4 and the bowl rises to 0.2 at the rim. The
        // outer slope starts at the same 0.2, halfway along its ramp, and runs out at 1.45, so
        // there is no step at the rim.
        return radius * (rim < 1 ? 0.2 + 0.6 * (rim * rim * rim - 1) : 0.4 * Ramp(1.45, 0.55, rim));
    });
    canvas.Stroke(Rounded(Lump(canvas.Dice, centre, radius, radius * 0.82, 22, 0.035)), Faded(Colour::Soot, 0.7), 1.8);
}

void DrawSlope(CCanvas& canvas, QPointF left, QPointF right, double height) {
    const auto at = [&](double share, double drop) {
        // Zero at both ends and 1 in the middle, so all contours sink together at the ends and
        // bulge between them. At the middle, with a drop of 1 and a height of 40, a point lies 46
        // below the straight line, give or take the wave. A negative drop lies above the brink.
        const double fullness = 4 * share * (1 - share);
        return Along(left, right, share) +
               QPointF((share - 0.5) * drop * 14, 6 * std::sin(share * 9) + fullness * (6 + drop * height));
    };
    const auto contour = [&](double drop) {
        QPolygonF line;
        // 1/32 is exact in binary, so share reaches exactly 1 and the line gets its right end, 33
        // points in all.
        for (double share = 0; share <= 1; share += 1.0 / 32)
            line << at(share, drop);
        return line;
    };
    const QColor shade = Ink(Colour::Earth);
    canvas.Wash(Polygon(contour(0) + Reversed(contour(-0.6))), Faded(Colour::Sunlight, 0.32), 8);
    // Every band starts at the brink, so the strip next to it is covered four times and the lowest
    // once, and the shade thins out downhill.
    for (const double drop : {0.25, 0.5, 0.75, 1.0})
        canvas.Fill(Polygon(contour(0) + Reversed(contour(drop))), Faded(shade, 0.1));
    for (double share = 0.12; share < 0.9; share += canvas.Dice.Between(0.04, 0.08))
        canvas.Line(at(share, 0.2), at(share + 0.02, canvas.Dice.Between(0.45, 0.85)), Faded(shade, 0.25), 1.5);
    canvas.Stroke(Polyline(contour(0)).translated(0, -2), Faded(Colour::Sunlight, 0.5), 2.4);
    canvas.Stroke(Polyline(contour(0)), Faded(shade, 0.7), 1.8);
}

void DrawSandWhirl(CCanvas& canvas, QPointF centre, double radius, const QColor& colour) {
    constexpr int arms = 5;
    const QColor dark = Lit(Mix(colour, Colour::Earth, 0.3), -0.3);
    DrawPatch(canvas, centre, radius, Faded(Lit(colour, 0.2), 0.92));
    canvas.Glow(centre, radius * 0.6, Faded(Lit(dark, -0.25), 0.8));
    for (int arm = 0; arm < arms; ++arm) {
        QPolygonF crest, trough;
        for (double t = 0; t <= 1; t += 1.0 / 32) {
            // The trough meets the crest at both ends, so an arm tapers to a point there. It is
            // widest at t = 0.5: with a radius of 100 the crest is at 49 and the trough at 37.
            const double reach = radius * (0.05 + 0.88 * t), inner = reach - radius * 0.48 * t * (1 - t);
            // Arms start a fifth of a turn apart and each winds through 0.8 of a turn. The leading
            // 1.0 keeps the division from being done in integers.
            crest << OnEllipse(centre, reach, reach * 0.84, 1.0 * arm / arms + t * 0.8);
            trough << OnEllipse(centre, inner, inner * 0.84, 1.0 * arm / arms + t * 0.8);
        }
        canvas.Fill(Polygon(crest + Reversed(trough)), Faded(dark, 0.55));
        canvas.Stroke(Polyline(crest), Lit(colour, 0.45), 2.2);
    }
    canvas.Fill(Oval(centre, radius * 0.09, radius * 0.07), Ink(Colour::Earth));
}
