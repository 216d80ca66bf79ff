#include "mapview/layers/units/visibility.h"
#include "mapview/view_options.h"
#include "tests/mapview/map_test.h"
#include "tests/support/page_user.h"

namespace {

class UnitsLayer : public CMapTest {
protected:
    void ChooseType(const QString& id) { Choose(ELayerKind::Units, g_UnitTypes.IndexOf(id)); }
    static QString TypeAt(int32_t x, int32_t y, int slot = 0) {
        return Hex(x, y).Units[slot] ? Hex(x, y).Units[slot]->Type : "-";
    }

    QImage PictureWith(const SScnUnit& unit) {
        Hex(1, 1).Units[0] = unit;
        return Painted();
    }
};

TEST_F(UnitsLayer, PlacesSelectsRetypesMovesAndCopies) {
    g_Scenario.Factions = {{.Faction = 1, .Side = 1}};
    ChooseType("tuk_ram");
    Drag({{1, 1}, {2, 1}});
    EXPECT_TRUE(*Hex(1, 1).Units[0] == (SScnUnit{.Type = "tuk_ram", .Side = 1, .Flag = 1}));
    EXPECT_EQ(TypeAt(2, 1), "-") << "dragging places nothing";
    ChooseType("kiln_tongs");
    Click({3, 3});
    EXPECT_EQ(Hex(3, 3).Units[0]->Side, 0) << "a faction that takes no part";

    EXPECT_TRUE(Click({1, 1}));
    EXPECT_EQ(TypeAt(1, 1), "tuk_ram") << "the first click selects";
    ChooseType("tuk_kite");
    Click({1, 1});
    ShiftClick({5, 5});
    EXPECT_EQ(TypeAt(5, 5), "tuk_kite");
    EXPECT_EQ(g_SelectedUnitHex, (SHexCoord{1, 1}));

    Click({3, 3});
    EXPECT_EQ(TypeAt(1, 1) + ' ' + TypeAt(3, 3), "kiln_tongs tuk_kite");
    EXPECT_EQ(g_SelectedUnitHex, NoHex);
    EXPECT_FALSE(ShiftClick({6, 6}));
    g_SelectedUnitHex = {7, 7};
    EXPECT_FALSE(ShiftClick({6, 6})) << "a selection with nothing to copy";
}

TEST_F(UnitsLayer, GivesTransportsAndErasesByThePaletteClass) {
    Hex(1, 1).Units = {SScnUnit{.Type = "warden_levy", .ExtraType = "tuk_sledge"}, SScnUnit{.Type = "tuk_kite"}};
    ChooseType("warden_lorry");
    EXPECT_FALSE(Click({0, 0}));
    Click({1, 1});
    EXPECT_EQ(Hex(1, 1).Units[0]->OrganicTransport, "warden_lorry");
    EXPECT_EQ(g_SelectedUnitHex, NoHex);

    const auto eraseWithClass = [this](int32_t unitClass) {
        g_UnitTypes.FindById("warden_lorry")->Class = unitClass;
        return RightClick({1, 1});
    };
    eraseWithClass(14);
    EXPECT_THAT(Hex(1, 1).Units[0]->TypeIds(), testing::ElementsAre("warden_levy", "", "tuk_sledge"));
    eraseWithClass(17);
    EXPECT_THAT(Hex(1, 1).Units[0]->TypeIds(), testing::ElementsAre("warden_levy", "", ""));
    g_SelectedUnitHex = {1, 1};
    eraseWithClass(UnitClass::Transport);
    EXPECT_EQ(TypeAt(1, 1), "warden_levy") << "only the selection goes";
    eraseWithClass(UnitClass::Transport);
    EXPECT_EQ(TypeAt(1, 1, 0) + TypeAt(1, 1, 1), "-tuk_kite");
    EXPECT_TRUE(eraseWithClass(UnitClass::Transport));
    EXPECT_FALSE(eraseWithClass(UnitClass::Transport));
}

TEST_F(UnitsLayer, TheSelectionEndsWithTheMapOrItsUnits) {
    for (const ELayerNotice notice :
         {ELayerNotice::DocumentReplaced, ELayerNotice::MapResized, ELayerNotice::UnitsRemoved}) {
        g_SelectedUnitHex = {9, 9};
        g_EditLayers.NotifyAll(notice);
        EXPECT_EQ(g_SelectedUnitHex, NoHex);
    }
}

TEST_F(UnitsLayer, ThePaletteFollowsTheFilterAndSurvivesALostType) {
    const CEditLayer& layer = Choose(ELayerKind::Units);
    g_UnitTypes.GetAt(0)->ID = "renamed";
    EXPECT_FALSE(Click({1, 1}) || RightClick({1, 1}) || m_SideBar->grab().isNull());

    g_UnitTypes.FindById("tuk_sledge")->Icon = "none";
    g_Scenario.Factions = {{.Faction = 0}, {.Faction = 1}};
    const std::pair<SUnitFilter, int> cases[] = {
        {{.Class = UnitClass::Transport}, 3},
        {{.Class = UnitClass::Transport, .Flag = 2}, 1},
        {{.Class = UnitClass::Transport, .ScenarioFactionsOnly = true}, 2},
        {{.Class = UnitClass::Transport, .ScenarioFactionsOnly = true, .IconsOnly = true}, 1},
        {{.Class = 99}, 0},
    };
    for (const auto& [filter, count] : cases) {
        g_UnitFilter = filter;
        g_EditLayers.NotifyAll(ELayerNotice::DocumentReplaced);
        EXPECT_EQ(layer.GetItemCount(), count);
    }
    EXPECT_FALSE(Click({1, 1}));
}

TEST_F(UnitsLayer, TheFilterScreenNarrowsThePalette) {
    CScriptedUser user;
    CEditLayer& layer = Choose(ELayerKind::Units);
    for (const char* button : {"cancel", "ok"}) {
        EXPECT_EQ(layer.GetItemCount(), g_UnitTypes.GetCount());
        WillUsePage(user, [button](const CPageUser& page) {
            page.Pick("Class", "Infantry");
            page.Pick("Flag", "Tuk Clans");
            page.Click(button);
        });
        layer.ShowOptions();
    }
    EXPECT_EQ(layer.GetItemCount(), 2);
}

TEST_F(UnitsLayer, ThePictureFollowsFacingTransportAndStrength) {
    const QImage empty = Painted();
    const auto levy = [](int32_t side, int32_t facing) {
        return SScnUnit{.Type = "warden_levy", .Side = side, .IconOrientation = facing};
    };
    EXPECT_EQ(PictureWith(levy(1, NoDirection)), PictureWith(levy(0, West)));
    EXPECT_EQ(PictureWith(levy(7, NoDirection)), PictureWith(levy(1, East)));
    EXPECT_NE(PictureWith(levy(0, West)), PictureWith(levy(0, East)));
    EXPECT_EQ(PictureWith(levy(0, East | West)), empty);

    const SScnUnit carried{.Type = "warden_levy", .OrganicTransport = "tuk_sledge", .ExtraType = "warden_lorry"};
    EXPECT_EQ(PictureWith(carried), PictureWith({.Type = "warden_lorry", .Strength = 20}));
    g_ShowTransports = false;
    EXPECT_EQ(PictureWith(carried), PictureWith({.Type = "warden_levy"}));
    EXPECT_NE(PictureWith({.Type = "gone"}), empty);
}

TEST_F(UnitsLayer, ASideSeesAsFarAsItsUnitsSpotEvenFromOutsideTheView) {
    g_UnitTypes.FindById("salt_mines")->Spotting = 0;
    g_UnitTypes.FindById("warden_levy")->Spotting = 1;
    g_UnitTypes.FindById("tuk_kite")->Spotting = 3;
    Hex(1, 1).Units[1] = SScnUnit{.Type = "warden_levy", .Side = 0};
    Hex(0, 4).Units[0] = SScnUnit{.Type = "salt_mines", .Side = 0};
    Hex(8, 4).Units[0] = SScnUnit{.Type = "tuk_kite", .Side = 0};
    Hex(3, 3).Units = {SScnUnit{.Type = "tuk_kite", .Side = 1}, SScnUnit{.Type = "gone", .Side = 0}};

    const SHexRange range{{0, 1}, {7, 5}};
    const CVisibility visibility(g_Scenario, CUnitTypeIndex(g_UnitTypes), 0, range);
    QString seen;
    range.ForEach([&](SHexCoord hex) { seen += visibility.IsVisible(hex) ? 'o' : '.'; });
    EXPECT_EQ(seen, "ooo...o"
                    ".oo...o"
                    ".....oo"
                    "o....oo");
}

} // namespace
