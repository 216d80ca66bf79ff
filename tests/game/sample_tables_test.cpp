/*
 * Loads the sample game's tables and checks that they refer to each other correctly. The order
 * matters: strings come first so that names can be resolved, and weapons come before the unit
 * types that name them.
 */
#include "core/data_paths.h"
#include "core/string_table.h"
#include "gamedata/faction_table.h"
#include "gamedata/movement_table.h"
#include "gamedata/terrain_codes.h"
#include "gamedata/terrain_table.h"
#include "gamedata/unit_type_table.h"
#include "tests/support/game_test.h"

#include <set>

namespace {

using SampleTables = CGameTest;

QString SampleTable(const QString& name) {
    return ResolveDataPath(EDataFolder::Data, name, SAMPLE_GAME);
}

TEST_F(SampleTables, FitTogether) {
    ASSERT_TRUE(g_StringTable.Load(SampleTable("strings_editor.kxdat")));
    ASSERT_TRUE(Succeeded(LoadTerrainTypes(SampleTable("terrain.kxdat"))));
    ASSERT_TRUE(Succeeded(LoadMovementTypes(SampleTable("movement.kxdat"))));
    ASSERT_TRUE(Succeeded(g_Factions.Load(SampleTable("factions.kxdat"))));
    ASSERT_TRUE(Succeeded(g_Weapons.Load(SampleTable(CWeaponTable::FileName))));
    // Counted before the unit types load, because an unknown weapon name there adds a weapon to
    // the table.
    const int weaponCount = g_Weapons.GetCount();
    ASSERT_TRUE(Succeeded(g_UnitTypes.Load(SampleTable(CUnitTypeTable::FileName))));

    EXPECT_EQ(LogText(), "") << "a string key is defined twice";
    EXPECT_EQ(g_Weapons.GetCount(), weaponCount) << "a unit type names a weapon that does not exist";
    EXPECT_EQ(CountOf(g_TerrainTypes), Terrain::Count);
    EXPECT_EQ(CountOf(g_TerrainFeatures), Feature::Count);
    // One cost for each pair of terrain and movement type.
    EXPECT_EQ(CountOf(g_MovementCosts), Terrain::Count * CountOf(g_MovementTypes));
    for (const STerrainType& terrain : g_TerrainTypes)
        EXPECT_FALSE(terrain.Name.startsWith("IDS_")) << terrain.Name.toStdString();

    std::set<int32_t> classes;
    for (const SUnitType* type : g_UnitTypes) {
        classes.insert(type->Class);
        EXPECT_TRUE(IsIndexOf(g_Factions, type->Faction) && IsIndexOf(g_MovementTypes, type->MovementType))
            << type->ID.toStdString();
    }
    // The set holds each class once, so this counts different classes, not unit types.
    EXPECT_EQ(CountOf(classes), UnitClass::Transport);
}

} // namespace
