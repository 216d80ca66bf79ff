/*
 * Carries out the commands that change the scenario, or the tables beside it, in one step instead
 * of hex by hex. Most ask first, return early on refusal, change g_Scenario, tell the edit layers
 * if they are affected, and end in ShowChange. They share the global scenario and layer list, and
 * they report unsaved work through the view's Modified flag.
 */
#include "shell/edit_commands.h"

#include "core/log.h"
#include "core/string_table.h"
#include "dialogs/classic/edit_strings_dialog.h"
#include "dialogs/classic/quick_add_string_dialog.h"
#include "dialogs/classic/resize_dialog.h"
#include "dialogs/screens/scenario_params_screen.h"
#include "mapview/edit_layer_list.h"
#include "mapview/layers/tile_layer.h"
#include "mapview/map_view.h"
#include "mapview/side_bar.h"
#include "mapview/tilegen/tile_generator.h"
#include "platform/user_prompts.h"
#include "shell/map_size.h"
#include "tools/efxeditor/efx_editor.h"
#include "tools/uniteditor/unit_editor.h"

namespace {

// Modified is what the caption's mark and the question about saving go by, so call this only after
// the scenario has really changed.
void ShowChange(CMapView& view) {
    view.Modified = true;
    view.Invalidate();
}

int64_t LongerSideAfter(const SEdgeCounts& counts) {
    // The first operand is 64 bits wide, so large counts cannot overflow the sum. A map of 100 by
    // 80 with 5 more columns west and 5 east gives max(110, 80) = 110.
    return std::max(int64_t{g_Scenario.Width} + counts.West + counts.East,
                    int64_t{g_Scenario.Height} + counts.North + counts.South);
}

// With no tile layer current, a run for the current layer writes nothing.
int32_t CurrentTileLayer() {
    const auto* layer = dynamic_cast<const CTileEditLayer*>(&g_EditLayers.GetCurrentLayer());
    return layer ? layer->TileSetLayer : -1;
}

} // namespace

void OnGenerateTiles(CMapView& view, bool currentLayerOnly) {
    // No value means no restriction to a layer, which differs from the -1 that CurrentTileLayer
    // gives when a layer of another kind is current.
    const auto onlyLayer = currentLayerOnly ? std::optional(CurrentTileLayer()) : std::nullopt;
    const SGenerationResult result = GenerateTiles(g_Scenario, g_TileSet, g_Random, onlyLayer);
    for (const QString& name : result.MissingNames)
        g_Log.Write("The tile set has no tile named '%s'.", name);
    if (result.Changed)
        ShowChange(view);
}

void OnScenarioParams(CMapView& view) {
    if (EditScenarioParams(g_Scenario))
        ShowChange(view);
}

void OnCropMap(CMapView& view) {
    CResizeDlg dialog([](QWidget& over, const SEdgeCounts& counts) {
        return AcceptMapSize(over, LongerSideAfter(counts) <= MaxMapSide);
    });
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog has tested only the upper limit, so Resize can still refuse. In that case the
    // view and the layers are left alone.
    if (!g_Scenario.Resize(dialog.Counts))
        return ShowMapSizeRefusal(view);
    view.UpdateScrollBars();
    g_EditLayers.NotifyAll(ELayerNotice::MapResized);
    ShowChange(view);
}

void OnEditMapStrings(CMapView& view, CSideBar& sideBar) {
    CEditStringsDlg dialog(g_Scenario);
    dialog.exec();
    sideBar.SetLayer();
    view.Invalidate();
    // The dialog's own flag decides, not how it was closed, so edits made before a cancel still
    // count as unsaved.
    if (dialog.Changed)
        view.Modified = true;
}

// Cancel, too, leaves changes in the tables.
void OnUnitEditor(CMapView& view) {
    // Modified stays as it was, because it speaks for the scenario, and the unit types are kept in
    // a table with its own file.
    CUnitEditor().DoModal();
    g_EditLayers.NotifyAll(ELayerNotice::UnitTypesChanged);
    view.Invalidate();
}

void OnEfxEditor() {
    CEfxEditor().DoModal();
}

void OnContentPackageId(CMapView& view) {
    // A reference into the header, so the assignment below writes straight to the scenario. An
    // empty text counts as no change, so the id cannot be cleared here.
    QString& id = g_Scenario.Header.ContentPackageId;
    CQuickAddStringDlg dialog(id, "Content Package ID");
    if (dialog.exec() != QDialog::Accepted || dialog.Text.isEmpty() || dialog.Text == id)
        return;
    id = dialog.Text;
    view.Modified = true;
}

void OnRemoveAllTiles(CMapView& view) {
    if (!AskYesNo(&view, "Remove all tiles?"))
        return;
    for (SScnHex& hex : g_Scenario.Hexes) {
        std::ranges::fill(hex.Tiles, NoTile);
        // The mask describes the tiles just removed, so it has to go with them.
        hex.HandPlacedMask = 0;
    }
    ShowChange(view);
}

void OnRemoveAllUnits(CMapView& view) {
    if (!AskYesNo(&view, g_StringTable.Lookup("IDS_MB_REMOVE_UNITS")))
        return;
    for (SScnHex& hex : g_Scenario.Hexes)
        hex.Units = {};
    // Sent after the last hex is emptied, so that a layer that looks at the scenario finds no
    // units left.
    g_EditLayers.NotifyAll(ELayerNotice::UnitsRemoved);
    ShowChange(view);
}
