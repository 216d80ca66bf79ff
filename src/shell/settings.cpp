/*
 * Carries the editor's state from one run to the next through a settings store. Saving and
 * restoring use the same keys and the same order of numbers within a key, so the two halves must
 * change together. Values are checked on reading, and one that is missing or out of range falls
 * back to the present value or a fixed default. The game's tables and the edit layers must exist
 * before restoring, because factions and layers are counted here.
 */
#include "shell/settings.h"

#include "core/log.h"
#include "gamedata/faction_table.h"
#include "gamedata/unit_type_table.h"
#include "mapview/edit_layer_list.h"
#include "mapview/view_options.h"
#include "platform/settings_store.h"
#include "shell/main_window.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// These names are what earlier runs have stored; renaming one makes the editor forget that
// setting.
constexpr const char* Group = "Editor";
constexpr const char* Placement = "WindowPlacement"; // left, top, width, height, maximised
constexpr const char* SplitterPos = "SplitterPos";
constexpr const char* LastOpenMap = "LastOpenMap";
constexpr const char* PadImage = "PadImage";
constexpr const char* ZoomFactor = "ZoomFactor";
constexpr const char* FogOfWar = "FoW";
constexpr const char* UnitFilter = "UnitFilter"; // class, flag, scenario's factions only, with icons only
constexpr const char* ActiveLayer = "ActiveLayer";

// Both RestoreView and SaveView walk this table, so a new on-off option of the view needs only a
// row here.
constexpr std::pair<const char*, bool CMapView::*> ViewFlags[] = {
    {"ShowHexBorders", &CMapView::ShowHexBorders},
    {"ShowMapBoundaries", &CMapView::ShowMapBoundaries},
    {"LimitPadImageToInGameBoundaries", &CMapView::LimitPadImage},
};

// No desktop reaches further.
constexpr int MaxPixels = 32767;

QString LayerVisible(int index) {
    return Format("Layer%dVisible", index);
}

bool IsPixelCount(int number) {
    // Negative numbers are allowed, since a screen to the left of or above the main one has
    // negative coordinates.
    return number >= -MaxPixels && number <= MaxPixels;
}

// The window may have been left on a screen that is gone, or on a larger one.
void RestorePlacement(const CSettingsStore& store, CMainWindow& frame) {
    const auto numbers = store.Integers(Placement, 5);
    if (!numbers || !std::ranges::all_of(*numbers, IsPixelCount))
        return;
    const QRect place(numbers->at(0), numbers->at(1), numbers->at(2), numbers->at(3));
    // Tests the middle of the top edge, where the window can be grabbed. A place at 100, 50 of 800
    // by 600 is looked up at 499, 50. If no screen holds that point, the window keeps its first
    // position.
    const QScreen* screen = QGuiApplication::screenAt({place.center().x(), place.top()});
    // A width or height of zero or less makes the rectangle invalid. The size is cut to the whole
    // virtual desktop, so a window may still span several screens.
    if (screen && place.isValid())
        frame.setGeometry({place.topLeft(), place.size().boundedTo(screen->virtualSize())});
    // Applies even if the position was rejected, so a maximised window comes back maximised.
    if (numbers->at(4) == 1)
        frame.setWindowState(Qt::WindowMaximized);
}

void RestoreView(const CSettingsStore& store, CMapView& view) {
    view.Zoom = store.Integer(ZoomFactor, 1, CMapView::MaxZoom).value_or(view.Zoom);
    for (const auto& [name, flag] : ViewFlags)
        view.*flag = store.Flag(name).value_or(view.*flag);
    // The upper limit keeps the cast within the enumeration, with Side2 taken as its last value.
    // Unlike the options above, a missing number gives 0 and not the present setting.
    g_FogOfWar = static_cast<EFogOfWar>(store.Integer(FogOfWar, 0, static_cast<int>(EFogOfWar::Side2)).value_or(0));
}

void RestoreUnitFilter(const CSettingsStore& store) {
    const auto numbers = store.Integers(UnitFilter, 4);
    if (!numbers)
        return;
    // With 8 factions, 7 is kept, while 8 and -1 become Any. A filter stored for a game with more
    // factions thus widens instead of pointing past the table.
    const auto indexOrAny = [](int index, int count) { return index >= 0 && index < count ? index : SUnitFilter::Any; };
    g_UnitFilter = {.Class = indexOrAny(numbers->at(0), UnitClass::Transport + 1),
                    .Flag = indexOrAny(numbers->at(1), CountOf(g_Factions)),
                    .ScenarioFactionsOnly = numbers->at(2) == 1,
                    .IconsOnly = numbers->at(3) == 1};
}

void RestoreFiles(const CSettingsStore& store, CFileCommands& files) {
    // A missing entry and an empty one both mean that there is nothing to reopen; an untitled map
    // is stored as empty text. The pad image is tried even if the scenario fails.
    if (const QString path = store.Text(LastOpenMap).value_or(""); !path.isEmpty() && !files.LoadScenario(path))
        g_Log.Write("Could not reopen the scenario '%s'.", path);
    if (const QString path = store.Text(PadImage).value_or(""); !path.isEmpty())
        files.LoadPadImage(path);
}

void RestoreLayers(const CSettingsStore& store, CSideBar& sideBar) {
    for (int i = 0; i < g_EditLayers.GetCount(); ++i)
        if (const auto shown = store.Flag(LayerVisible(i)))
            g_EditLayers.GetLayer(i).SetShown(*shown);
    g_EditLayers.SetCurrentLayer(store.Integer(ActiveLayer, 0, LayerCommandCount() - 1).value_or(0));
    // Takes no layer as argument, so it has to follow the choice of the current one.
    sideBar.SetLayer();
}

void SaveView(CSettingsStore& store, const CMapView& view) {
    store.Set(LastOpenMap, view.FileName);
    store.Set(PadImage, view.PadImageFile);
    store.Set(ZoomFactor, view.Zoom);
    for (const auto& [name, flag] : ViewFlags)
        store.Set(name, view.*flag);
    store.Set(FogOfWar, static_cast<int>(g_FogOfWar));
}

void SaveLayers(CSettingsStore& store) {
    // RestoreUnitFilter reads these four by position. The two flags are stored as 1 or 0.
    store.Set(UnitFilter,
              {g_UnitFilter.Class, g_UnitFilter.Flag, g_UnitFilter.ScenarioFactionsOnly, g_UnitFilter.IconsOnly});
    for (int i = 0; i < g_EditLayers.GetCount(); ++i)
        store.Set(LayerVisible(i), g_EditLayers.GetLayer(i).IsShown());
    store.Set(ActiveLayer, g_EditLayers.GetCurrentIndex());
}

} // namespace

std::optional<QString> StoredLanguage() {
    // Read outside the editor's own group. Only the length is checked: "en" is accepted, "english"
    // gives no value, and the caller then keeps its default.
    const std::optional<QString> language = CSettingsStore().Text("Language");
    return language && language->size() <= 2 ? language : std::nullopt;
}

void RestoreSettings(CMainWindow& frame) {
    const CSettingsStore store(Group);
    RestorePlacement(store, frame);
    // The lower limit of 1 keeps a stored width of zero from hiding the side bar.
    if (const auto position = store.Integer(SplitterPos, 1, MaxPixels))
        frame.SetSplitterPos(*position);
    RestoreView(store, frame.View());
    RestoreUnitFilter(store);
    // The scenario is loaded before the layers are restored, so the side bar is set up with the
    // reopened map in place.
    RestoreFiles(store, frame.Files());
    RestoreLayers(store, frame.SideBar());
}

void SaveSettings(const CMainWindow& frame) {
    CSettingsStore store(Group);
    // The geometry the window has when not maximised, so that leaving the maximised state in the
    // next run gives back the old size.
    const QRect place = frame.normalGeometry();
    store.Set(Placement, {place.x(), place.y(), place.width(), place.height(), frame.isMaximized()});
    store.Set(SplitterPos, frame.SplitterPos());
    SaveView(store, frame.View());
    SaveLayers(store);
}
