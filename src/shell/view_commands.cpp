/*
 * Ties each view command to the state behind it: a predicate gives its check mark, and a handler
 * changes the state and then refreshes whatever shows it. BindFlag covers on/off switches,
 * BindChoice covers groups of exclusive values, and BindLayer covers the two commands of each edit
 * layer. The lambdas hold references to the view, the side bar, the layers and some globals, so
 * all of these must outlive the bindings.
 */
#include "shell/view_commands.h"

#include "mapview/edit_layer_list.h"
#include "mapview/map_view.h"
#include "mapview/side_bar.h"
#include "mapview/view_options.h"
#include "shell/commands.h"

namespace {

void BindFlag(CCommands& commands, ECommand id, CMapView& view, bool& flag) {
    commands.CheckWhen(id, [&flag] { return flag; });
    commands.Handle(id, [&] {
        flag = !flag;
        view.Invalidate();
    });
}

// One of the values that a variable can take. Choosing the current one again does nothing.
template <class Value>
void BindChoice(CCommands& commands, ECommand id, Value& variable, Value value, const CCommands::Handler& onChange) {
    commands.CheckWhen(id, [&variable, value] { return variable == value; });
    // Value and onChange are copied because the handler runs long after this call has returned.
    // Only the variable is held by reference.
    commands.Handle(id, [&variable, value, onChange] {
        if (std::exchange(variable, value) != value)
            onChange();
    });
}

void BindZoomAndFog(CCommands& commands, CMapView& view) {
    // The zoom commands have consecutive ids that start at zoom 1, so zoom 3 is ECommand::Zoom +
    // 2.
    for (int zoom = 1; zoom <= CMapView::MaxZoom; ++zoom)
        BindChoice(commands, ECommand::Zoom + (zoom - 1), view.Zoom, zoom, [&view] {
            view.UpdateScrollBars();
            view.Invalidate();
        });
    for (const EFogOfWar fog : {EFogOfWar::None, EFogOfWar::Side1, EFogOfWar::Side2})
        BindChoice(commands, ECommand::FogOfWar + static_cast<int>(fog), g_FogOfWar, fog,
                   [&view] { view.Invalidate(); });
}

void BindLayer(CCommands& commands, int index, CMapView& view, CSideBar& sideBar) {
    commands.CheckWhen(ECommand::SelectLayer + index, [index] { return g_EditLayers.GetCurrentIndex() == index; });
    // The list must change before the side bar is told. The map view is not redrawn here.
    commands.Handle(ECommand::SelectLayer + index, [index, &sideBar] {
        g_EditLayers.SetCurrentLayer(index);
        sideBar.SetLayer();
    });

    CEditLayer& layer = g_EditLayers.GetLayer(index);
    commands.CheckWhen(ECommand::ToggleLayer + index, [&layer] { return layer.IsShown(); });
    // Captures the layer by reference, so the layer must keep its address for as long as the
    // command exists.
    commands.Handle(ECommand::ToggleLayer + index, [&] {
        layer.SetShown(!layer.IsShown());
        view.Invalidate();
    });
}

} // namespace

void BindViewCommands(CCommands& commands, CMapView& view, CSideBar& sideBar) {
    BindFlag(commands, ECommand::HexBorders, view, view.ShowHexBorders);
    BindFlag(commands, ECommand::InGameBoundaries, view, view.ShowMapBoundaries);
    BindFlag(commands, ECommand::LimitPadImage, view, view.LimitPadImage);
    BindFlag(commands, ECommand::Transports, view, g_ShowTransports);
    BindZoomAndFog(commands, view);
    for (int i = 0; i < LayerCommandCount(); ++i)
        BindLayer(commands, i, view, sideBar);

    // Both lambdas ask for the current layer when they run, so the command follows the selection.
    commands.EnableWhen(ECommand::PaletteFilter, [] { return g_EditLayers.GetCurrentLayer().HasOptions(); });
    commands.Handle(ECommand::PaletteFilter, [] { g_EditLayers.GetCurrentLayer().ShowOptions(); });
    commands.Handle(ECommand::ShowAllTiles, [&view] {
        g_EditLayers.ToggleTileLayers();
        view.Invalidate();
    });
}
