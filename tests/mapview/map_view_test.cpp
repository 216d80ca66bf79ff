#include "gamedata/tile_set.h"
#include "gamedata/unit_type_table.h"
#include "mapview/view_options.h"
#include "platform/random.h"
#include "tests/mapview/map_test.h"
#include "tests/support/pictures.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>

namespace {

class MapView : public CMapTest {
protected:
    void SetZoom(int zoom) {
        m_View->Zoom = zoom;
        m_View->UpdateScrollBars();
    }

    // Something of every layer on most hexes.
    static void FillMap() {
        g_Scenario.Strings = {"Reed Ford"};
        for (SScnHex& hex : g_Scenario.Hexes) {
            const auto oneIn = [](int count) { return g_Random.Next() % count == 0; };
            hex.BaseTerrain = g_Random.Next() % Terrain::FirstOverlay;
            hex.OverlayTerrain = oneIn(2) ? g_Random.Next() % Terrain::Count : Terrain::None;
            hex.Features[g_Random.Next() % Feature::Count] = oneIn(2) ? g_Random.Next() : 0;
            hex.Tiles[0] = oneIn(3) ? 1 : NoTile;
            hex.StringIndex = oneIn(5) ? 0 : NoString;
            hex.Flag = g_Random.Next() % 8 - 4;
            hex.SpecialMask = 1U << g_Random.Next() % 20;
            if (oneIn(8))
                hex.Units[0] = SScnUnit{.Type = g_UnitTypes.GetAt(g_Random.Next() % 20)->ID, .Side = 0, .Flag = 1};
        }
    }

    static void TurnWheel(QAbstractScrollArea& pane, int delta) {
        QWheelEvent turn({5, 5}, {}, {}, {0, delta}, {}, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(pane.viewport(), &turn);
    }
};

TEST_F(MapView, AtEveryZoomMatchesTheFullScalePictureReduced) {
    g_Scenario.New(6, 6);
    FillMap();
    g_FogOfWar = EFogOfWar::Side1;
    Choose(ELayerKind::Elevation);
    m_View->resize(1600, 1160);
    SetZoom(1);
    const QImage full = Painted();
    for (int zoom = 2; zoom <= CMapView::MaxZoom; ++zoom) {
        SetZoom(zoom);
        EXPECT_LT(SPictureDifference(Painted(), ReducedPicture(full, zoom)).Mean, 2.0) << "zoom " << zoom;
    }
}

TEST_F(MapView, ScrollingShiftsThePictureAndReachesTheLastHexOfTheLargestMap) {
    FillMap();
    SetZoom(3);
    const QImage before = Painted();
    m_View->horizontalScrollBar()->setValue(37);
    m_View->verticalScrollBar()->setValue(50);
    EXPECT_EQ(SPictureDifference(Painted(), before.copy(QRect(37, 50, 500, 400))).Worst, 0);

    g_Scenario.New(1000, 1000);
    SetZoom(1);
    TurnWheel(*m_View, -360);
    EXPECT_EQ(m_View->verticalScrollBar()->value(), g_TileSet.HexHeight);
    for (QScrollBar* bar : {m_View->horizontalScrollBar(), m_View->verticalScrollBar()})
        bar->triggerAction(QScrollBar::SliderToMaximum);
    EXPECT_TRUE(Click({999, 999}));
    EXPECT_EQ(Hex(999, 999).Terrain, Terrain::Wasteland);
}

TEST_F(MapView, EditsLeaveNothingStaleOnScreen) {
    g_FogOfWar = EFogOfWar::Side1;
    m_View->Invalidate();
    const auto expectFresh = [this](const char* edit) {
        const QImage onScreen = OnScreen();
        EXPECT_EQ(SPictureDifference(onScreen, Painted()).Worst, 0) << edit;
    };
    Choose(ELayerKind::Terrain, Terrain::Grass);
    ShiftClick({0, 0});
    expectFresh("fill");
    Choose(ELayerKind::TerrainFeatures);
    Drag({{2, 2}, {2, 3}, {3, 4}});
    expectFresh("river");
    RightClick({2, 3});
    expectFresh("erased river");
    Choose(ELayerKind::Elevation);
    expectFresh("levels shown");
    Choose(ELayerKind::Units, 1);
    expectFresh("levels hidden");
    Click({5, 5});
    expectFresh("unit under fog");
    Click({5, 5});
    expectFresh("selection");
    RightClick({0, 0});
    expectFresh("selection cancelled from afar");
}

TEST_F(MapView, ThePadImageLiesUnderTheWholeMapOrWithinTheBoundary) {
    QImage halves(2, 1, QImage::Format_RGB32);
    halves.setPixel(0, 0, qRgb(0, 200, 0));
    halves.setPixel(1, 0, qRgb(0, 0, 200));
    halves.save(PathOf("pad.png"));
    ASSERT_TRUE(m_View->PadImage.Load(PathOf("pad.png")));
    m_View->ShowHexBorders = false;

    // The map is 672 x 496 pixels at this zoom, and the boundary runs from (32, 48) to (640, 448).
    QImage picture = Painted();
    EXPECT_EQ(picture.pixel(2, 2), qRgb(0, 200, 0));
    EXPECT_EQ(picture.pixel(670, 494), qRgb(0, 0, 200));
    EXPECT_EQ(picture.pixel(675, 494), qRgb(0, 0, 0));
    m_View->LimitPadImage = true;
    picture = Painted();
    EXPECT_EQ(picture.pixel(31, 100), qRgb(0, 0, 0));
    EXPECT_GT(qRed(picture.pixel(32, 48)), 0);
    EXPECT_EQ(picture.pixel(33, 49), qRgb(0, 200, 0));
    EXPECT_EQ(picture.pixel(639, 447), qRgb(0, 0, 200));
}

TEST_F(MapView, DrawsAndDescribesAnyValueThatAFileOrTableCanCarry) {
    const std::array odd = {INT32_MIN, -3, -1, 0, 7, 36, 9999, INT32_MAX};
    const auto any = [&] { return odd[g_Random.Next() % odd.size()]; };
    for (SUnitType* type : g_UnitTypes)
        type->Spotting = any();
    for (SScnHex& hex : g_Scenario.Hexes) {
        std::ranges::generate(hex.Tiles, any);
        std::ranges::generate(hex.Features, any);
        for (int32_t* value :
             {&hex.Terrain, &hex.BaseTerrain, &hex.OverlayTerrain, &hex.Elevation, &hex.StringIndex, &hex.Flag})
            *value = any();
        hex.SpecialMask = hex.ZoneMask = any();
        const auto id = [] { return g_Random.Next() % 3 ? g_UnitTypes.GetAt(g_Random.Next() % 4)->ID : "gone"; };
        for (auto& unit : hex.Units)
            unit = SScnUnit{.Type = id(),
                            .OrganicTransport = id(),
                            .Side = any(),
                            .Flag = any(),
                            .Strength = any(),
                            .IconOrientation = any()};
    }
    g_FogOfWar = EFogOfWar::Side1;
    g_SelectedUnitHex = {4, 4};
    g_EditLayers.NotifyAll(ELayerNotice::ItemSelected);
    for (int64_t i = 0; i < g_Scenario.HexCount(); ++i)
        Hover(g_Scenario.CoordOf(i));

    for (const bool withoutSizes : {false, true}) {
        if (withoutSizes)
            g_TileSet.HexWidth = g_TileSet.HexHeight = g_TileSet.HexStepX = g_TileSet.HexStepY = g_TileSet.TileWidth =
                g_TileSet.UnitWidth = g_TileSet.UnitHeight = 0;
        for (const ELayerKind kind : {ELayerKind::Tile, ELayerKind::SpecialHexes, ELayerKind::Units, ELayerKind::Zones,
                                      ELayerKind::Elevation}) {
            Choose(kind);
            EXPECT_FALSE(Painted().isNull() || m_SideBar->grab().isNull());
            Click({1, 1});
        }
    }
}

TEST_F(MapView, TheStatusTextsFollowThePointerOverTheMap) {
    QStringList texts;
    QObject::connect(m_View.get(), &CMapView::StatusChanged, [&](auto... parts) { texts = {parts...}; });
    Hover({3, 4});
    EXPECT_EQ(texts, QStringList({" (3,4)", "", ""}));

    Hex(3, 4).StringIndex = g_Scenario.AddString("Ford");
    Hex(3, 4).Units[0] = SScnUnit{.Name = "Alpha",
                                  .Type = "warden_levy",
                                  .OrganicTransport = "gone",
                                  .ExtraType = "warden_lorry",
                                  .Entrenchment = 2};
    Hex(2, 4).Terrain = Terrain::Hill;
    g_SelectedUnitHex = {1, 4};
    Hover({3, 4});
    Hover({10, 4});
    EXPECT_EQ(texts, QStringList({"Ford (3,4)", "Blocked LOS: 50%", "Alpha [Levy] [Lorry] Ent:2"}));
}

TEST_F(MapView, TheSideBarSelectsOnReleaseAndScrollsByRows) {
    const auto selectedAfterClick = [this](QPoint point) {
        QTest::mouseClick(m_SideBar->viewport(), Qt::LeftButton, {}, point);
        return g_EditLayers.GetSelectedItem();
    };
    // Two columns of 138 x 148 pixels.
    EXPECT_EQ(selectedAfterClick({140, 150}), 3);
    EXPECT_EQ(selectedAfterClick({280, 10}), 3) << "beyond the last column";
    TurnWheel(*m_SideBar, -120);
    EXPECT_EQ(selectedAfterClick({10, 10}), 2);
    m_SideBar->verticalScrollBar()->triggerAction(QScrollBar::SliderToMaximum);
    EXPECT_EQ(selectedAfterClick({140, 150}), 35);
    EXPECT_EQ(selectedAfterClick({10, 300}), 35) << "beyond the last item";

    Choose(ELayerKind::Strings);
    EXPECT_EQ(selectedAfterClick({10, 10}), -1);
    EXPECT_FALSE(m_SideBar->verticalScrollBar()->isEnabled());
}

} // namespace
