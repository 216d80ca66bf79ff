/*
 * Exercises the scenario document in memory: making and resizing maps, deep copying and comparing,
 * and the lists of strings and zone names. The fixture's 4 x 3 map carries the letters a to l as
 * unit names, so a map can be compared as a short picture after its hexes have moved. The refusal
 * tests compare whole scenarios, which shows that a failed call leaves nothing half done.
 */
#include "core/string_table.h"
#include "gamedata/terrain_table.h"
#include "scenario/scenario.h"
#include "tests/support/game_test.h"

using testing::Each;
using testing::ElementsAre;

namespace {

class Scenario : public CGameTest {
protected:
    // Each hex of the 4 x 3 map holds a unit named by a letter.
    Scenario() {
        m_Map.New(4, 3);
        for (char letter = 'a'; SScnHex & hex : m_Map.Hexes)
            hex.Units[1] = SScnUnit{.Name = QChar(letter++), .Trigger = {SScnTimeCondition{}}};
        m_Map.Scripts.push_back({.Actions = {SScnHexAction{}}});
    }

    // The units' letters row by row, with a dot for a fresh hex.
    static QString Picture(const CScenario& map) {
        // A hex that is not fresh must have a unit in slot 1, since its name is read without a
        // test.
        QString text;
        for (int64_t index = 0; const SScnHex& hex : map.Hexes) {
            text += hex == MakeFreshHex() ? "." : hex.Units[1]->Name;
            text += ++index % map.Width == 0 ? " " : "";
        }
        return text.trimmed();
    }

    CScenario m_Map;
};

} // namespace

TEST_F(Scenario, NewStartsAfresh) {
    g_TerrainFeatures.resize(2);
    m_Map.Header.Turns = 20;
    ASSERT_TRUE(m_Map.New(3, 2));
    EXPECT_EQ(Picture(m_Map), "... ...");
    // FieldsAre takes one matcher per member in the order of declaration, so a member added to
    // SScnHex needs its matcher here before this compiles.
    EXPECT_THAT(m_Map.GetHex({2, 1}),
                testing::FieldsAre(ElementsAre(0, 0), testing::ElementsAreArray(std::vector(9, -1)), -1, -1, -1, 1, -1,
                                   -2, 0U, 0U, 0U, Each(testing::IsFalse())));
    EXPECT_EQ(m_Map.Header.Turns, 1);
    EXPECT_TRUE(m_Map.Scripts.empty());
    EXPECT_THAT(m_Map.Sides, ElementsAre(SScnSide{.Name = "Side 1", .UnitOrientation = 4},
                                         SScnSide{.Name = "Side 2", .UnitOrientation = 64}));
    EXPECT_TRUE(m_Map.New(0, 0) && m_Map.Hexes.empty());
}

TEST_F(Scenario, ImpossibleSizesChangeNothing) {
    const CScenario before = m_Map;
    // The product of two negative sides is positive, so a test of the hex count alone would let
    // this through.
    EXPECT_FALSE(m_Map.New(-2, -2));
    // 65536 * 65536 is 2^32, which becomes 0 in 32 bits.
    EXPECT_FALSE(m_Map.New(65536, 65536));
    EXPECT_FALSE(m_Map.Resize({INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX}));
    // Leads to the same 65536 x 65536, by way of 4 + 65532 and 3 + 65533.
    EXPECT_FALSE(m_Map.Resize({0, 0, 65532, 65533}));
    EXPECT_TRUE(m_Map == before);
}

TEST_F(Scenario, ResizeMovesHexesAndNothingElse) {
    // Counts go left, top, right, bottom; negative ones cut. If an odd number of rows is added or
    // cut at the top, rows that land on an odd line move one hex to the left: with {0, 1, 0, 0}
    // "abcd" becomes "bcd." while "efgh" stays. The second case would leave 4 - 2 = 2 columns and
    // is expected to succeed without any change. The last two keep the size but push the old hexes
    // right off the map.
    const std::pair<SEdgeCounts, const char*> cases[] = {
        {{0, 0, 0, 0}, "abcd efgh ijkl"},
        {{-2, 0, 0, 5}, "abcd efgh ijkl"},
        {{2, 0, -1, 1}, "..abc ..efg ..ijk ....."},
        {{-1, 2, 0, -1}, "... ... bcd fgh"},
        {{0, 1, 0, 0}, ".... bcd. efgh jkl."},
        {{1, 1, -1, 0}, ".... abc. .efg ijk."},
        {{0, -1, 0, 1}, "efgh jkl. ...."},
        {{0, -25, 0, 25}, ".... .... ...."},
        {{INT32_MAX, 0, -INT32_MAX, 0}, ".... .... ...."},
    };
    for (const auto& [counts, expected] : cases) {
        CScenario map = m_Map;
        EXPECT_TRUE(map.Resize(counts));
        EXPECT_EQ(Picture(map), expected);
        EXPECT_EQ(std::ssize(map.Hexes), map.HexCount());
        EXPECT_TRUE(map.Scripts == m_Map.Scripts);
    }
}

TEST_F(Scenario, CopiesAndComparisonsAreDeep) {
    // Each edit reaches through a pointer or a list into the copy. The reference casts throw if
    // copying has lost the derived type.
    const std::function<void(CScenario&)> edits[] = {
        [](CScenario& map) { map.Hexes[0].Units[1]->Heroes.emplace_back(); },
        [](CScenario& map) { dynamic_cast<SScnTimeCondition&>(*map.Hexes[0].Units[1]->Trigger[0]).To = 9; },
        [](CScenario& map) { dynamic_cast<SScnHexAction&>(*map.Scripts[0].Actions[0]).Tiles = {1}; },
        [](CScenario& map) { map.Scripts[0].Actions[0] = SScnParamAction{}; },
        [](CScenario& map) { map.Hexes[0].Units[1] = nullptr; },
    };
    CScenario copy;
    for (const auto& edit : edits) {
        // Assigning over the edited copy must also undo the edit before, including an action of
        // another type and an emptied slot.
        copy = m_Map;
        EXPECT_TRUE(copy == m_Map);
        edit(copy);
        EXPECT_FALSE(copy == m_Map);
    }
}

TEST_F(Scenario, RemovingAStringRenumbersTheLabels) {
    for (int x = 0; x < 4; ++x)
        m_Map.GetHex({x, 1}).StringIndex = m_Map.AddString(QString::number(x));
    m_Map.SetString(3, "last");
    // The list has four entries, so 4 is the first index past its end.
    for (const int bad : {-1, 4}) {
        m_Map.SetString(bad, "stray");
        m_Map.RemoveString(bad);
    }
    m_Map.RemoveString(1);
    // Three strings are left, so index 3 points past them and has to read as no label.
    m_Map.GetHex({0, 0}).StringIndex = 3;

    EXPECT_THAT(m_Map.Strings, ElementsAre("0", "2", "last"));
    EXPECT_EQ(m_Map.GetHex({1, 1}).StringIndex, NoString);
    // The last three lie off the map. By row * width + column, (-1,2) would be index 7, the hex
    // labelled "last", and (4,0) index 4, labelled "0"; so the coordinates need checking, not just
    // the index.
    const std::pair<SHexCoord, const char*> labels[] = {{{0, 1}, "0"}, {{2, 1}, "2"}, {{3, 1}, "last"}, {{0, 0}, ""},
                                                        {{-1, 2}, ""}, {{4, 0}, ""},  {{0, 3}, ""}};
    for (const auto& [hex, label] : labels)
        EXPECT_EQ(m_Map.GetHexString(hex), label);
}

TEST_F(Scenario, ZonesWithoutANameGoByTheirNumber) {
    g_StringTable.Load(WriteFile("strings.kxdat", "IDS_FORMAT_ZONE\tZone %d\n"));
    // Index 2 makes the list grow to three with blanks before it; the indices on either side of
    // the valid range are ignored.
    for (const int zone : {-1, 2, ZoneCount})
        m_Map.SetZoneName(zone, "Ford");
    m_Map.SetZoneName(0, "");
    EXPECT_THAT(m_Map.ZoneNames, ElementsAre("", "", "Ford"));
    // Numbers shown to the user start at 1, and zone 3 gets one although the list ends before it.
    for (const auto& [zone, name] : {std::pair{0, "Zone 1"}, {2, "Ford"}, {3, "Zone 4"}})
        EXPECT_EQ(m_Map.GetZoneName(zone), name);
}
