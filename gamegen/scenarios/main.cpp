// gamegen-scenarios: makes the sample scenarios with the editor's own code, the same on every run.
#include "core/data_paths.h"
#include "gamedata/terrain_table.h"
#include "gamedata/tile_set.h"
#include "gamedata/unit_type_table.h"
#include "scenarios.h"

#include <QDir>

#include <iostream>

namespace {

// Must run before a scenario is composed. Three tables come from the given folder, while the tile
// set is loaded without a path.
void LoadTables(const QDir& tables) {
    Require(LoadTerrainTypes(tables.filePath("terrain.kxdat")));
    Require(g_Weapons.Load(tables.filePath(CWeaponTable::FileName)));
    Require(g_UnitTypes.Load(tables.filePath(CUnitTypeTable::FileName)));
    Require(g_TileSet.Load());
}

void MakeScenarios(const QDir& folder) {
    // For "." this creates the folder itself with any missing parents, and an existing folder is
    // no error.
    folder.mkpath(".");
    ComposeHeronford().Publish(folder.filePath("heronford.kxscn"));
    ComposeLowerKilns().Publish(folder.filePath("lower_kilns.kxscn"));
}

} // namespace

int main(int argc, char* argv[]) {
    // The program's own name counts too, so 4 means three arguments.
    if (argc != 4) {
        std::cerr << "Usage: gamegen-scenarios TABLE_FOLDER GAME_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        // The game folder is set ahead of all loading, which is why the second argument is used
        // first.
        g_GameFolder = QString::fromLocal8Bit(argv[2]);
        LoadTables(QString::fromLocal8Bit(argv[1]));
        MakeScenarios(QString::fromLocal8Bit(argv[3]));
    } catch (const std::exception& error) {
        std::cerr << "gamegen-scenarios: " << error.what() << '\n';
        return 1;
    }
}
