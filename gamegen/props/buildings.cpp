/*
 * Paints houses, halls, ruins, tents and industrial works out of simple solids placed on a site.
 * Nothing sorts the parts by depth: what is drawn later covers what came before, so each method
 * goes from shadow to walls to roof and from the far side to the near one. Corners 3 and 2 of a
 * base bound the front wall, corners 0 and 1 the back one. Ruins, tents and smoke also draw on
 * canvas.Dice for their irregular shapes.
 */
#include "props/buildings.h"

#include "props/landforms.h"

namespace {

SSolid Shell(const SBuilding& building) {
    return Block(building.Site, building.Width, building.Depth, building.Height);
}

// An opening in the wall that stands on the line from `from` to `to`.
void DrawOpening(CCanvas& canvas, QPointF from, QPointF to, double share, double sill, double height,
                 const QColor& colour) {
    // The sill lifts the opening straight up the picture, while its width follows the slant of the
    // wall.
    const QPointF middle = Along(from, to, share) - QPointF(0, sill);
    // Scaled to 2.8 units whatever the wall's length, so an opening is 5.6 wide. The two ends must
    // differ, as their distance is the divisor.
    const QPointF half = (to - from) * (2.8 / Length(to - from));
    const QPointF up(0, -height);
    canvas.Fill(Polygon({middle - half, middle + half, middle + half + up, middle - half + up}), colour);
}

void DrawWalls(CCanvas& canvas, const SBuilding& building, const QColor& panes) {
    const SSolid shell = Shell(building);
    const QPolygonF& base = shell.Base;
    DrawSolid(canvas, shell, building.Walls);
    // A width of 50 gives 3 bays, with windows at 1/6, 1/2 and 5/6 of the front. The width should
    // be at least 24, which makes 2 bays, to keep the door at 1.5 / bays within the wall.
    const int bays = qRound(building.Width / 16);
    for (int bay = 0; bay < bays; ++bay)
        for (double sill = 7; sill + 10 < building.Height; sill += 14)
            DrawOpening(canvas, base[3], base[2], (bay + 0.5) / bays, sill, 7, panes);
    // The door takes the middle of the second bay. It reaches from the ground to 14 and so covers
    // that bay's lowest window, which spans 7 to 14.
    DrawOpening(canvas, base[3], base[2], 1.5 / bays, 0, 14, Lit(Colour::Wood, -0.3));
    // The turn decides which gable is in view: the one from corner 1 to 2 if it is positive,
    // otherwise the one from 3 to 0.
    const int gable = building.Site.Turn > 0 ? 1 : 3;
    DrawOpening(canvas, base[gable], base[(gable + 1) % 4], 0.5, 7, 7, panes);
}

void DrawBrokenWall(CCanvas& canvas, QPointF from, QPointF to, double height, const QColor& colour) {
    constexpr int steps = 5;
    QPolygonF wall{to, from};
    const bool risesToEnd = canvas.Dice.Chance(0.5);
    for (int i = 0; i < steps; ++i) {
        // The wall climbs in five steps towards one end. The lowest stands at 0.2 to 0.5 of the
        // height and the highest at 0.88 to 1.18, so a wall can end up taller than the height
        // passed in.
        const double standing = height * (0.2 + 0.17 * (risesToEnd ? i : steps - 1 - i) + canvas.Dice.Between(0, 0.3));
        wall << Along(from, to, (i + (i > 0 ? 0.3 : 0)) / steps) - QPointF(0, standing)
             << Along(from, to, (i + 1.0) / steps) - QPointF(0, standing);
    }
    // A lighter copy, shifted up and to the right, peeps out behind the wall and gives it
    // thickness.
    canvas.Shape(Polygon(wall).translated(1, -2.5), Lit(colour, 0.3));
    canvas.Shape(Polygon(wall), Lit(colour, FaceLight(to, from)), 1.2);
    // Low stumps get no window; taller walls have it near the end that stands higher.
    if (height > 18)
        DrawOpening(canvas, from, to, risesToEnd ? 0.8 : 0.2, 6, 8, Colour::Soot);
}

void DrawPoles(CCanvas& canvas, QPointF crossing, const QPolygonF& feet, const QColor& colour) {
    // A share of 1.28 carries each pole past the crossing, so that the tips stick out above it.
    for (const QPointF foot : feet)
        canvas.Limb(Polyline({foot, Along(foot, crossing, 1.28)}), colour, 2.2);
}

} // namespace

void DrawHouse(CCanvas& canvas, const SBuilding& house) {
    const SSite eaves = house.Site.Moved(0, 0, house.Height);
    // A depth of 34 gives a rise of about 15.6. The roof's top rectangle has no depth and so
    // shrinks to a ridge, 0.7 of the house's width long, which makes all four sides slope.
    const double rise = house.Depth * 0.46;
    const SSolid roof{eaves.Rectangle(house.Width + 5, house.Depth + 5), eaves.Rectangle(house.Width * 0.7, 0, rise),
                      rise};
    CastShadow(canvas, Block(house.Site, house.Width, house.Depth, house.Height + rise / 2));
    DrawWalls(canvas, house, Lit(Colour::Sea, -0.4));
    DrawSolid(canvas, roof, Lit(house.Roof, 0.08));
    for (const double course : {0.25, 0.5, 0.75})
        canvas.Line(Along(roof.Base[3], roof.Top[3], course), Along(roof.Base[2], roof.Top[2], course),
                    Faded(Ink(house.Roof), 0.3), 1);
    canvas.Line(roof.Top[0], roof.Top[1], Lit(house.Roof, 0.45), 1.8);
    // The chimney starts 3 units below the ridge, so that no gap shows where it meets the slopes.
    DrawSolid(canvas, Block(eaves.Moved(house.Width * 0.2, 0, rise - 3), 5, 5, 9), Colour::Stone);
}

void DrawHall(CCanvas& canvas, const SBuilding& hall) {
    // The width must be at least 14 to give one tooth, since the pitch divides by their number. A
    // width of 84 gives 3 teeth with a pitch of 28, centred at -28, 0 and 28.
    const int teeth = qRound(hall.Width / 28);
    const double pitch = hall.Width / teeth;
    CastShadow(canvas, Shell(hall));
    DrawWalls(canvas, hall, Colour::Gold);
    for (int i = 0; i < teeth; ++i) {
        // Teeth overlap in the picture, so the turn decides from which end they are painted, the
        // far one first.
        const int tooth = hall.Site.Turn > 0 ? i : teeth - 1 - i;
        const SSite bay = hall.Site.Moved((tooth + 0.5) * pitch - hall.Width / 2, 0, hall.Height);
        // The top has no width and lies over one edge of the bay, so one side of the tooth is
        // upright and the other slopes.
        DrawSolid(canvas, {bay.Rectangle(pitch, hall.Depth), bay.Moved(pitch / 2, 0).Rectangle(0, hall.Depth, 15)},
                  hall.Roof);
    }
}

void DrawRuin(CCanvas& canvas, const SBuilding& ruin) {
    const QPolygonF floor = Shell(ruin).Base;
    const QColor walls = Mix(ruin.Walls, Colour::Ash, 0.18);
    // The side wall away from the viewer, opposite the gable that DrawWalls gives a window. The
    // near side is left open to show the floor.
    const int farSide = ruin.Site.Turn > 0 ? 0 : 1;
    CastShadow(canvas, Block(ruin.Site, ruin.Width, ruin.Depth, ruin.Height / 2));
    canvas.Fill(Polygon(floor), Lit(Colour::Basalt, -0.2));
    DrawBrokenWall(canvas, floor[0], floor[1], ruin.Height * 1.2, walls);
    DrawBrokenWall(canvas, floor[farSide == 0 ? 3 : 1], floor[farSide == 0 ? 0 : 2], ruin.Height * 1.1, walls);
    DrawRubble(canvas, ruin.Site.Foot, ruin.Width * 0.3, qRound(ruin.Width / 12), ruin.Roof);
    if (canvas.Dice.Chance(0.4))
        canvas.Limb(Polyline({ruin.Site.At(8, 8), ruin.Site.At(-10, -ruin.Depth / 2, ruin.Height)}), Colour::Soot, 2);
    // The front wall comes after the rubble inside, which it partly hides. It is low and stops at
    // 0.65 of the front; more rubble fills the open corner.
    DrawBrokenWall(canvas, floor[3], Along(floor[3], floor[2], 0.65), ruin.Height * 0.6, walls);
    DrawRubble(canvas, floor[2], 11, 3, walls);
}

void DrawTent(CCanvas& canvas, QPointF foot, double radius, const QColor& hide) {
    const SSite site{foot, canvas.Dice.Between(0, 0.03)};
    // The heights stack up: for a radius of 20 the wall ends at 10, the lower roof at 20 and the
    // upper one at 31. The crossed tips start at 30, just inside the peak.
    const double wall = radius * 0.5;
    const SSite eaves = site.Moved(0, 0, wall);
    CastShadow(canvas, Drum(site, radius, radius * 1.2, 0.4));
    DrawSolid(canvas, Drum(site, radius * 0.92, wall, 1, 9), Lit(Colour::Sand, 0.15));
    canvas.Shape(Blade(foot + QPointF(-2, radius * 0.58), foot + QPointF(-2, -radius * 0.1), radius * 0.4),
                 Colour::Soot, 1);
    DrawSolid(canvas, Drum(eaves, radius, radius * 0.5, 0.5, 9), hide);
    DrawSolid(canvas, Drum(eaves.Moved(0, 0, radius * 0.5), radius * 0.5, radius * 0.55, 0.1, 9), Colour::Plaster);
    for (const double side : {-1, 1})
        canvas.Shape(Blade(site.At(0, 0, radius * 1.5), site.At(side * radius * 0.36, 0, radius * 1.95), 4),
                     Colour::Plaster, 1.1);
}

void DrawBurntTent(CCanvas& canvas, QPointF foot, double radius, const QColor& hide) {
    const QPointF crossing = foot + QPointF(canvas.Dice.Between(-0.4, 0.4), -1.15) * radius;
    const QPolygonF feet = SSite{foot, canvas.Dice.Between(0, 0.06)}.Ring(radius * 0.9, 5);
    DrawPatch(canvas, foot, radius, Faded(Colour::Soot, 0.7));
    canvas.Shape(Polygon(Lump(canvas.Dice, foot + QPointF(5, 3), radius * 0.6, radius * 0.3, 9, 0.35)),
                 Mix(hide, Colour::Soot, 0.6));
    DrawPoles(canvas, crossing, feet, Lit(Colour::Wood, -0.2));
    // One scrap of hide is left between two neighbouring poles. Its first point is repeated at the
    // end, so that the closing edge is frayed like the others.
    canvas.Body(Polygon(Jagged(
                    canvas.Dice,
                    {feet[1], feet[2], Along(feet[2], crossing, 0.55), Along(feet[1], crossing, 0.15), feet[1]}, 0.2)),
                Mix(hide, Colour::Ash, 0.45));
    if (canvas.Dice.Chance(0.5))
        DrawSmoke(canvas, foot + QPointF(radius * 0.3, -4), radius * 0.4, Colour::Ash);
}

void DrawCampfire(CCanvas& canvas, QPointF foot) {
    canvas.Glow(foot, 24, Faded(Colour::Gold, 0.6));
    for (const QPointF stone : SSite{foot}.Ring(11, 8))
        canvas.Shape(Oval(stone, 3, 2.4), Colour::Stone, 1);
    canvas.Fill(Blade(foot + QPointF(0, 4), foot - QPointF(-1, 19), 13), Colour::Ember);
    canvas.Fill(Blade(foot + QPointF(0, 3), foot - QPointF(0, 10), 7), Colour::Gold);
}

void DrawChimney(CCanvas& canvas, QPointF foot, double height, const QColor& colour) {
    const SSite site{foot};
    Stand(canvas, Drum(site, 11, height, 0.72), colour);
    // The shaft narrows to 0.72 of 11, about 7.9, at the top, so a band of radius 8.6 stands out
    // around its last 7 units.
    DrawSolid(canvas, Drum(site.Moved(0, 0, height - 7), 8.6, 7), Colour::Plaster);
    canvas.Fill(Polygon(site.Ring(6, 12, height)), Colour::Soot);
}

void DrawSilo(CCanvas& canvas, QPointF foot, double radius, const QColor& colour) {
    const SSite site{foot};
    Stand(canvas, Drum(site, radius, radius * 1.3), colour);
    DrawSolid(canvas, Drum(site.Moved(0, 0, radius * 1.3), radius, radius * 0.4, 0.25), Lit(colour, 0.2));
}

void DrawSmoke(CCanvas& canvas, QPointF source, double size, const QColor& colour) {
    // From the farthest puff to the nearest, so the small dense ones end up on top. Puff 4 has the
    // full size as its radius and an opacity of 0.42, puff 0 has 0.4 of the size and 0.9. The
    // square makes the plume bend sideways more and more as it rises.
    for (int puff = 4; puff >= 0; --puff) {
        const double radius = size * (0.4 + 0.15 * puff);
        const QPointF centre = source + QPointF(0.13 * puff * puff, -0.3 - 0.42 * puff) * size;
        const QPainterPath cloud = Rounded(Lump(canvas.Dice, centre, radius, radius * 0.8, 9, 0.2));
        canvas.Fill(cloud.translated(1.5, 2), Faded(Lit(colour, -0.4), 0.6 - 0.1 * puff));
        canvas.Fill(cloud, Faded(colour, 0.9 - 0.12 * puff));
    }
}

void DrawHeadframe(CCanvas& canvas, QPointF foot, double height) {
    const auto at = [&](double side, double level) {
        // Side is -1 or 1 for the left or right leg and level runs from 0 at the ground to 1 at
        // the top, where the half width has shrunk from 20 to 9.
        return foot + QPointF(side * (20 - 11 * level), -height * level);
    };
    Stand(canvas, Block({foot, 0.03}, 52, 34, 6), Colour::Concrete);
    canvas.Fill(Polygon(SSite{foot, 0.03}.Rectangle(30, 18, 6)), Colour::Shadow);
    canvas.Limb(Polyline({at(1, 1), foot + QPointF(height * 0.7, -4)}), Colour::Rust, 3.5);
    canvas.Limb(Polyline({at(-1, 0), at(1, 0.33), at(-1, 0.33), at(1, 0.66), at(-1, 0.66), at(1, 1)}), Colour::Rust, 2);
    canvas.Limb(Polyline({at(-1, 0), at(-1, 1), at(1, 1), at(1, 0)}), Colour::Rust, 4);
    const QPointF hub = at(0, 1.08);
    for (int spoke = 0; spoke < 6; ++spoke)
        canvas.Line(hub, OnEllipse(hub, 15, 15, spoke / 6.0), Colour::Soot, 2);
    canvas.Limb(Oval(hub, 15, 15), Colour::Gold, 3);
}
