/*
 * Describes the commands as rows of data, grouped for the menus and the toolbar. Each call builds
 * its table anew, and LayerRows reads the current edit layers to make one group that selects a
 * layer and another that toggles layers. The toolbar lists IDs alone; the icons stand in the rows
 * of the menus and of CommandsWithoutMenu.
 */
#include "shell/command_table.h"

#include "mapview/edit_layer_list.h"

namespace {

using enum ECommand;
using enum EMark;

// Gives the last positional value of a row a readable name in the tables below.
constexpr bool NeedsText = true;

// The first ten layers have a key each, and the next ten the same keys with Ctrl.
CommandGroup LayerRows(ECommand first, const QString& tenKeys, EMark mark) {
    const QStringList keys = tenKeys.split(' ');
    CommandGroup rows;
    // Layer 9 gets the tenth key, layer 10 the first one with Ctrl, as in "Ctrl+1". In a menu text
    // a single ampersand would mark a shortcut letter, so those in layer names are doubled.
    for (int i = 0; i < LayerCommandCount(); ++i)
        rows.push_back({first + i, g_EditLayers.GetLayer(i).GetName().replace("&", "&&"),
                        (i < keys.size() ? "" : "Ctrl+") + keys[i % keys.size()], "", mark});
    return rows;
}

SMenuRow FileMenu() {
    // Values follow the order of SCommandRow's fields: ID, text, keys, icon, mark, NeedsText.
    // Those left off at the end keep their defaults, but a skipped one in the middle needs an
    // empty string or None.
    return {"IDS_MENU_FILE",
            {{{New, "IDS_MENU_FILE_NEW", "Ctrl+N", "new"},
              {Open, "IDS_MENU_FILE_OPEN", "Ctrl+O", "open"},
              {Save, "IDS_MENU_FILE_SAVE", "Ctrl+S", "save"},
              {SaveAs, "IDS_MENU_FILE_SAVE_AS"}},
             {{AddPadImage, "IDS_MENU_FILE_ADD_PAD"},
              {RemovePadImage, "IDS_MENU_FILE_REMOVE_PAD"},
              {LimitPadImage, "IDS_MENU_FILE_LIMIT_PAD", "", "", Check}},
             CommandGroup{{Exit, "IDS_MENU_FILE_EXIT"}}}};
}

SMenuRow EditMenu() {
    return {"IDS_MENU_EDIT",
            {LayerRows(SelectLayer, "1 2 3 4 5 6 7 8 9 0", Radio),
             {{ScenarioParams, "IDS_MENU_EDIT_SCENARIO_PARAMS"},
              {MapStrings, "IDS_MENU_EDIT_MAP_STRINGS"},
              {UnitEditor, "Unit Editor..."},
              {EfxEditor, "Efx Editor..."}}}};
}

SMenuRow ToolsMenu() {
    // "Remove All Tiles" is a fixed text with no key to look up, so it must not ask for NeedsText,
    // which would disable it.
    return {"IDS_MENU_TOOLS",
            {{{GenerateTiles, "IDS_MENU_TOOLS_GENERATE_TILES", "G"},
              {GenerateLayerTiles, "IDS_MENU_TOOLS_GENERATE_TILES_CUR_LAYER", "", "", None, NeedsText},
              {CropMap, "IDS_MENU_TOOLS_CROP_MAP"},
              {Validate, "IDS_MENU_TOOLS_VALIDATE_SCEN", "", "", None, NeedsText},
              {Statistics, "IDS_MENU_TOOLS_SHOW_STATISTICS", "", "", None, NeedsText},
              {RemoveAllTiles, "Remove All Tiles"},
              {RemoveAllUnits, "IDS_MENU_TOOLS_REMOVE_ALL_UNITS", "", "", None, NeedsText}}}};
}

SMenuRow ZoomMenu() {
    // The offset is the divisor less one: Zoom + 2 divides by 3 and shows 33%.
    return {"IDS_MENU_ZOOM",
            {{{Zoom + 0, "100%", "", "", Radio},
              {Zoom + 1, "50%", "", "", Radio},
              {Zoom + 2, "33%", "", "", Radio},
              {Zoom + 3, "25%", "", "", Radio}}}};
}

SMenuRow ViewMenu() {
    // The three FogOfWar items use up their run of IDs: a fourth would be 32903, which is
    // Statistics.
    return {"IDS_MENU_VIEW",
            {CommandGroup{{PaletteFilter, "IDS_MENU_VIEW_PALETTE_FILTER", "", "filter"}},
             {{HexBorders, "IDS_MENU_VIEW_HEX_BORDERS", "", "borders", Check},
              {InGameBoundaries, "IDS_MENU_VIEW_INGAME_BOUNDARIES", "", "boundaries", Check}},
             {{FogOfWar + 0, "IDS_MENU_VIEW_NO_FOW", "", "", Radio, NeedsText},
              {FogOfWar + 1, "IDS_MENU_VIEW_SIDE1_FOW", "", "", Radio, NeedsText},
              {FogOfWar + 2, "IDS_MENU_VIEW_SIDE2_FOW", "", "", Radio, NeedsText}},
             CommandGroup{{ShowAllTiles, "IDS_MENU_VIEW_SHOW_ALL_TILES", "Space"}},
             LayerRows(ToggleLayer, "F1 F2 F3 F4 F5 F6 F7 F8 F9 F10", Check)}};
}

SMenuRow HelpMenu() {
    return {
        "IDS_MENU_HELP",
        {CommandGroup{{Manual, "IDS_MENU_HELP_MANUAL"}}, CommandGroup{{About, "IDS_MENU_HELP_ABOUT", "", "about"}}}};
}

} // namespace

std::vector<SMenuRow> MenuTable() {
    return {FileMenu(), EditMenu(), ToolsMenu(), ZoomMenu(), ViewMenu(), HelpMenu()};
}

CommandGroup CommandsWithoutMenu() {
    // Transports has a toolbar button; the other two have no text or icon and are reached by their
    // keys.
    return {{Transports, "IDS_TOOLTIP_TRANSPORTS", "", "transports", Check},
            {ContentPackageId, "", "Ctrl+Alt+Shift+P"},
            {SwitchUnitSlot, "", "Tab"}};
}

std::vector<std::vector<ECommand>> ToolBarTable() {
    return {{New, Open, Save}, {HexBorders, InGameBoundaries}, {Transports}, {PaletteFilter}, {About}};
}

int LayerCommandCount() {
    // The limit keeps the layer runs clear of other IDs: with 20 layers they end at 32826 and
    // 32877, before New and MapStrings. It also matches the keys, ten plain and ten with Ctrl; a
    // 21st layer would repeat one.
    return std::min(g_EditLayers.GetCount(), MaxLayerCommands);
}
