/*
 * Lets the user choose a unit and its animation, and shift the unit's sprite until the two fit.
 * OnInitPage loads the tables and fills the lists before anything is shown. After that,
 * selections, arrow keys and drags change m_Tables directly and then refresh the preview, which is
 * worked out afresh from m_UnitRow, the tables and the facing chosen on the page. Saving depends
 * on m_Loaded, the result of that first load.
 */
#include "tools/efxeditor/efx_editor.h"

#include "core/data_paths.h"
#include "core/log.h"
#include "core/string_table.h"
#include "dialogs/failure_message.h"
#include "gamedata/tile_set.h"
#include "htmlui/option_lists.h"
#include "platform/containers.h"
#include "platform/paths.h"

#include <QApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QTimer>

namespace {

QString TablePath() {
    return ResolveDataPath(EDataFolder::Graphics, SEffectTables::FileName);
}

// Reading and writing find the same copy, and neither creates one.
CStatus WithTableFile(const auto& use) {
    const QString path = TablePath();
    // An empty path means that no copy of the file was found, and `use` is then not called.
    return path.isEmpty() ? CStatus::Failure(g_StringTable.Lookup("IDS_EFX_NOT_FOUND")) : use(path);
}

// Backslashes become slashes before the encoding, which spares only slashes. Blanks and brackets
// in a file name are encoded, so a bracket cannot end the url() early.
QString StyleUrl(const QString& path) {
    return "url(" + QUrl::toPercentEncoding(WithForwardSlashes(path), "/") + ')';
}

bool IsMirrored(int facing) {
    return facing >= DrawnFacingCount;
}

// The mirrored facings count backwards through the drawn ones: SW (3) uses SE (2), W (4) uses E
// (1) and NW (5) uses NE (0).
int DrawnFacing(int facing) {
    return IsMirrored(facing) ? FacingCount - 1 - facing : facing;
}

// The animations are strips of frames, and a mirrored strip begins with its last frame. This is how far the preview
// moves it to show the first frame, as the plain facings do.
int64_t MirroredStripShift(const SWeaponAnim& anim, int drawnFacing) {
    const QString path = ResolveDataPath(EDataFolder::Graphics, "Animations/" + anim.Files[drawnFacing]);
    // A strip 320 wide with frames of 64 gives 256. An image that cannot be read has a width of
    // -1, which makes the difference negative for any usable frame size and the shift 0.
    const int64_t spare = int64_t{QImageReader(path).size().width()} - anim.FrameSize;
    return anim.FrameSize > 0 && spare > 0 ? spare : 0;
}

QString UnitLabel(const SUnitEffect& unit, const SUnitEffect* previous) {
    // Only the row directly above is compared, so equal units are marked only where they are
    // neighbours.
    const bool repeats = previous && previous->Icon == unit.Icon && previous->Weapon == unit.Weapon;
    return Format("%s (%d)%s", unit.Icon, unit.Weapon, repeats ? " #2" : "");
}

// Each comparison counts as 0 or 1, so Right gives (1,0), Up gives (0,-1) and any other key (0,0).
QPoint StepOf(int key) {
    return {(key == Qt::Key_Right) - (key == Qt::Key_Left), (key == Qt::Key_Down) - (key == Qt::Key_Up)};
}

// Moving the sprite one way moves its point under the anchor the other way.
int32_t OffsetAfter(int32_t offset, int32_t step, int32_t spriteSize) {
    // The point stays on the sprite: with a width of 64, an offset of 60 and a step of -10 give
    // 70, which is cut to 63. Raising the size to at least 1 keeps the upper bound from falling
    // below the lower one, which std::clamp does not allow.
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{offset} - step, 0, std::max(spriteSize, 1) - 1));
}

} // namespace

CEfxEditor::CEfxEditor() : CTkHTMLDialog({"Efx Editor", "editor_efxeditor.htm", {1024, 768}}) {
    setWindowTitle(g_StringTable.Lookup("Efx Editor"));
    // The filter sits on the application because the input goes to child widgets. It therefore
    // sees the events of every window, and eventFilter has to pick out its own.
    qApp->installEventFilter(this);
}

void CEfxEditor::OnInitPage() {
    m_Loaded = LoadEffectTables();
    FillUnitOptions(Element("UnitList"));
    FillAnimOptions(Element("Anim"));
    Element("UnitList").SetValue(0);
    // The row is read back from the page, so an empty list yields -1, for which no unit is
    // selected.
    ShowUnit(Page().SelectedRow("UnitList", m_Tables.Units.size()).value_or(-1));
    // Empty lists over a table that exists would look like lost work. The reason is given once the window shows.
    if (const QString path = TablePath(); !m_Loaded && !path.isEmpty())
        QTimer::singleShot(0, this,
                           [this, path] { ShowFileFailure(this, "IDS_EFX_FAILED_LOAD", path, m_Loaded.Reason()); });
}

void CEfxEditor::OnCommand(const CElement& button) {
    if (GetElementCommandName(button).contains("save", Qt::CaseInsensitive))
        return OnSave();
    // The facing is not stored here but read from the page at each refresh, so every command other
    // than saving simply refreshes the preview.
    UpdatePreviewImages();
    CTkHTMLDialog::OnCommand(button);
}

void CEfxEditor::OnSelectionChanged(const CElement& option) {
    // A drop-down has its popup between itself and its options.
    const QStringList owners{option.Parent().Id(), option.Parent().Parent().Id()};
    if (owners.contains("UnitList")) {
        if (const auto row = Page().SelectedRow("UnitList", m_Tables.Units.size()))
            ShowUnit(*row);
    } else if (owners.contains("Anim")) {
        SelectAnim();
    }
}

bool CEfxEditor::eventFilter(QObject* receiver, QEvent* event) {
    // The type test makes the cast valid. isAncestorOf is false for the dialog itself and for
    // other windows, so their events take the usual way.
    if (!receiver->isWidgetType() || !isAncestorOf(static_cast<QWidget*>(receiver)))
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        keyPressEvent(static_cast<QKeyEvent*>(event));
        // Stopping the event here also keeps it from travelling up to the dialog, where
        // keyPressEvent would move the sprite a second time.
        return true;
    case QEvent::KeyRelease:
        keyReleaseEvent(static_cast<QKeyEvent*>(event));
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return OnMouse(*static_cast<QMouseEvent*>(event));
    default:
        return false;
    }
}

void CEfxEditor::keyPressEvent(QKeyEvent* event) {
    MoveSprite(StepOf(event->key()));
    CTkHTMLDialog::keyPressEvent(event);
}

bool CEfxEditor::OnMouse(const QMouseEvent& event) {
    const QPoint point = Page().mapFromGlobal(event.globalPosition().toPoint());
    // A move event carries no button, so it falls to the second branch. A double click arrives in
    // place of the second press and must be able to start a drag too. Releasing the button, or
    // pressing it outside the preview, ends the drag.
    if (event.button() == Qt::LeftButton) {
        const bool grabs = event.type() != QEvent::MouseButtonRelease && Element("Effect").Box().contains(point);
        m_DragPoint = grabs ? std::optional(point) : std::nullopt;
    } else if (m_DragPoint) {
        // Each move counts from the previous point, not from where the drag began. From (100,50)
        // to (104,49) the step is (4,-1), and (104,49) becomes the new start.
        MoveSprite(point - std::exchange(*m_DragPoint, point));
    }
    // Events are kept from the page only during a drag. The release has already ended it and so
    // still reaches the page.
    return m_DragPoint.has_value();
}

CStatus CEfxEditor::LoadEffectTables() {
    return WithTableFile([this](const QString& path) { return m_Tables.Load(path); });
}

// Empty tables must not replace a file that could not be read.
CStatus CEfxEditor::SaveEffectTables() const {
    if (!m_Loaded)
        return CStatus::Failure(g_StringTable.Lookup("IDS_EFX_NOT_LOADED") + ' ' + m_Loaded.Reason());
    return WithTableFile([this](const QString& path) { return m_Tables.Save(path); });
}

void CEfxEditor::OnSave() {
    if (const CStatus status = g_Log.Report(SaveEffectTables()); !status)
        ShowFileFailure(this, "IDS_EFX_FAILED_SAVE", SEffectTables::FileName, status.Reason());
}

void CEfxEditor::FillUnitOptions(const CElement& list) const {
    QString rows;
    for (int32_t i = 0; i < CountOf(m_Tables.Units); ++i)
        rows += OptionRow(i, UnitLabel(m_Tables.Units[i], ElementAt(m_Tables.Units, i - 1)));
    FillOptions(list, EBlankRow::Without, rows);
}

void CEfxEditor::FillAnimOptions(const CElement& list) const {
    QString rows;
    for (int32_t i = 0; i < CountOf(m_Tables.Anims); ++i)
        rows += OptionRow(i, m_Tables.Anims[i].Alias);
    FillOptions(list, EBlankRow::With, rows);
}

void CEfxEditor::ShowUnit(int32_t row) {
    // The row and the facing must both be set before UpdatePreviewImages, which reads them. An
    // unknown alias gives -1, so the list then shows no animation as chosen.
    m_UnitRow = row;
    const SUnitEffect* unit = SelectedUnit();
    Element("NE").SetValue(0);
    Element("Anim").SetValue(unit ? m_Tables.FindAnim(unit->AnimAliases.front()) : -1);
    UpdatePreviewImages();
}

void CEfxEditor::SelectAnim() {
    const auto row = Page().SelectedRow("Anim", m_Tables.Anims.size());
    if (SUnitEffect* unit = SelectedUnit())
        unit->AnimAliases.front() = row ? m_Tables.Anims[*row].Alias : QString();
    UpdatePreviewImages();
}

void CEfxEditor::MoveSprite(QPoint step) {
    SUnitEffect* unit = SelectedUnit();
    if (!unit)
        return;
    // Only the offset of the facing on view changes. The pictures stay the same, so refreshing the
    // position is enough.
    QPoint& offset = unit->Offsets[Facing()];
    offset = {OffsetAfter(offset.x(), step.x(), g_TileSet.UnitWidth),
              OffsetAfter(offset.y(), step.y(), g_TileSet.UnitHeight)};
    UpdatePreviewOffset();
}

void CEfxEditor::UpdatePreviewImages() {
    const CElement preview = Element("Effect");
    const int facing = Facing();
    if (const SUnitEffect* unit = SelectedUnit())
        preview.SetStyle("background-image", StyleUrl(Format("Graphics/Units/%s%02d.png", unit->Icon, facing + 1)));
    if (const SWeaponAnim* anim = CurrentAnim()) {
        const int drawnFacing = DrawnFacing(facing);
        const bool mirrored = IsMirrored(facing);
        preview.SetStyle("foreground-image", StyleUrl("Graphics/Animations/" + anim->Files[drawnFacing]));
        // Plain facings set these two styles as well, so that nothing of a mirrored facing stays
        // behind.
        preview.SetStyle("foreground-image-transformation", mirrored ? "flip-x()" : "");
        preview.SetStyle("foreground-position-left",
                         mirrored ? Format("%dpx", -MirroredStripShift(*anim, drawnFacing)) : QString());
    }
    UpdatePreviewOffset();
}

void CEfxEditor::UpdatePreviewOffset() {
    const SUnitEffect* unit = SelectedUnit();
    const SWeaponAnim* anim = CurrentAnim();
    if (!unit || !anim)
        return;
    const QPoint anchor = anim->Anchors[DrawnFacing(Facing())];
    const QPoint offset = unit->Offsets[Facing()];
    // In a mirrored frame the anchor is measured from the other edge. With a frame of 64 and an
    // anchor at 20 it lies at 44, and an offset of 30 then puts the sprite at 14px.
    const int64_t anchorX = IsMirrored(Facing()) ? int64_t{anim->FrameSize} - anchor.x() : anchor.x();
    Element("Effect").SetStyle("background-position-left", Format("%dpx", anchorX - offset.x()));
    Element("Effect").SetStyle("background-position-top", Format("%dpx", int64_t{anchor.y()} - offset.y()));
}

int CEfxEditor::Facing() const {
    return Page().SelectedRow("NE", FacingCount).value_or(0);
}

// The pointer leads into m_Tables and must not be kept across a reload or a change in the number
// of units. It is null while m_UnitRow is -1.
SUnitEffect* CEfxEditor::SelectedUnit() {
    return ElementAt(m_Tables.Units, m_UnitRow);
}

// The unit's first alias counts for every facing. Without a match the first animation stands in.
const SWeaponAnim* CEfxEditor::CurrentAnim() {
    const SUnitEffect* unit = SelectedUnit();
    // FindAnim's -1 is raised to 0, so the preview can show the first animation while the list
    // shows none. With no animations at all the result is null.
    return ElementAt(m_Tables.Anims, unit ? std::max(m_Tables.FindAnim(unit->AnimAliases.front()), 0) : 0);
}
