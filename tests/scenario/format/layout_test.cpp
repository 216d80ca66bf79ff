/*
 * Checks that scenario files of versions 1 to 57 load field by field, and how unusual content is
 * read. Where a test needs such content, it patches the bytes of a CSampleFile at a named place,
 * brings the sample's Document in line and compares it with what is loaded. The last test builds a
 * large scenario of its own and also loads it in plain form.
 */
#include "gamedata/terrain_table.h"
#include "gamedata/tile_set.h"
#include "platform/random.h"
#include "scenario/format/container.h"
#include "tests/scenario/format/sample_file.h"

namespace {

using ScenarioLayout = CScenarioFileTest;

// One document takes them all, newest first, so that whatever an older file lacks would show if it lingered.
TEST_F(ScenarioLayout, EveryVersionLoadsFieldByFieldAndSavesAsTheCurrentOne) {
    CScenario scenario;
    for (int version = 57; version >= 1; --version) {
        SCOPED_TRACE(version);
        const CSampleFile file(version);
        ASSERT_TRUE(Succeeded(scenario.Load(WriteFile("sample.kxscn", file.Bytes))));
        ASSERT_TRUE(scenario == file.Document);
        ASSERT_TRUE(Succeeded(scenario.Save(PathOf("saved.kxscn"))));
        ASSERT_EQ(ReadBytes(PathOf("saved.kxscn")), file.Resaved);
    }
}

TEST_F(ScenarioLayout, TheScrambleTableIsFixedAndRepeatsEveryHundredBytes) {
    QByteArray key(250, '\0');
    ScrambleBuffer({key.data(), 250});
    EXPECT_EQ(key.left(4).toHex(), "0b5f979b");
    // Positions 98 and 99 end one round of the table, so the 0b5f after them is its start again.
    EXPECT_EQ(key.mid(98, 4).toHex(), "5fa60b5f");
    EXPECT_EQ(key.mid(100), key.left(150));
}

TEST_F(ScenarioLayout, AnyFlagButZeroMeansScrambled) {
    CSampleFile file;
    for (const char flag : {'\1', '\2', '\xFF'}) {
        // Byte 4 follows the four bytes of the version. Resaved is scrambled in version 57, so
        // each load has to undo that.
        file.Resaved[4] = flag;
        EXPECT_TRUE(Loaded(file.Resaved) == file.Document) << int{flag};
    }
}

TEST_F(ScenarioLayout, HexesTakeTheShapeOfThisGame) {
    const CSampleFile file;
    for (const auto& [layers, features] : {std::pair{7, 0}, {11, 1}, {8, 14}}) {
        g_TileSet.Layers.resize(layers);
        g_TerrainFeatures.resize(features);
        CScenario expected = file.Document;
        for (SScnHex& hex : expected.Hexes) {
            hex.Tiles.resize(layers, -1);
            hex.Features.resize(features, 0);
        }
        EXPECT_TRUE(Loaded(file.Bytes) == expected) << layers;
        ASSERT_TRUE(Succeeded(expected.Save(PathOf("saved.kxscn"))));
        EXPECT_TRUE(Loaded(ReadBytes(PathOf("saved.kxscn"))) == expected) << layers;
    }
}

TEST_F(ScenarioLayout, AMissingTerrainIsTheOverlayOrElseTheBase) {
    for (const auto& [overlay, terrain] : {std::pair{-1, 2}, {12, 12}}) {
        const QByteArray bytes = CSampleFile().Overwrite(CSampleFile::HexTerrain, {-1, 2, overlay}).Bytes;
        EXPECT_EQ(Loaded(bytes).Hexes.at(0).Terrain, terrain);
    }
}

TEST_F(ScenarioLayout, NegativeCountsOfConditionsHeroesAndUnitsMeanNone) {
    CSampleFile file;
    file.Overwrite(CSampleFile::EmptyTrigger, {-1}).Overwrite(CSampleFile::NoHeroes, {INT32_MIN});
    EXPECT_TRUE(Loaded(file.Bytes) == file.Document);

    for (SScnHex& hex : file.Document.Hexes)
        hex.Units = {};
    // The three units still follow the count, so bytes left over at the end do not make loading
    // fail.
    EXPECT_TRUE(Loaded(file.Overwrite(CSampleFile::UnitCount, {-3}).Bytes) == file.Document);
}

TEST_F(ScenarioLayout, AConditionOfAnUnknownKindIsDropped) {
    CSampleFile file;
    // The hero count comes right behind the empty trigger, so the two entries land in the trigger.
    // Kind 9 takes up only its code, and the reader goes on with kind 3 and its Prob of 0.
    file.Overwrite(CSampleFile::EmptyTrigger, {2}).Insert(CSampleFile::NoHeroes, {9, 3, 0});
    file.Document.Hexes[1].Units[1]->Trigger.emplace_back(SScnRandomCondition());
    EXPECT_TRUE(Loaded(file.Bytes) == file.Document);
}

TEST_F(ScenarioLayout, TheLaterOfTwoUnitsInOneSlotStays) {
    CSampleFile file;
    file.Document.Hexes[1].Units = {};
    // Moves the first unit to hex 5, slot 0, where the second unit is read after it.
    EXPECT_TRUE(Loaded(file.Overwrite(CSampleFile::Placement, {5, 0}).Bytes) == file.Document);
}

TEST_F(ScenarioLayout, ATextEndsAtItsFirstZeroByte) {
    CSampleFile file;
    // The name starts at byte 9, after version, flag and length, so this is its third character.
    // The stored length stays, which keeps the next field in place.
    file.Bytes[11] = '\0';
    file.Document.Header.Name.truncate(2);
    EXPECT_TRUE(Loaded(file.Bytes) == file.Document);
}

using LargeScenario = CGameTest;

TEST_F(LargeScenario, KeepsItsScramblingAndContentAcrossChunks) {
    CScenario scenario;
    scenario.New(90, 90);
    // The package id makes Save scramble the file. An empty image would be filled in from the file
    // name, and the two files below differ in that.
    scenario.Header = {.Description = QString(250'001, 'd'), .ContentPackageId = "pack", .ImageFile = "a.png"};
    for (SScnHex& hex : scenario.Hexes)
        hex.Tiles.back() = hex.Elevation = g_Random.Next();
    ASSERT_TRUE(Succeeded(scenario.Save(PathOf("a.kxscn"))));

    QByteArray plain = ReadBytes(PathOf("a.kxscn"));
    plain[4] = 0;
    // A second pass undoes the first, and the five-byte head is never scrambled.
    ScrambleBuffer({plain.data() + 5, plain.data() + plain.size()});
    for (const QString& path : {PathOf("a.kxscn"), WriteFile("plain.kxscn", plain)}) {
        CScenario loaded;
        EXPECT_TRUE(Succeeded(loaded.Load(path)));
        EXPECT_TRUE(loaded == scenario);
    }
}

} // namespace
