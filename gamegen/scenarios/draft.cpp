/*
 * Turns a map written as text, and a designer's short calls, into a finished scenario. The
 * constructor sizes the map and paints every hex; the other methods then add rivers and roads,
 * landmarks, zones, units and objectives to the hexes and sides inherited from `CScenario`.
 * `Publish` comes last, since it picks tiles from the terrain as it then stands and saves the
 * result. Problems surface as exceptions, through `Fail`, `Require` or the checked `at` lookups.
 */
#include "draft.h"

#include "gamedata/unit_type_table.h"
#include "mapview/tilegen/tile_generator.h"

#include <map>
#include <stdexcept>

namespace {

using enum Terrain::ECode;

const std::map<char, int32_t> Grounds = {{'d', Wasteland}, {'a', Ash},          {'g', Grass},    {'h', HiveBase},
                                         {'w', DeepWater}, {'s', ThermalWater}, {'l', LavaPool}, {'x', ToxicPool}};

const std::map<char, int32_t> Overlays = {
    {' ', None},
    {'#', Cliff},
    {'/', GentleSlope},
    {'^', MountainTop},
    {'@', VolcanoTop},
    {'0', Crater},
    {'(', Hill},
    {'*', Rock},
    {':', Rough},
    {'1', SparseJungle},
    {'2', NormalJungle},
    {'3', DenseJungle},
    {'_', Swamp},
    {';', ClaspWeed},
    {'&', MarrowfenMonster},
    {'?', AlienPlant},
    {'~', ShiftingSand},
    {'+', Settlement},
    {'-', RuinedSettlement},
    {'<', TukCamp},
    {'>', RuinedTukCamp},
    {'[', Fortification},
    {']', Strongpoint},
    {'=', Trench},
    {'%', Factory},
    {'!', FactoryRuin},
    {'$', OreMine},
    {'8', MachineGraveyard},
};

const std::map<QString, EHexDirection> Directions = {{"NE", NorthEast}, {"E", East}, {"SE", SouthEast},
                                                     {"SW", SouthWest}, {"W", West}, {"NW", NorthWest}};

// Terrain for which the generator has no rule.
struct SHandTile {
    int32_t Base;
    int32_t Overlay;
    const char* FirstName;
    int Variants;
};

// The variants of a tile must follow one another in the tile set, because only the first is looked
// up by name: with 4 variants, the index used is the first one plus 0 to 3.
constexpr SHandTile HandTiles[] = {
    {Grass, Hill, "tile_hill_grass_01.png", 4},
    {Grass, Crater, "tile_crater_grass_01.png", 2},
    {Grass, Rough, "tile_rocks_grass_01.png", 2},
    {Wasteland, OreMine, "tile_ore_mine_01.png", 1},
};

[[noreturn]] void Fail(const QString& reason) {
    throw std::runtime_error(reason.toStdString());
}

void Paint(SScnHex& hex, char ground, char overlay) {
    hex.BaseTerrain = Grounds.at(static_cast<char>(std::tolower(ground)));
    hex.OverlayTerrain = Overlays.at(overlay);
    // This adds to the elevation the hex already has, so a hex should be painted once.
    hex.Elevation += std::isupper(ground) ? 1 : 0;
    hex.SettleTerrain();
}

void PlaceByHand(SScnHex& hex, const SHandTile& tile, CRandom& random) {
    const auto first = g_TileSet.FindTile(tile.FirstName);
    if (!first)
        Fail(QString("no tile is named ") + tile.FirstName);
    hex.Tiles[first->Layer] = first->Index + random.Next() % tile.Variants;
    // The mark has to be set before `GenerateTiles` runs, so that the layer is known to be taken.
    hex.HandPlacedMask |= HandPlacedBit(first->Layer);
}

} // namespace

void Require(const CStatus& status) {
    if (!status)
        Fail(status.Reason());
}

CDraft::CDraft(std::span<const std::string_view> rows) {
    New(static_cast<int32_t>(rows.front().size() / 2), static_cast<int32_t>(rows.size()));
    for (int64_t index = 0; index < HexCount(); ++index) {
        const auto [x, y] = CoordOf(index);
        // Two signs to a hex, plus the indent of odd rows: hex (3, 1) reads signs 7 and 8. The
        // width comes from the first row alone, and `at` throws if a later row is too short.
        const int column = 2 * x + y % 2;
        Paint(Hexes[index], rows[y].at(column), rows[y].at(column + 1));
    }
}

// Walks from hex to hex and marks each crossed edge from both sides, so neighbours agree about it.
// The last sign of a leg is its step count, a single digit; for ten steps or more, write two legs.
void CDraft::Lay(int32_t feature, SHexCoord start, const QString& course) {
    SHexCoord hex = start;
    for (const QString& leg : course.split(' ')) {
        const EHexDirection direction = Directions.at(leg.chopped(1));
        for (int steps = leg.back().digitValue(); steps > 0; --steps) {
            Connect(hex, feature, direction);
            hex = StepHex(hex, direction);
            Connect(hex, feature, Opposite(direction));
        }
    }
}

void CDraft::Connect(SHexCoord hex, int32_t feature, EHexDirection side) {
    // Hexes off the map are skipped, yet the neighbour on the map still gets its side, so a river
    // can run out over the edge. Sides accumulate, which lets courses meet and branch.
    if (Contains(hex))
        GetHex(hex).Features[feature] |= side;
}

void CDraft::AddLandmarks(std::initializer_list<SLandmark> landmarks) {
    for (const SLandmark& landmark : landmarks) {
        SScnHex& hex = GetHex(landmark.Hex);
        GetHex(StepHex(landmark.Hex, landmark.LabelSide)).StringIndex = AddString(landmark.Label);
        hex.Flag = landmark.Flag;
        // Flag and marks are replaced, not merged, so marks from elsewhere must be added
        // afterwards.
        hex.SpecialMask = landmark.Marks;
    }
}

void CDraft::AddZone(int zone, const QString& name, SHexCoord centre, int radius) {
    SetZoneName(zone, name);
    for (int64_t index = 0; index < HexCount(); ++index)
        if (HexDistance(CoordOf(index), centre) <= radius)
            Hexes[index].ZoneMask |= 1U << zone;
}

void CDraft::Post(int32_t behavior, std::initializer_list<SPosting> postings) {
    for (const SPosting& posting : postings) {
        const SUnitType* type = g_UnitTypes.FindById(posting.Type);
        if (!type)
            Fail(QString("no unit type is named ") + posting.Type);
        // The unit goes into the hex's first slot, and a later posting on the same hex replaces
        // it.
        GetHex(posting.Hex).Units[0] = SScnUnit{.Type = type->ID,
                                                .OrganicTransport = posting.Transport,
                                                .Side = SideOfFaction(type->Faction).value(),
                                                .Flag = type->Faction,
                                                .AIBehavior = behavior};
    }
}

void CDraft::Brief(int side, const QString& objectives) {
    Sides.at(side).Objectives = Sides.at(side).ObjectivesLoc = objectives;
}

void CDraft::Publish(const QString& path) {
    CRandom random;
    for (SScnHex& hex : Hexes)
        for (const SHandTile& tile : HandTiles)
            if (hex.BaseTerrain == tile.Base && hex.OverlayTerrain == tile.Overlay)
                PlaceByHand(hex, tile, random);
    // A missing tile throws here, before anything is saved.
    if (const QStringList missing = GenerateTiles(*this, g_TileSet, random).MissingNames; !missing.isEmpty())
        Fail("the tile set lacks " + missing.join(", "));
    Require(Save(path));
}
