// Damaged copies of the sample game's tables: every loader refuses a copy or loads it consistently.
#include "core/data_paths.h"
#include "core/string_table.h"
#include "gamedata/faction_table.h"
#include "gamedata/movement_table.h"
#include "gamedata/record_file.h"
#include "gamedata/terrain_table.h"
#include "gamedata/tile_set.h"
#include "gamedata/unit_type_table.h"
#include "platform/containers.h"
#include "platform/random.h"
#include "tests/support/game_test.h"

#include <QRegularExpression>

#include <functional>

namespace {

int RandomBelow(CRandom& random, qsizetype limit) {
    // The first draw is moved up 15 bits, so places beyond 32767 can come up too: draws of 1 and 5
    // give 32773.
    return static_cast<int>((int64_t{random.Next()} << 15 | random.Next()) % limit);
}

QByteArray EachLine(const QByteArray& table, const std::function<QByteArray(const QByteArray&)>& change) {
    // A table that ends in a newline gives one more, empty line, which is also passed to change.
    QByteArrayList lines = table.split('\n');
    for (QByteArray& line : lines)
        line = change(line);
    return lines.join('\n');
}

QByteArray FirstColumns(const QByteArray& table, int count) {
    return EachLine(table, [count](const QByteArray& line) { return line.split('\t').mid(0, count).join('\t'); });
}

// Truncated, overwritten here and there, with absurd numbers and missing columns, or pure junk.
std::vector<QByteArray> DamagedCopies(const QByteArray& table) {
    std::vector<QByteArray> copies;
    copies.reserve(50); // as many as are made below
    CRandom random;
    // Starts with an empty copy and goes up in twentieths, ending at 95 percent of the table.
    for (int part = 0; part < 20; ++part)
        copies.push_back(table.left(table.size() * part / 20));
    for (int copy = 0; copy < 20; ++copy) {
        QByteArray damaged = table;
        for (int byte = 0; byte < 6; ++byte)
            damaged[RandomBelow(random, damaged.size())] = static_cast<char>(random.Next());
        copies.push_back(damaged);
    }
    QByteArray junk;
    for (int byte = 0; byte < 3000; ++byte)
        junk += static_cast<char>(random.Next());
    copies.push_back(junk);
    // Each run of digits is replaced, also inside an ID. The first number is too large for 64
    // bits, the others are the 32-bit limits; a minus sign stays, so -5 can become --2147483648.
    const QRegularExpression number("\\d+");
    for (const char* absurd : {"99999999999999999999", "2147483647", "-2147483648"})
        copies.push_back(QString::fromLatin1(table).replace(number, absurd).toLatin1());
    for (const int count : {1, 2, 3})
        copies.push_back(FirstColumns(table, count));
    // The whole table on one line, then lines ended by carriage returns alone, then one cell per
    // line.
    copies.push_back(QByteArray(table).replace('\n', '\t'));
    copies.push_back(QByteArray(table).replace('\n', '\r'));
    copies.push_back(QByteArray(table).replace('\t', '\n'));
    return copies;
}

QByteArray SampleTable(EDataFolder folder, const QString& name) {
    return ReadBytes(ResolveDataPath(folder, name, SAMPLE_GAME));
}

class DamagedTables : public CGameTest {
protected:
    // Writes each damaged copy of the sample's table to the same place in the game folder, and checks what loads.
    void ForEachCopy(const QString& name, const QByteArray& sample,
                     const std::function<void(const QString& path)>& loadAndCheck) const {
        // An empty sample would leave RandomBelow dividing by a limit of 0.
        ASSERT_FALSE(sample.isEmpty()) << name.toStdString();
        int copy = 0;
        for (const QByteArray& damaged : DamagedCopies(sample)) {
            // The number in the trace tells the damage: 0 to 19 truncated, 20 to 39 overwritten,
            // 40 junk, 41 to 43 absurd numbers, 44 to 46 missing columns, 47 to 49 swapped
            // separators.
            SCOPED_TRACE(testing::Message() << name.toStdString() << ", copy " << copy++);
            loadAndCheck(WriteFile(name, damaged));
        }
    }

    void ForEachCopy(const QString& dataFile, const std::function<void(const QString& path)>& loadAndCheck) const {
        ForEachCopy("Data/" + dataFile, SampleTable(EDataFolder::Data, dataFile), loadAndCheck);
    }
};

// Each table that the editor can write loads the same records again from what it wrote, apart from the separators
// that it had to leave out.
template <class Table>
void ExpectSavedCopyToMatch(Table& table, const QString& path, const std::function<CStatus()>& load, int& saved) {
    // The IDs are noted before saving, because load refills this same table. ReadBackAs gives each
    // ID in the form expected after the round trip.
    std::vector<QString> ids;
    for (const auto* record : table)
        ids.push_back(ReadBackAs(record->ID));
    // A refused save is no failure here; the callers check at the end that enough copies were
    // saved.
    if (!table.Save())
        return;
    ++saved;
    ASSERT_TRUE(Succeeded(load()));
    std::vector<QString> again;
    for (const auto* record : table)
        again.push_back(record->ID);
    EXPECT_EQ(again, ids) << path.toStdString();
}

} // namespace

TEST_F(DamagedTables, StringTable) {
    ForEachCopy("strings_editor.kxdat", [](const QString& path) {
        // No damage may make this loader refuse, and an empty key still has to give an empty text.
        EXPECT_TRUE(g_StringTable.Load(path));
        EXPECT_EQ(g_StringTable.Lookup(""), "");
    });
}

TEST_F(DamagedTables, TerrainTable) {
    ForEachCopy("terrain.kxdat", [](const QString& path) {
        // A marker record: a refused load has to leave the old list as it was.
        g_TerrainTypes.assign(1, {.Name = "kept", .SecondName = "kept"});
        if (!LoadTerrainTypes(path)) {
            ASSERT_EQ(g_TerrainTypes.size(), 1U);
            EXPECT_EQ(g_TerrainTypes[0].Name, "kept");
        }
        for (const STerrainType& type : g_TerrainTypes)
            EXPECT_TRUE(type.FlagBits < 1U << 15 && (type.Name.isEmpty() || !type.SecondName.isEmpty()));
    });
}

TEST_F(DamagedTables, MovementAndFactionTables) {
    ForEachCopy("movement.kxdat", [](const QString& path) {
        const bool loaded = static_cast<bool>(LoadMovementTypes(path));
        // Here a refused load has to leave both tables empty, even if the copy before it had
        // loaded.
        EXPECT_TRUE(loaded || (g_MovementTypes.empty() && g_MovementCosts.empty()));
        // The costs come in whole multiples of the movement types. With no types the divisor
        // becomes 1 and this passes by itself, so the next check asks for empty costs.
        EXPECT_EQ(g_MovementCosts.size() % std::max<size_t>(g_MovementTypes.size(), 1), 0U);
        EXPECT_TRUE(!g_MovementTypes.empty() || g_MovementCosts.empty());
    });
    ForEachCopy("factions.kxdat",
                [](const QString& path) { EXPECT_TRUE(g_Factions.Load(path) || g_Factions.empty()); });
}

TEST_F(DamagedTables, WeaponTable) {
    int saved = 0;
    ForEachCopy(CWeaponTable::FileName, [&](const QString& path) {
        // Loading has to succeed whatever the bytes, so the records are checked one by one: no
        // empty ID, and no MinRange of 0 beside a positive MaxRange.
        ASSERT_TRUE(Succeeded(g_Weapons.Load(path)));
        for (const SWeaponType* weapon : g_Weapons)
            EXPECT_TRUE(!weapon->ID.isEmpty() && (weapon->MaxRange <= 0 || weapon->MinRange != 0));
        ExpectSavedCopyToMatch(
            g_Weapons, path, [&] { return g_Weapons.Load(path); }, saved);
    });
    // More than 30 of the 50 copies must have been saved, or the comparison would prove little.
    EXPECT_GT(saved, 30);
}

TEST_F(DamagedTables, UnitTypeTable) {
    const QByteArray weapons = SampleTable(EDataFolder::Data, CWeaponTable::FileName);
    int saved = 0;
    ForEachCopy(CUnitTypeTable::FileName, [&](const QString& path) {
        // Loading unit types can add weapons that they name, so each copy starts from a fresh
        // weapon table.
        g_Weapons.Clear();
        ASSERT_TRUE(Succeeded(g_Weapons.Load(WriteFile("weapons", weapons))));
        ASSERT_TRUE(Succeeded(g_UnitTypes.Load(path)));
        for (const SUnitType* type : g_UnitTypes) {
            EXPECT_FALSE(type->ID.isEmpty());
            // An empty slot is fine, but a weapon that is set must belong to the table.
            for (const SWeaponType* weapon : type->Weapons)
                EXPECT_TRUE(!weapon || g_Weapons.PositionOf(weapon) >= 0);
        }
        ExpectSavedCopyToMatch(
            g_UnitTypes, path, [&] { return g_UnitTypes.Load(path); }, saved);
    });
    EXPECT_GT(saved, 30);
}

TEST_F(DamagedTables, TileSet) {
    // A few tiles of each layer are enough, and keep the test quick.
    int tilesInBlock = 0;
    const QByteArray sample =
        EachLine(SampleTable(EDataFolder::Graphics, CTileSet::FileName), [&](const QByteArray& line) {
            // Counts the lines since the last blank one. The first four stay and later ones become
            // #, so the number of lines does not change.
            tilesInBlock = line.trimmed().isEmpty() ? 0 : tilesInBlock + 1;
            return tilesInBlock > 4 ? QByteArray("#") : line;
        });
    // The path goes unused: Load finds the file through the game folder, where the copy was just
    // written.
    ForEachCopy(QString("Graphics/") + CTileSet::FileName, sample, [](const QString&) {
        const bool loaded = static_cast<bool>(g_TileSet.Load());
        const auto inRange = [](int32_t pixels) { return std::abs(pixels) <= 8192; };
        const CTileSet& set = g_TileSet;
        // Checked after a refused load as well, so absurd sizes may not linger in the set.
        EXPECT_TRUE(std::ranges::all_of(std::array{set.HexWidth, set.HexHeight, set.HexStepX, set.HexStepY,
                                                   set.TileWidth, set.TileHeight, set.UnitWidth, set.UnitHeight,
                                                   set.UnitOffsetX, set.UnitOffsetY},
                                        inRange));
        EXPECT_LE(set.Layers.size(), 1000U);
        for (const STileSetLayer& layer : set.Layers) {
            ASSERT_EQ(layer.Images.size(), layer.Offsets.size());
            ASSERT_EQ(layer.Images.size(), layer.FilePaths.size());
            for (const QPoint offset : layer.Offsets)
                EXPECT_TRUE(inRange(offset.x()) && inRange(offset.y()));
        }
        // A tile set that loads without layers still has to report 9.
        EXPECT_TRUE(!loaded || GetTileSetLayerCount() == (set.Layers.empty() ? 9 : CountOf(set.Layers)));
    });
}
