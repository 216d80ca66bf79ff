#include "gamedata/tile_set.h"
#include "mapview/edit_layer_list.h"
#include "mapview/layers/tile_layer.h"
#include "scenario/scenario.h"
#include "tests/support/editor_test.h"

namespace {

using testing::ElementsAre;

class GenerateCommands : public CEditorTest {
protected:
    // The first hex asks for a tile in each layer.
    void SetUp() override {
        WriteFile("Data/strings_editor.kxdat", "IDS_MENU_TOOLS_GENERATE_TILES_CUR_LAYER\tThis Layer\n");
        Start();
        g_TileSet.Layers[0].FilePaths = {"tile_desert_01.png", "tile_desert_15.png"};
        g_TileSet.Layers[1].FilePaths = {"tile_strongpoint_02.png"};
        Hex().BaseTerrain = Terrain::Wasteland;
        Hex().OverlayTerrain = Terrain::Strongpoint;
    }

    static SScnHex& Hex() { return g_Scenario.Hexes[0]; }

    template <class Test>
    static void MakeCurrent(Test isWanted) {
        for (int index = 0; index < g_EditLayers.GetCount(); ++index)
            if (isWanted(dynamic_cast<const CTileEditLayer*>(&g_EditLayers.GetLayer(index))))
                g_EditLayers.SetCurrentLayer(index);
    }
};

} // namespace

TEST_F(GenerateCommands, OnlyARunThatChangesTilesMarksTheDocument) {
    PressKeys("G");
    EXPECT_THAT(Hex().Tiles, ElementsAre(1, 0));
    EXPECT_TRUE(std::exchange(View().Modified, false));

    PressKeys("G");
    EXPECT_FALSE(View().Modified);
}

TEST_F(GenerateCommands, TheCurrentLayerIsGeneratedIfItHoldsTiles) {
    MakeCurrent([](const CTileEditLayer* layer) { return !layer; });
    Run(ECommand::GenerateLayerTiles);
    EXPECT_THAT(Hex().Tiles, ElementsAre(NoTile, NoTile));
    EXPECT_FALSE(View().Modified);

    MakeCurrent([](const CTileEditLayer* layer) { return layer && layer->TileSetLayer == 1; });
    Run(ECommand::GenerateLayerTiles);
    EXPECT_THAT(Hex().Tiles, ElementsAre(NoTile, 0));
    EXPECT_TRUE(View().Modified);
}

TEST_F(GenerateCommands, EachRunLogsAMissingNameOnce) {
    for (SScnHex& hex : g_Scenario.Hexes)
        hex.BaseTerrain = Terrain::DeepWater;
    for (const int runs : {1, 2}) {
        Run(ECommand::GenerateTiles);
        EXPECT_EQ(LogText().count("The tile set has no tile named 'tile_sea_01.png'."), runs);
    }
}
