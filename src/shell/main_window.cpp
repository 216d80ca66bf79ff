/*
 * Assembles the editor's window and connects each command to the code that carries it out. A
 * triggered action runs its handler, which works on the view, the side bar or m_Files. Handlers do
 * not refresh marks or caption themselves: OnIdle derives both from the current state before the
 * event loop next waits. Closing runs the other way, asking about unsaved changes first and
 * storing the settings only if the window may go.
 */
#include "shell/main_window.h"

#include "core/string_table.h"
#include "dialogs/classic/about_dialog.h"
#include "gamedata/tile_set.h"
#include "platform/window_placement.h"
#include "shell/edit_commands.h"
#include "shell/report_commands.h"
#include "shell/settings.h"
#include "shell/status_bar.h"
#include "shell/view_commands.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QDir>
#include <QScreen>
#include <QScrollBar>

namespace {

constexpr QSize FirstSize(1600, 1000);
constexpr double LargestShareOfScreen = 0.9;

QString CaptionFor(const CMapView& view) {
    const QString name = view.FileName.isEmpty() ? "Untitled" : QDir::toNativeSeparators(view.FileName);
    // Qt would take a single "[*]" for its own modified mark.
    return g_StringTable.Format("IDS_FORMAT_CAPTION_MAIN", name, view.Modified ? " *" : "").replace("[*]", "[*][*]");
}

} // namespace

CMainWindow::CMainWindow() {
    setContextMenuPolicy(Qt::NoContextMenu); // Qt's own would offer to hide the toolbar
    // With 1920 by 1080 pixels available, the limit is 1728 by 972, and the window becomes 1600 by
    // 972.
    resize(FirstSize.boundedTo(screen()->availableSize() * LargestShareOfScreen));
    CenterOverOwner(*this);
    LayOutPanes();
    AddStatusBar();

    // Binding needs the actions to exist, which m_Commands has seen to as a member built before
    // this body runs.
    BindFileCommands();
    BindEditCommands();
    BindReadingCommands();
    BindViewCommands(m_Commands, View(), SideBar());

    // Comes after the layout, because stored values replace the size and the splitter position set
    // above. A missing value leaves them as they are.
    RestoreSettings(*this);
    // Called once by hand, so that marks and caption are right before the event loop first runs.
    OnIdle();
    // The signal comes each time the event loop is about to wait, also while a modal dialog runs
    // its own loop, so OnIdle must stay quick and must not open dialogs.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, &CMainWindow::OnIdle);
}

void CMainWindow::OnIdle() {
    m_Commands.UpdateStates();
    // Comparing first leaves the title bar alone on the many calls that change nothing.
    if (const QString caption = CaptionFor(View()); caption != windowTitle())
        setWindowTitle(caption);
}

void CMainWindow::closeEvent(QCloseEvent* event) {
    // QueryClose may save under a new name, so it has to come before SaveSettings, which stores
    // that name as the map to reopen.
    event->setAccepted(m_Files.QueryClose());
    if (event->isAccepted())
        SaveSettings(*this);
}

void CMainWindow::LayOutPanes() {
    setCentralWidget(m_Splitter);
    m_Splitter->setChildrenCollapsible(false);
    // The view takes the extra width when the window grows. The side bar keeps the default factor
    // of 0 and so its width.
    m_Splitter->setStretchFactor(m_Splitter->indexOf(m_View), 1);
    // Room for two hexes side by side, the frame on both edges and the scroll bar. With a bar of
    // 16, hexes of 60 and a frame of 1 this is 16 + 2 * 61 = 138. The hex width comes from the
    // tile set, which must be loaded by now.
    const int twoColumns =
        SideBar().verticalScrollBar()->sizeHint().width() + 2 * (g_TileSet.HexWidth + SideBar().frameWidth());
    SetSplitterPos(std::min(twoColumns, width() / 2));
}

void CMainWindow::AddStatusBar() {
    auto* bar = new CStatusBar(this);
    setStatusBar(bar);
    connect(m_View, &CMapView::StatusChanged, bar, &CStatusBar::SetTexts);
}

void CMainWindow::BindFileCommands() {
    m_Commands.Handle(ECommand::New, [this] { m_Files.OnFileNew(); });
    m_Commands.Handle(ECommand::Open, [this] { m_Files.OnFileOpen(); });
    m_Commands.Handle(ECommand::Save, [this] { m_Files.OnFileSave(); });
    m_Commands.Handle(ECommand::SaveAs, [this] { m_Files.OnFileSaveAs(); });
    m_Commands.Handle(ECommand::AddPadImage, [this] { m_Files.OnAddPadImage(); });
    m_Commands.Handle(ECommand::RemovePadImage, [this] { m_Files.OnRemovePadImage(); });
    // Goes through closeEvent like the window's own close button, so unsaved changes are asked
    // about here too.
    m_Commands.Handle(ECommand::Exit, [this] { close(); });
}

void CMainWindow::BindEditCommands() {
    // Both commands share one function, and the flag alone limits the run to the current layer.
    m_Commands.Handle(ECommand::GenerateTiles, [this] { OnGenerateTiles(View(), /*currentLayerOnly=*/false); });
    m_Commands.Handle(ECommand::GenerateLayerTiles, [this] { OnGenerateTiles(View(), /*currentLayerOnly=*/true); });
    m_Commands.Handle(ECommand::ScenarioParams, [this] { OnScenarioParams(View()); });
    m_Commands.Handle(ECommand::CropMap, [this] { OnCropMap(View()); });
    m_Commands.Handle(ECommand::MapStrings, [this] { OnEditMapStrings(View(), SideBar()); });
    m_Commands.Handle(ECommand::UnitEditor, [this] { OnUnitEditor(View()); });
    m_Commands.Handle(ECommand::EfxEditor, OnEfxEditor);
    m_Commands.Handle(ECommand::ContentPackageId, [this] { OnContentPackageId(View()); });
    m_Commands.Handle(ECommand::RemoveAllTiles, [this] { OnRemoveAllTiles(View()); });
    m_Commands.Handle(ECommand::RemoveAllUnits, [this] { OnRemoveAllUnits(View()); });
}

void CMainWindow::BindReadingCommands() {
    // These commands change nothing in the document, so they get the window only as the owner for
    // messages.
    m_Commands.Handle(ECommand::Validate, [this] { OnValidateScenario(*this); });
    m_Commands.Handle(ECommand::Statistics, [this] { OnShowStatistics(*this); });
    m_Commands.Handle(ECommand::Manual, [this] { OnHelpManual(*this); });
    m_Commands.Handle(ECommand::About, [] { CAboutDialog().exec(); });
}
