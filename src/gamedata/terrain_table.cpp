/*
 * Fills the terrain types and then the terrain features from two consecutive sections of one file,
 * through a single reader that moves on from the first to the second. A record's place in its
 * table is its row in the section, and hexes refer to terrains by that number.
 */
#include "gamedata/terrain_table.h"

#include "core/log.h"
#include "core/string_table.h"
#include "core/table_reader.h"
#include "gamedata/word_bits.h"

namespace {

constexpr const char* FlagWords[] = {"close",    "river",   "gndsup",  "airsup",  "navalsup",
                                     "navalemb", "airemb",  "railemb", "glow",    "lowsup",
                                     "strait",   "danger1", "danger2", "danger3", "danger4"};

STerrainType ReadTerrainType(const CTableReader& row) {
    STerrainType type{.Name = g_StringTable.Translate(row.GetField(1)),
                      .Text = row.GetField(2),
                      .Value = row.GetInt(3),
                      .Cover = row.GetInt(4),
                      .LosBlocking = row.GetInt(5),
                      .DefenseModifier = row.GetInt(6),
                      .FlagBits = BitsOfWords(row.GetField(7), FlagWords),
                      .SecondName = g_StringTable.Translate(row.GetField(8)),
                      .SecondText = row.GetField(9)};
    // A row without a second name uses the first, already translated.
    if (type.SecondName.isEmpty())
        type.SecondName = type.Name;
    return type;
}

} // namespace

CStatus LoadTerrainTypes(const QString& path) {
    CTableReader reader(path);
    if (CStatus status = reader.ReadVersion("terrain", 1); !status)
        return g_Log.Report(status);

    // Cleared only after the version check, so that a refused file leaves both tables as they
    // were.
    g_TerrainTypes.clear();
    // Row order matters: the third row gets index 2, which is Terrain::Grass.
    reader.ReadSection([&] { g_TerrainTypes.push_back(ReadTerrainType(reader)); });
    g_TerrainFeatures.clear();
    reader.ReadSection([&] {
        g_TerrainFeatures.push_back({g_StringTable.Translate(reader.GetField(1)), reader.GetInt(2), reader.GetInt(3)});
    });
    return CStatus::Success();
}
