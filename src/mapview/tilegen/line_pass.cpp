/*
 * Places overlay terrain that runs from hex to hex, choosing each tile by the neighbours that
 * continue the line. A hex takes one of three branches: trench, hive wall, or cliff and slope. The
 * same terrain code can mean a wall or a cliff, depending on base terrain and tile style, so both
 * tests go through IsWall.
 */
#include "mapview/tilegen/passes.h"
#include "mapview/tilegen/variants.h"
#include "platform/containers.h"

namespace {

// A hex that has any tile here keeps its cliff or slope.
constexpr int CliffLayer = 2;

constexpr TileName OuterWall = "tile_hivewall_L1_01a.png";
constexpr TileName InnerWall = "tile_hivewall_L2_01a.png";
constexpr TileName Cliff = "tile_mountain_01.png";
constexpr TileName Slope = "tile_mountain_gentle_01.png";
constexpr TileName HallwayUnderRoof = "tile_hallway_01.png";
constexpr TileName Hallway = "tile_hallway_line_01.png";

auto HasOverlay(int32_t terrain) {
    return [terrain](const SScnHex& hex) { return hex.OverlayTerrain == terrain; };
}

// A slope on the hive's base is a gate in its wall.
bool ContinuesWall(const SScnHex& hex) {
    return hex.BaseTerrain == Terrain::HiveBase &&
           (hex.OverlayTerrain == Terrain::Cliff || hex.OverlayTerrain == Terrain::GentleSlope);
}

// The line may have more sides than a shape needs, so the first match in table order counts. A
// line West | East with only SouthWest higher fails the first row and stops at position 6, whose
// CliffVariant is 9. A line with a single side fits no shape and gives null.
const SSlopeShape* ShapeFor(int32_t lineSides, int32_t higherSides) {
    const auto* shape = std::ranges::find_if(SlopeShapes, [=](const SSlopeShape& each) {
        return (lineSides & each.Need) == each.Need && (each.High == NoDirection || (higherSides & each.High) != 0);
    });
    return shape == std::end(SlopeShapes) ? nullptr : shape;
}

} // namespace

void CLinePass::Place(const SSite& site) {
    // Done before the terrain is looked at, so each hex takes two random numbers here, Draw(2) and
    // Draw(3), whatever it holds.
    for (int i = 1; i < CountOf(m_StraightWalls); ++i)
        std::swap(m_StraightWalls[i], m_StraightWalls[m_Run.Draw(i + 1)]);

    if (site.Hex.OverlayTerrain == Terrain::Trench)
        PlaceTrench(site);
    else if (IsWall(site.Hex))
        PlaceWall(site);
    else if (IsCliffOrSlope(site.Hex) && IsIndexOf(site.Hex.Tiles, CliffLayer) && site.Hex.Tiles[CliffLayer] == NoTile)
        PlaceCliffOrSlope(site);
}

void CLinePass::PlaceTrench(const SSite& site) {
    if (const auto variant = VariantFor(RoadVariants, m_Run.SidesWhere(site, HasOverlay(Terrain::Trench))))
        m_Run.Place(site.Hex, "tile_trench_01.png", *variant);
}

void CLinePass::PlaceWall(const SSite& site) {
    const int32_t sides = m_Run.SidesWhere(site, ContinuesWall);
    // Only an exact West | East line gets the random variant; an end, such as West alone, gets
    // variant 2 from the table.
    const auto variant = sides == (West | East) ? m_StraightWalls.front() : VariantFor(WallVariants, sides);
    const int32_t outside =
        m_Run.SidesWhere(site, [](const SScnHex& hex) { return hex.BaseTerrain != Terrain::HiveBase; });
    // Both walls go into the inner wall's layer, so a wall that changes from outer to inner
    // replaces its old tile.
    if (variant)
        m_Run.Place(site.Hex, outside != NoDirection ? OuterWall : InnerWall, *variant, InnerWall);
}

void CLinePass::PlaceCliffOrSlope(const SSite& site) {
    const int32_t level = site.Hex.Elevation;
    const SSlopeShape* shape = ShapeFor(
        m_Run.SidesWhere(site, [&](const SScnHex& hex) { return IsCliffOrSlope(hex) && hex.Elevation == level; }),
        m_Run.SidesWhere(site, [&](const SScnHex& hex) { return hex.Elevation > level; }));
    if (!shape)
        return;

    const auto slopeVariant = static_cast<int>(shape - std::begin(SlopeShapes));
    if (m_Run.IsHive()) {
        // The last two shapes have no High sides, so they never count as roofed.
        const bool roofed = (m_Run.SidesWhere(site, HasOverlay(Terrain::MountainTop)) & shape->High) != 0;
        m_Run.Place(site.Hex, roofed ? HallwayUnderRoof : Hallway, slopeVariant, Hallway);
    } else if (site.Hex.OverlayTerrain == Terrain::Cliff) {
        m_Run.Place(site.Hex, Cliff, shape->CliffVariant, Slope);
    } else {
        m_Run.Place(site.Hex, Slope, slopeVariant);
    }
}

bool CLinePass::IsWall(const SScnHex& hex) const {
    return hex.OverlayTerrain == Terrain::Cliff && hex.BaseTerrain == Terrain::HiveBase && !m_Run.IsHive();
}

bool CLinePass::IsCliffOrSlope(const SScnHex& hex) const {
    if (hex.OverlayTerrain == Terrain::Cliff)
        return !IsWall(hex);
    // A gentle slope on the hive's base continues a wall but gets no tile from this pass.
    return hex.OverlayTerrain == Terrain::GentleSlope && hex.BaseTerrain != Terrain::HiveBase;
}
