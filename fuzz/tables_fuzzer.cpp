// The game's tables: a damaged one must be refused or loaded, never read or write out of bounds. The first byte of
// an input chooses the table, the rest is its file.
#include "core/data_paths.h"
#include "core/string_table.h"
#include "fuzz/fuzz_input.h"
#include "gamedata/faction_table.h"
#include "gamedata/movement_table.h"
#include "gamedata/terrain_table.h"
#include "gamedata/tile_set.h"
#include "gamedata/unit_type_table.h"
#include "gamedata/weapon_table.h"
#include "tools/efxeditor/effect_tables.h"

#include <array>
#include <functional>

namespace {

using Loader = std::function<void(const QString& path)>;

const std::array<Loader, 8> Loaders = {
    [](const QString& path) { (void)LoadTerrainTypes(path); },
    [](const QString& path) { (void)LoadMovementTypes(path); },
    [](const QString& path) { (void)CWeaponTable().Load(path); },
    [](const QString& path) {
        CWeaponTable weapons;
        (void)CUnitTypeTable().Load(path, weapons);
    },
    [](const QString& path) { (void)CFactionTable().Load(path); },
    [](const QString& path) { (void)CStringTable().Load(path); },
    [](const QString& path) { (void)SEffectTables().Load(path); },
    [](const QString&) { (void)CTileSet().Load(); }, // reads Graphics/tileset.kxdat of the game folder
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    StartQt<QCoreApplication>();
    static const CFuzzInput input;
    static const bool folders = QDir(input.Folder()).mkpath("Graphics");
    g_GameFolder = input.Folder();

    const size_t table = data[0] % Loaders.size();
    const QString name = table + 1 == Loaders.size() ? "Graphics/tileset.kxdat" : "table.kxdat";
    Loaders[table](input.Write(name, data + 1, size - 1));
    (void)folders;
    return 0;
}
