/*
 * Lists mountains and volcanoes that cover one to seven hexes, along with three hive structures.
 * Each row of the table pairs a box with a painter and the summits it draws; AddPeakTiles binds
 * the summits to the painter and registers the result. Positions count from the corner of the
 * tile's own hex, which is why summits to the west or north have negative coordinates.
 */
#include "landscape/landscape.h"
#include "terrain/heights.h"
#include "terrain/hive.h"

namespace {

// Around the hexes that a tile covers: its own and those to the east, the north-east or on all sides.
constexpr QRect OneHex = HexBox();
constexpr QRect TwoHexes = OneHex.adjusted(0, 0, HexSize, 0);
// The north-eastern neighbour lies half a hex to the right, so raising the top of the two-hex box
// by one row takes it in.
constexpr QRect ThreeHexes = TwoHexes.adjusted(0, -HexRowStep, 0, 0);
constexpr QRect SevenHexes = OneHex.adjusted(-HexSize, -HexRowStep, HexSize, HexRowStep);

struct SPeak {
    // Follows a common prefix. The number is part of the text, so rows can change places without
    // renaming a tile.
    const char* Name;
    QRect Box;
    void (*Paint)(CCanvas&, const Summits&);
    Summits Tops;
};

// The largest come first: they take longest to draw.
const SPeak Peaks[] = {
    {"22_peak_7hex",
     SevenHexes,
     PaintMassif,
     {{{100, 130}, 270, 250},
      {{244, 184}, 196, 170},
      {{-80, 138}, 160, 124},
      {{390, 140}, 124, 96},
      {{-4, -30}, 126, 100},
      {{262, -20}, 130, 128},
      {{10, 300}, 140, 112},
      {{262, 332}, 124, 70},
      {{130, 290}, 110, 64}}},
    {"24_volcano_7hex",
     SevenHexes,
     PaintCone,
     {{{128, 146}, 322, 266},
      {{-120, 140}, 130, 84},
      {{392, 150}, 116, 58},
      {{-10, 330}, 116, 44},
      {{250, 322}, 130, 70},
      {{0, -40}, 120, 60},
      {{256, -30}, 124, 92}}},
    {"21_peak_3hex",
     ThreeHexes,
     PaintMassif,
     {{{236, 80}, 160, 190},
      {{116, 142}, 116, 92},
      {{366, 136}, 140, 134},
      {{272, -50}, 108, 104},
      {{170, 176}, 76, 50}}},
    {"23_volcano_3hex",
     ThreeHexes,
     PaintCone,
     {{{256, 86}, 162, 170}, {{122, 140}, 120, 76}, {{392, 146}, 114, 54}, {{256, -56}, 116, 60}}},
    {"20_peak_2hex",
     TwoHexes,
     PaintMassif,
     {{{132, 148}, 124, 120}, {{384, 146}, 122, 104}, {{272, 136}, 88, 62}, {{84, 160}, 76, 54}}},
    {"19_peak_1hex", OneHex, PaintMassif, {{{116, 140}, 116, 126}, {{176, 146}, 76, 74}, {{112, 184}, 70, 42}}},
    {"25_volcano_1hex", OneHex, PaintCone, {{{126, 148}, 120, 108}}},
};

} // namespace

void AddPeakTiles(CTileCatalogue& tiles) {
    for (const SPeak& peak : Peaks)
        tiles.Add(ELayer::Peaks, QString("Peaks/tile_mountain_") + peak.Name, With(peak.Paint, peak.Tops), peak.Box);
    tiles.Add(ELayer::Structures, "Hive/tile_hall_01", PaintGreatHall, SevenHexes);
    tiles.Add(ELayer::Structures, "Hive/tile_ventilation_shaft_01", PaintVentilationShaft, OneHex);
    // Reaches just two pixels past the hex. PaintHallway lays the same roof on its high side, so a
    // change to PaintHiveRoof shows in both.
    tiles.Add(ELayer::Structures, "Hive/tile_hallway_top01", PaintHiveRoof, HexBox(2));
}
