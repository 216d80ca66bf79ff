#include "landscape/landscape.h"
#include "landscape/wide_tile.h"
#include "terrain/heights.h"
#include "terrain/hive.h"

namespace {

// Around the hexes that a tile covers: its own and those to the east, the north-east or on all sides.
constexpr QRect OneHex{0, 0, HexSize, HexSize};
constexpr QRect TwoHexes = OneHex.adjusted(0, 0, HexSize, 0);
constexpr QRect ThreeHexes = TwoHexes.adjusted(0, -HexRowStep, 0, 0);
constexpr QRect SevenHexes = OneHex.adjusted(-HexSize, -HexRowStep, HexSize, HexRowStep);

struct SPeak {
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
     {{{128, 150}, 270, 250},
      {{-70, 150}, 170, 150},
      {{330, 150}, 166, 160},
      {{10, -10}, 134, 130},
      {{250, -6}, 134, 140},
      {{6, 316}, 130, 116},
      {{250, 318}, 130, 104}}},
    {"24_volcano_7hex",
     SevenHexes,
     PaintCone,
     {{{128, 160}, 330, 270},
      {{-130, 146}, 116, 70},
      {{390, 146}, 110, 80},
      {{0, 330}, 116, 60},
      {{256, 332}, 116, 50},
      {{0, -30}, 116, 80},
      {{256, -30}, 116, 70}}},
    {"21_peak_3hex",
     ThreeHexes,
     PaintMassif,
     {{{256, 70}, 168, 200}, {{130, 140}, 124, 118}, {{380, 142}, 124, 128}, {{250, -40}, 108, 104}}},
    {"23_volcano_3hex",
     ThreeHexes,
     PaintCone,
     {{{256, 84}, 190, 190}, {{116, 146}, 110, 66}, {{396, 146}, 108, 74}, {{256, -46}, 104, 60}}},
    {"20_peak_2hex", TwoHexes, PaintMassif, {{{140, 150}, 130, 134}, {{372, 148}, 128, 116}, {{262, 140}, 84, 74}}},
    {"19_peak_1hex", OneHex, PaintMassif, {{{120, 150}, 116, 128}, {{180, 156}, 68, 62}, {{80, 176}, 56, 42}}},
    {"25_volcano_1hex", OneHex, PaintCone, {{{128, 152}, 122, 126}}},
};

} // namespace

void AddPeakTiles(CTileCatalogue& tiles) {
    for (const SPeak& peak : Peaks)
        AddWideTile(tiles, ELayer::Peaks, QString("Peaks/tile_mountain_") + peak.Name, With(peak.Paint, peak.Tops),
                    peak.Box);
    AddWideTile(tiles, ELayer::Structures, "Hive/tile_hall_01", PaintGreatHall, SevenHexes);
    AddWideTile(tiles, ELayer::Structures, "Hive/tile_ventilation_shaft_01", PaintVentilationShaft, OneHex);
    AddWideTile(tiles, ELayer::Structures, "Hive/tile_hallway_top01", PaintHiveRoof, OneHex.adjusted(-2, -2, 2, 2));
}
