// Painting the map view, against one alpha blend of a picture of the view's size.
#include "bench/maps.h"
#include "bench/ratios.h"
#include "mapview/edit_layer_list.h"
#include "mapview/map_view.h"
#include "mapview/view_options.h"

#include <QApplication>
#include <QPainter>

namespace {

constexpr QSize ViewSize(1920, 1080);

enum class EContent { Terrain, Everything };

QImage MakeScreen() {
    QImage screen(ViewSize, QImage::Format_RGB32);
    screen.fill(Qt::darkGreen);
    return screen;
}

// The veil has an alpha of 128, so every pixel has to be mixed with the one below it and none can
// simply be copied or skipped.
void AlphaBlend(benchmark::State& state) {
    QImage screen = MakeScreen();
    QImage veil(ViewSize, QImage::Format_ARGB32_Premultiplied);
    veil.fill(QColor(90, 60, 30, 128));
    QPainter painter(&screen);
    for ([[maybe_unused]] auto iteration : state)
        painter.drawImage(0, 0, veil);
}

void ShowMap(CMapView& view, EContent content, int32_t side, int zoom) {
    g_Scenario = MakeFullMap(side);
    g_FogOfWar = EFogOfWar::Side1;
    // The layers hear of the new document before one of them is made current or shown.
    g_EditLayers.NotifyAll(ELayerNotice::DocumentReplaced);
    g_EditLayers.SetCurrentLayer(g_EditLayers.GetCount() - 1);
    // Starts at 1: layer 0 keeps its state for both kinds of content, and the others are switched
    // on or off together.
    for (int i = 1; i < g_EditLayers.GetCount(); ++i)
        g_EditLayers.GetLayer(i).SetShown(content == EContent::Everything);

    view.Zoom = zoom;
    view.show();
    // The difference between view and viewport is what frame and scroll bars take up. Adding it
    // makes the viewport itself 1920 by 1080: a view of 640x480 with a viewport of 620x460 becomes
    // 1940x1100.
    view.resize(view.size() - view.viewport()->size() + ViewSize);
    QApplication::processEvents();
}

void Repaint(benchmark::State& state, EContent content, int32_t side, int zoom, bool oneHex = false) {
    CMapView view;
    ShowMap(view, content, side, zoom);
    QImage screen = MakeScreen();
    const QRect area = oneHex ? view.NeighbourhoodOf({12, 9}) : screen.rect();
    view.viewport()->render(&screen); // the first paint decodes pictures, which the launch benchmark measures
    // The area is drawn at its own offset, so one hex lands where it lies in the full picture.
    // Empty flags leave out the window background and child widgets.
    for ([[maybe_unused]] auto iteration : state)
        view.viewport()->render(&screen, area.topLeft(), area, {});
}

void FloodFill(benchmark::State& state) {
    g_Scenario.New(1000, 1000);
    g_EditLayers.SetCurrentLayer(0);
    for ([[maybe_unused]] auto iteration : state) {
        // Swaps between items 0 and 1, so a fill does not meet the item that the previous one laid
        // and have nothing to change.
        g_EditLayers.SetSelectedItem(1 - g_EditLayers.GetSelectedItem());
        g_EditLayers.GetCurrentLayer().ApplySecondary({500, 500});
    }
}

// Gives the name of the benchmark on the smaller map.
std::string AddRepaints(const std::string& title, EContent content, int32_t smallSide, int zoom, double limit) {
    // The division is in whole numbers, so zoom 3 is named 33%.
    const std::string name = title + "/" + std::to_string(100 / zoom) + "%";
    for (const int32_t side : {smallSide, 1000})
        AddBenchmark(NameWithSize(name, side), [=](auto& state) { Repaint(state, content, side, zoom); });
    AddRatio({NameWithSize(name, smallSide), "AlphaBlend", limit});
    // The view shows the same number of pixels on both maps, so a map with far more hexes may cost
    // at most half as much again.
    AddRatio({NameWithSize(name, 1000), NameWithSize(name, smallSide), 1.5});
    return NameWithSize(name, smallSide);
}

const SBenchmarks Benchmarks([] {
    AddBenchmark("AlphaBlend", AlphaBlend);
    std::string smallestZoom;
    for (int zoom = 1; zoom <= CMapView::MaxZoom; ++zoom) {
        AddRepaints("PaintTerrain", EContent::Terrain, 50, zoom, 15);
        // After the loop this holds the name for MaxZoom on the 200x200 map, the same settings
        // that PaintOneHex uses, so the two differ only in the painted area.
        smallestZoom = AddRepaints("PaintAllLayers", EContent::Everything, 200, zoom, 25);
    }
    AddBenchmark("PaintOneHex",
                 [](auto& state) { Repaint(state, EContent::Everything, 200, CMapView::MaxZoom, true); });
    AddRatio({"PaintOneHex", smallestZoom, 0.2});
    AddBenchmark("FloodFill/1000x1000", FloodFill);
    // The load is registered by another file. Ratios refer to benchmarks by name and are resolved
    // after the run, so the order of registration does not matter.
    AddRatio({"FloodFill/1000x1000", "Load/1000x1000", 1});
});

} // namespace
