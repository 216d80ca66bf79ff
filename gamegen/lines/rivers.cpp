/*
 * Paints rivers of four liquids and enters their tiles in the catalogue. For each entry of
 * Liquids, AddRivers sets up the family of shapes, and AddEnds adds the springs and mouths of
 * rivers with a single exit. PaintRiver shades the hex point by point with a CRiver, which asks
 * its CNetwork how far a point lies from the bank, roughens that distance with noise and picks the
 * colour of water or bank from the result.
 */
#include "kit/noise.h"
#include "lines/line_tiles.h"
#include "lines/lines.h"

namespace {

constexpr double MajorHalfWidth = 27, MinorHalfWidth = 11, Meander = 17;

// Deep and Shallow colour the water by its distance from the bank, Glint the streaks and the
// waterline, Bank the strand, and Margin the outermost band, whose lower alpha lets the ground
// show through.
struct SLiquid {
    int MajorType;
    const char* BlockSuffix; // lava has no blocks
    QColor Deep, Shallow, Glint, Bank, Margin;
};

constexpr SLiquid Liquids[] = {
    {Feature::MajorRiver, "", {62, 112, 144}, {112, 170, 178}, {226, 242, 236}, {206, 188, 138}, {66, 104, 54, 110}},
    {Feature::MajorToxicRiver,
     "_toxic",
     {128, 140, 40},
     {180, 190, 66},
     {226, 232, 130},
     {98, 80, 62},
     {70, 52, 66, 110}},
    {Feature::MajorLavaRiver, nullptr, {252, 186, 64}, {206, 66, 28}, {84, 44, 40}, {62, 46, 48}, {150, 52, 24, 120}},
    {Feature::MajorThermalRiver,
     "_thermal",
     {84, 168, 164},
     {160, 212, 194},
     {250, 252, 246},
     {226, 206, 160},
     {196, 124, 48, 130}},
};

// How a river with one exit ends. Without knowing the ground, a spring has to pass for a mouth as well.
enum class EEnd { None, Spring, Mouth };

class CRiver {
public:
    // Members are initialised in the order of their declaration, so the network draws from the
    // dice before the noises do, and reordering them changes the pictures. A mouth has no meander
    // and skips that first draw. Needs at least one exit.
    CRiver(const SLiquid& liquid, const Exits& exits, EEnd end, CDice& dice)
        : m_Liquid(liquid), m_End(end), m_Entry(MiddleOf(exits[0].Side)),
          m_Network(exits, end == EEnd::Mouth ? 0 : Meander * dice.Pick(std::array{-1.0, -0.7, 0.7, 1.0})),
          m_Pools(6, 31, dice.Seed()), m_Nooks(15, 31, dice.Seed()), m_Ripples(11, 32, dice.Seed()) {}

    QColor operator()(QPointF point) const {
        const CNetwork::SPlace place = m_Network(point);
        if (place.Outside > CNetwork::Range)
            return Clear;
        // A river that passes through keeps a run of 0, which switches off the fading, widening
        // and extra blur below.
        const double run = m_End == EEnd::None ? 0 : RunTo(point);
        // A mouth is solid for 26 pixels and gone at 104; a spring is solid for 40 and gone at
        // 170.
        const double lasts = m_End == EEnd::Mouth ? Ramp(104, 26, run) : Ramp(170, 40, run);
        if (lasts == 0)
            return Clear;
        const SGrain grain{m_Pools(point), m_Nooks(point), m_Ripples(point)};
        const double roughness = 1.5 + place.HalfWidth / 7;
        const double outside = place.Outside + roughness * (grain.Pools + 0.4 * grain.Nooks) - Widening(place, run);
        // The water's edge softens from 0.8 pixels to 14.8 at a mouth, but to just 4.8 at a
        // spring.
        const double blur = 0.8 + (m_End == EEnd::Mouth ? 14 : 4) * Ramp(30, 80, run);
        const QColor water =
            outside < blur ? Faded(Surface(grain, -outside), lasts * Ramp(blur, -blur, outside)) : Clear;
        // Opaque water hides the bank, which then need not be worked out. At an end the bank is
        // gone after 44 pixels, before the water, so that no strand closes the river off.
        return water.alpha() == 255 ? water : Over(Faded(Bank(grain, outside), Ramp(44, 14, run)), water);
    }

private:
    struct SGrain {
        double Pools, Nooks, Ripples;
    };

    // Pixels from the middle of the entry side, measured along the straight line to the centre, so
    // a meander does not count.
    double RunTo(QPointF point) const {
        return QPointF::dotProduct(point - m_Entry, HexCentre - m_Entry) / Length(HexCentre - m_Entry);
    }

    // Positive values push the bank outwards. A mouth gains up to 22 pixels, while a spring tapers
    // by a growing part of its half width.
    double Widening(const CNetwork::SPlace& place, double run) const {
        return m_End == EEnd::Mouth ? 22 * Ramp(6, 90, run) : -place.HalfWidth * Ramp(30, 230, run);
    }

    QColor Bank(const SGrain& grain, double outside) const {
        const QColor margin = Faded(m_Liquid.Margin, Ramp(25, 4, outside + 5 * grain.Nooks));
        const QColor strand = Lit(m_Liquid.Bank, -0.36 * Ramp(2.6, 0.6, outside));
        // The strand is about 5.5 pixels wide, shifted by the noise: ripples of 0.2 move its edge
        // to 6.5.
        return Over(margin, Faded(strand, Ramp(1.4, -1.4, outside - 5.5 - 5 * grain.Ripples)));
    }

    // Streaks follow the banks, which makes it flow.
    QColor Surface(const SGrain& grain, double depth) const {
        const QColor body = Mix(m_Liquid.Shallow, m_Liquid.Deep, Ramp(-2, 19, depth + 3 * grain.Ripples));
        // The sine repeats about every 10 pixels of depth, and the ripples break its crests into
        // short pieces.
        const double streak = Ramp(0.7, 1, std::sin(depth * 0.62 + 2 * grain.Pools)) * Ramp(0, 0.5, grain.Ripples);
        return Mix(body, m_Liquid.Glint, 0.42 * streak + 0.36 * Ramp(2.4, 0.6, std::abs(depth)));
    }

    const SLiquid& m_Liquid;
    EEnd m_End;
    QPointF m_Entry;
    CNetwork m_Network;
    CNoise m_Pools, m_Nooks, m_Ripples;
};

void PaintRiver(CCanvas& canvas, const SLiquid* liquid, const Exits& exits, EEnd end) {
    ShadeHex(canvas, CRiver(*liquid, exits, end, canvas.Dice));
}

// The unbroken stretches of shore that take in a side and one or two more, as along any open coast.
std::vector<int32_t> ShoresAround(EHexDirection side) {
    std::vector<int32_t> shores;
    for (const int32_t shore : MasksOf(2, 3)) {
        // A side ends a stretch if its clockwise neighbour is missing. One end means one stretch;
        // West and East alone would have two.
        const auto endsIt = [shore](EHexDirection each) { return (shore & TurnedClockwise(each, 1)) == 0; };
        if ((shore & side) != 0 && std::ranges::count_if(SidesIn(shore), endsIt) == 1)
            shores.push_back(shore);
    }
    return shores;
}

void AddEnds(CTileCatalogue& tiles, const SLineFamily& family, const SLiquid& liquid, int32_t major, int32_t minor) {
    const Exits exits = family.ExitsOf(major, minor);
    const QString name = family.NameOf(major, minor);
    tiles.Add(family.Layer, name, With(PaintRiver, &liquid, exits, EEnd::Spring));
    const auto mouth = [&](int32_t shore) { return name + QString::asprintf("_coast_%02d", EdgeVariant(shore)); };
    tiles.Add(family.Layer, mouth(exits[0].Side), With(PaintRiver, &liquid, exits, EEnd::Mouth));
    // A mouth looks the same however far the coast runs on, so these names get no painting of
    // their own.
    for (const int32_t shore : ShoresAround(exits[0].Side))
        tiles.AddCopy(family.Layer, mouth(shore));
}

void AddRivers(CTileCatalogue& tiles, const SLiquid& liquid) {
    const auto paint = [&liquid](CCanvas& canvas, const Exits& exits) {
        PaintRiver(canvas, &liquid, exits, EEnd::None);
    };
    const SLineFamily family{ELayer::Rivers, "Rivers/", liquid.MajorType, MajorHalfWidth, MinorHalfWidth, paint};
    // Stays empty for a liquid without blocks, which tells AddOtherShapes that no shape is covered
    // yet.
    std::span<const SLineVariant> inBlocks;
    if (liquid.BlockSuffix) {
        const QString suffix = liquid.BlockSuffix + QString("_%1");
        inBlocks = RiverVariants;
        family.AddBlocks(tiles, "Rivers/tile_river_major" + suffix, "Rivers/tile_river_minor" + suffix, inBlocks);
    }
    family.AddOtherShapes(tiles, 3, inBlocks);
    if (liquid.MajorType == Feature::MajorRiver)
        family.AddJunctions(tiles, 1, RiverVariants);
    for (const EHexDirection side : g_HexDirections) {
        AddEnds(tiles, family, liquid, side, NoDirection);
        AddEnds(tiles, family, liquid, NoDirection, side);
    }
}

} // namespace

void AddRiverTiles(CTileCatalogue& tiles) {
    for (const SLiquid& liquid : Liquids)
        AddRivers(tiles, liquid);
}
