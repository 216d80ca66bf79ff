/*
 * Moves the scenario between memory and disk and keeps the view's FileName and Modified in step
 * with it. New and Open first go through QueryClose, which may itself save, and only then ask for
 * a size or a path and replace the scenario. ShowReplacedDocument then brings the view and the
 * layers in line. Each write goes through SaveTo, and an empty FileName stands for a map that has
 * never been saved.
 */
#include "shell/file_commands.h"

#include "core/data_paths.h"
#include "core/log.h"
#include "core/string_table.h"
#include "dialogs/classic/new_map_dialog.h"
#include "dialogs/failure_message.h"
#include "mapview/edit_layer_list.h"
#include "mapview/map_view.h"
#include "platform/paths.h"
#include "shell/map_size.h"
#include "shell/report_commands.h"

#include <QFileInfo>

namespace {

QStringList FiltersFor(const char* key, const char* patterns) {
    // The pattern "*.kxscn" gives two entries, the looked-up label followed by " (*.kxscn)" and
    // the label for all files followed by " (*)".
    return {Format("%s (%s)", g_StringTable.Lookup(key), patterns),
            g_StringTable.Lookup("IDS_FILTER_ALL_FILES") + " (*)"};
}

bool IsPossibleSide(int32_t side) {
    // Both ends are included: 1 and 1000 pass, 0 and 1001 do not.
    return side >= 1 && side <= MaxMapSide;
}

} // namespace

void CFileCommands::OnFileNew() {
    if (!QueryClose())
        return;
    CNewMapDlg dialog([](QWidget& over, int32_t width, int32_t height) {
        return AcceptMapSize(over, IsPossibleSide(width) && IsPossibleSide(height));
    });
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A new map counts as modified from the start, so closing it untouched still asks about
    // saving.
    if (g_Scenario.New(dialog.Width, dialog.Height))
        ShowReplacedDocument({}, /*modified=*/true);
    else
        ShowMapSizeRefusal(m_View);
}

void CFileCommands::OnFileOpen() {
    if (!QueryClose())
        return;
    const QString path = PickScenario(EFileUse::Open, FindBelow(g_GameFolder, "Scenarios"));
    if (path.isEmpty())
        return;
    if (const CStatus status = LoadScenario(path); !status)
        ShowFileFailure(&m_View, "IDS_MB_FAILED_OPEN", path, status.Reason());
}

bool CFileCommands::OnFileSave() {
    if (m_View.FileName.isEmpty() && !OnFileSaveAs())
        return false;
    // The question comes up only when the check finds errors. Declining it gives false, as a
    // failed write does, and QueryClose then keeps the document.
    return (CheckScenario(m_View) || ConfirmProblems()) && SaveTo(m_View.FileName);
}

bool CFileCommands::OnFileSaveAs() {
    const QString path = PickScenario(EFileUse::Save, DocumentsFolder());
    return !path.isEmpty() && SaveTo(path);
}

bool CFileCommands::QueryClose() {
    if (!m_View.Modified)
        return true;
    const auto answer = g_Prompts->Show(&m_View, {g_StringTable.Lookup("IDS_MB_SAVE_CHANGES"), QMessageBox::Question,
                                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel});
    // Yes lets the document go only if the save succeeds, No lets it go unsaved, and every other
    // answer keeps it.
    return answer == QMessageBox::Yes ? OnFileSave() : answer == QMessageBox::No;
}

void CFileCommands::OnAddPadImage() {
    const QStringList filters = FiltersFor("IDS_FILTER_IMAGE_FILES", "*.bmp *.jpg *.gif *.png");
    if (const QString path = g_Prompts->PickFile(&m_View, {EFileUse::Open, filters}); !path.isEmpty())
        LoadPadImage(path);
}

void CFileCommands::OnRemovePadImage() {
    m_View.PadImage = {};
    // The name must go with the image: SaveSettings stores it, and a leftover name would bring the
    // image back at the next start.
    m_View.PadImageFile.clear();
    m_View.Invalidate();
}

// Serves both the Open command and the restoring of settings. The view is touched only on success,
// and the caller decides how to report a failure.
CStatus CFileCommands::LoadScenario(const QString& path) {
    CStatus status = g_Scenario.Load(path);
    if (status)
        ShowReplacedDocument(path, /*modified=*/false);
    return status;
}

void CFileCommands::LoadPadImage(const QString& path) {
    // Loaded into a local image first, so a file that cannot be read leaves the present pad image
    // in place.
    CSpriteImage image;
    if (!image.Load(path))
        return g_Log.Write("Could not load the pad image '%s'.", path);
    m_View.PadImage = std::move(image);
    m_View.PadImageFile = path;
    m_View.Invalidate();
}

QString CFileCommands::PickScenario(EFileUse use, const QString& folderForNewMap) {
    // The folder of the current file wins over the caller's: with "maps/a.kxscn" open, the picker
    // starts in "maps".
    const QString folder = m_View.FileName.isEmpty() ? folderForNewMap : QFileInfo(m_View.FileName).path();
    return g_Prompts->PickFile(&m_View, {use, FiltersFor("IDS_FILTER_GM_SCENARIO_FILES", "*.kxscn"), folder, "kxscn"});
}

bool CFileCommands::ConfirmProblems() {
    const QString question =
        g_StringTable.Lookup("IDS_MB_PROBLEMS_DETECTED") + g_StringTable.Lookup("IDS_MB_SAVE_ANYWAY");
    return AskYesNo(&m_View, question, QMessageBox::Warning);
}

bool CFileCommands::SaveTo(const QString& path) {
    if (const CStatus status = g_Scenario.Save(path); !status) {
        ShowFileFailure(&m_View, "IDS_MB_FAILED_SAVE", path, status.Reason());
        return false;
    }
    // Reached only after a successful write, so a failed save under a new name keeps the old name
    // and the unsaved mark.
    m_View.FileName = path;
    m_View.Modified = false;
    return true;
}

void CFileCommands::ShowReplacedDocument(const QString& fileName, bool modified) {
    m_View.FileName = fileName;
    m_View.Modified = modified;
    m_View.UpdateScrollBars();
    m_View.Invalidate();
    // Sent last, when the view's name, flag and scroll bars already fit the new document.
    g_EditLayers.NotifyAll(ELayerNotice::DocumentReplaced);
}
