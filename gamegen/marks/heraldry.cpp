/*
 * Draws the factions' flags and strength plates and adds them to the picture list under numbered
 * paths. Both take their colours from one array, which EFaction indexes through FactionColour. The
 * cut and emblem of each flag come from a table in AddHeraldry, and PaintFlag turns an entry into
 * cloth, emblem and pole.
 */
#include "marks/heraldry.h"

#include "kit/canvas.h"

namespace {

// The last two are for factions that a designer adds.
constexpr QColor Colours[] = {{58, 118, 204}, {220, 80, 42},  {240, 196, 52}, {146, 78, 190},
                              {70, 168, 84},  {44, 160, 164}, {150, 146, 150}};

constexpr QPointF PoleFoot{102, 76}, PoleTop{102, 18}, Emblem{122, 38};

// Each flag has its own cut and emblem, so that colour is not all that tells them apart.
struct SFlag {
    QColor Cloth;
    // Needs at least one point, because the top edge of the cloth ends at the first.
    QPolygonF Fly; // the free edge, from top to bottom
    QPainterPath Charge;
};

void PaintFlag(CCanvas& canvas, const SFlag& flag) {
    QPainterPath cloth = Curve({102, 21}, {128, 13}, flag.Fly.first());
    for (const QPointF corner : flag.Fly)
        cloth.lineTo(corner);
    cloth.quadTo({128, 50}, {102, 57});
    cloth.closeSubpath();

    canvas.Shadow(cloth.translated(6, 9));
    canvas.Body(Oval(PoleFoot, 9, 5), Colour::Stone);
    canvas.Shape(cloth, flag.Cloth, 3);
    canvas.Within(cloth, [&] {
        canvas.Wash(Oval({112, 30}, 8, 30), Faded(Colour::Sunlight, 0.25), 8);
        canvas.Wash(Oval({141, 42}, 5, 30), Faded(Colour::Shadow, 0.28), 8);
    });
    // Pale cloth gets a dark emblem and other cloth a light one. Saltreach's yellow has a grey
    // value of 188 and gets the dark one; the Wardens' blue has 110.
    canvas.Fill(flag.Charge, Lit(flag.Cloth, qGray(flag.Cloth.rgb()) > 160 ? -0.7 : 0.9));
    // The pole follows the cloth to cover its inner edge.
    canvas.Limb(Polyline({PoleFoot, PoleTop}), Colour::Wood, 4);
    canvas.Body(Oval(PoleTop, 4.5, 4.5), Colour::Gold);
}

// A unit's strength is written over it in white.
void PaintPlate(CCanvas& canvas, const QColor& colour) {
    const QRectF plate(98, 215, 60, 30);
    canvas.Shadow(Box(plate.translated(2, 2), 11));
    canvas.Body(Box(plate, 11), Lit(colour, 0.1));
    // The brighter the colour, the more the face is darkened, so that white figures stay legible:
    // -0.63 for Saltreach, -0.37 for the Wardens.
    canvas.Fill(Box(plate.adjusted(4, 3.5, -4, -3.5), 8), Lit(colour, -qGray(colour.rgb()) / 300.0));
}

// Two digits, as in Overlays/Flags/03.png.
QString NumberedPath(const char* folder, int number) {
    return QString::asprintf("Overlays/%s/%02d.png", folder, number);
}

} // namespace

QColor FactionColour(EFaction faction) {
    return Colours[static_cast<int>(faction)];
}

void AddHeraldry(CPictureList& pictures) {
    // Flag 0 is plain and belongs to no faction, so a faction's flag number is one more than its
    // place in EFaction. Plates have no such offset: the Wardens have flag 1 but plate 0.
    const SFlag flags[] = {
        {Colour::Plaster, {{158, 25}, {156, 58}}, {}},
        {FactionColour(EFaction::Wardens), {{164, 25}, {148, 41}, {162, 58}}, Star(Emblem, 12, 4, 4)},
        {FactionColour(EFaction::Tuk), {{146, 26}, {168, 38}, {146, 49}}, Star(Emblem, 12, 6, 3)},
        {FactionColour(EFaction::Saltreach), {{152, 24}, {164, 41}, {150, 57}}, Star(Emblem, 12, 9, 2)},
        {FactionColour(EFaction::Kiln),
         {{162, 25}, {152, 33}, {162, 41}, {151, 49}, {160, 58}},
         Star(Emblem, 12, 8, 8)},
    };
    const auto add = [&](const QString& path, const Painting& paint) {
        pictures.Add(path, [=] { return Painted(path, paint); });
    };
    for (int i = 0; i < std::ssize(flags); ++i)
        add(NumberedPath("Flags", i), With(PaintFlag, flags[i]));
    for (int i = 0; i < std::ssize(Colours); ++i)
        add(NumberedPath("StrPlates", i), With(PaintPlate, Colours[i]));
}
