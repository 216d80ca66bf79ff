// gamegen: draws the sample game's pictures and the editor's icons, the same on every run.
#include "edges/edges.h"
#include "effects/effects.h"
#include "ground/ground.h"
#include "icons/icons.h"
#include "kit/tile_catalogue.h"
#include "landscape/landscape.h"
#include "lines/lines.h"
#include "marks/heraldry.h"
#include "marks/overlays.h"
#include "marks/special_hexes.h"
#include "palette/feature_palette.h"
#include "palette/terrain_palette.h"
#include "platform/large_buffer.h"
#include "units/units.h"

#include <QCoreApplication>

#include <iostream>

namespace {

void MakeGraphics(const QString& folder, const QString& unitTypes) {
    CPictureList pictures;
    AddTerrainPalette(pictures);
    AddFeaturePalette(pictures);
    AddOverlays(pictures);
    AddHeraldry(pictures);
    AddSpecialHexMarks(pictures);
    AddUnits(pictures, unitTypes);
    AddEffects(pictures);

    CTileCatalogue tiles(pictures);
    AddGroundTiles(tiles);
    AddPeakTiles(tiles);
    AddSlopeTiles(tiles);
    AddOverlayTiles(tiles);
    AddCoverTiles(tiles);
    AddEdgeTiles(tiles);
    AddRiverTiles(tiles);
    AddRoadTiles(tiles);
    AddWorksTiles(tiles);

    pictures.Write(folder);
    // Last, because the build takes this file as the sign of a finished run.
    tiles.WriteTable(folder + "/tileset.kxdat");
}

void MakeIcons(const QString& folder) {
    CPictureList icons;
    AddIcons(icons);
    icons.Write(folder);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::cerr << "Usage: gamegen GAME_FOLDER ICON_FOLDER UNIT_TYPES_FILE\n";
        return 2;
    }
    PreferLargePagesForHeap();
    // Without it Qt takes the first thread that makes an object, perhaps a short-lived worker, for the main one.
    const QCoreApplication application(argc, argv);
    try {
        MakeIcons(QString::fromLocal8Bit(argv[2]));
        MakeGraphics(QString::fromLocal8Bit(argv[1]) + "/Graphics", QString::fromLocal8Bit(argv[3]));
    } catch (const std::exception& error) {
        std::cerr << "gamegen: " << error.what() << '\n';
        return 1;
    }
}
