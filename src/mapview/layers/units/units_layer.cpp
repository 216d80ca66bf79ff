/*
 * Turns clicks on hexes into edits of the units that the scenario holds there. Three globals steer
 * this: the selected hex, which is NoHex when nothing is selected, the active one of a hex's two
 * slots, and the filter that decides what the palette offers. Apply and Erase look at the
 * selection before the palette's type. An edit answers with an EEditResult, which tells the view
 * how much to paint again; where one hex's surroundings are not enough, some also emit MapChanged
 * through the list.
 */
#include "mapview/layers/units/units_layer.h"

#include "dialogs/screens/unit_filter_screen.h"
#include "dialogs/screens/unit_params_screen.h"
#include "gamedata/tile_set.h"
#include "mapview/edit_layer_list.h"
#include "mapview/layers/palette_drawing.h"
#include "mapview/view_options.h"

namespace {

// With a palette type of one of these classes, erasing takes a transport away and leaves the unit.
constexpr int32_t OrganicTransportClass = 14;
constexpr int32_t LastExtraTransportClass = 17;

// Of a palette cell: how far the name reaches below the picture, and up into it.
constexpr int NameBelow = 30;
constexpr int NameOverlap = 20;

// Callers check first that g_SelectedUnitHex is not NoHex. The slot is read anew at each call, so
// a change of the active slot changes which unit counts as selected, and the result may be empty.
TClonePtr<SScnUnit>& SelectedUnit() {
    return g_Scenario.GetHex(g_SelectedUnitHex).Units[g_ActiveUnitSlot];
}

// The slot that holds the unit to work on, or an empty one.
TClonePtr<SScnUnit>& UppermostUnit(SScnHex& hex) {
    // With active slot 0 empty this gives slot 1, and the other way round; if both are empty, it
    // is the inactive one.
    return hex.Units[hex.Units[g_ActiveUnitSlot] ? g_ActiveUnitSlot : 1 - g_ActiveUnitSlot];
}

// The transport goes to the unit in slot 0, whichever slot is active. The member pointer picks the
// field, so that Apply and Erase can share this.
EEditResult SetTransport(SScnHex& hex, QString SScnUnit::*transport, const QString& id) {
    if (!hex.Units[0])
        return EEditResult::Unchanged;
    (*hex.Units[0]).*transport = id;
    return EEditResult::HexChanged;
}

} // namespace

CUnitsEditLayer::CUnitsEditLayer(CEditLayerList& list, const QString& name)
    : CEditLayer(list, ELayerKind::Units, name) {
    g_SelectedUnitHex = NoHex;
    RebuildPalette();
}

QSize CUnitsEditLayer::GetItemSize() const {
    // The halves match the divisor with which DrawItem draws the picture.
    return {g_TileSet.UnitWidth / 2, g_TileSet.UnitHeight / 2 + NameBelow};
}

void CUnitsEditLayer::DrawItem(QPainter& painter, const QRect& cell, int item) const {
    const SUnitType* type = TypeOfItem(item);
    if (const CSpriteImage* picture = type ? m_Icons.GetIcon(type->Icon, East) : nullptr)
        DrawPaletteSprite(painter, *picture, 0, cell.topLeft(), /*divisor=*/2);
    // The text box begins 30 + 20 = 50 pixels above the cell's bottom, so its first 20 lie over
    // the picture, which must therefore be drawn first. A type that the table has lost shows its
    // ID.
    painter.drawText(cell.adjusted(0, cell.height() - NameBelow - NameOverlap, 0, 0),
                     Qt::AlignHCenter | Qt::TextWordWrap,
                     ElidedWords(painter, type ? type->ShortName : m_Palette[item], cell.width()));
}

EEditResult CUnitsEditLayer::Apply(SHexCoord hex) {
    if (m_Palette.isEmpty())
        return EEditResult::Unchanged;
    // A selection elsewhere wins over the palette: this click is the second half of a move.
    if (g_SelectedUnitHex != NoHex && g_SelectedUnitHex != hex)
        return MoveSelectedUnit(hex);

    SScnHex& content = g_Scenario.GetHex(hex);
    const SUnitType* type = TypeOfItem(SelectedItem());
    if (type && type->Class == UnitClass::Transport)
        return SetTransport(content, &SScnUnit::OrganicTransport, type->ID);
    // The first click on a unit selects it. A second click on the same hex fails this test and
    // goes on to PlaceOrRetype.
    if (content.Units[g_ActiveUnitSlot] && g_SelectedUnitHex != hex)
        return Assign(g_SelectedUnitHex, hex);
    return type ? PlaceOrRetype(content, *type) : EEditResult::Unchanged;
}

// While a unit is selected, erasing at any hex just drops the selection, so a deletion then takes
// another click.
EEditResult CUnitsEditLayer::Erase(SHexCoord hex) {
    if (g_SelectedUnitHex != NoHex)
        return CancelSelection();

    SScnHex& content = g_Scenario.GetHex(hex);
    const SUnitType* type = TypeOfItem(SelectedItem());
    // Class 14 clears the organic transport, 15 to 17 the extra type. With such a palette type the
    // unit itself stays, even if it has no transport.
    if (type && type->Class >= OrganicTransportClass && type->Class <= LastExtraTransportClass)
        return SetTransport(
            content, type->Class == OrganicTransportClass ? &SScnUnit::OrganicTransport : &SScnUnit::ExtraType, {});
    return DeleteUnit(content);
}

EEditResult CUnitsEditLayer::ApplySecondary(SHexCoord hex) {
    SScnHex& content = g_Scenario.GetHex(hex);
    if (auto& unit = UppermostUnit(content))
        return EditUnitParams(*unit) ? UnitsChanged() : EEditResult::Unchanged;
    // Both slots of this hex are empty here, so the copy overwrites nothing. The selection stays,
    // and further hexes can be given copies too.
    if (g_SelectedUnitHex == NoHex || !SelectedUnit())
        return EEditResult::Unchanged;
    content.Units[g_ActiveUnitSlot] = SelectedUnit();
    return UnitsChanged();
}

void CUnitsEditLayer::Notify(ELayerNotice notice) {
    // The selection is a mere coordinate, which would otherwise point at whatever the new map
    // holds there.
    if (MapWasRebuilt(notice) || notice == ELayerNotice::UnitsRemoved)
        g_SelectedUnitHex = NoHex;
    if (notice == ELayerNotice::DocumentReplaced || notice == ELayerNotice::UnitTypesChanged)
        RefreshPalette();
}

void CUnitsEditLayer::ShowOptions() {
    CUnitFilterScreen(g_UnitFilter.Class, g_UnitFilter.Flag).DoModal();
    RefreshPalette();
}

bool CUnitsEditLayer::BeginDrawing(const SHexRange& range) {
    // Made anew for each drawing, because its type index is a snapshot. DrawHex uses the painter
    // without a check, so this has to run first.
    m_Painter.emplace(m_Icons, range);
    return true;
}

void CUnitsEditLayer::RebuildPalette() {
    // Comes before the loop, because PassesFilter may ask this cache for icons.
    m_Icons.ForgetMissing();
    m_Palette.clear();
    for (const SUnitType* type : g_UnitTypes)
        if (PassesFilter(*type))
            m_Palette += type->ID;
}

void CUnitsEditLayer::RefreshPalette() {
    RebuildPalette();
    emit List().PaletteChanged();
}

bool CUnitsEditLayer::PassesFilter(const SUnitType& type) const {
    const auto matches = [](int32_t wanted, int32_t value) { return wanted == SUnitFilter::Any || wanted == value; };
    // The comparisons of numbers come first, so that an icon is asked for only if class and
    // faction fit.
    return matches(g_UnitFilter.Class, type.Class) && matches(g_UnitFilter.Flag, type.Faction) &&
           (!g_UnitFilter.IconsOnly || m_Icons.GetIcon(type.Icon, East)) &&
           (!g_UnitFilter.ScenarioFactionsOnly || g_Scenario.SideOfFaction(type.Faction));
}

const SUnitType* CUnitsEditLayer::TypeOfItem(int item) const {
    return IsIndexOf(m_Palette, item) ? g_UnitTypes.FindById(m_Palette[item]) : nullptr;
}

// A unit that stands on the target takes the moved one's place.
EEditResult CUnitsEditLayer::MoveSelectedUnit(SHexCoord target) {
    std::swap(SelectedUnit(), g_Scenario.GetHex(target).Units[g_ActiveUnitSlot]);
    // Cleared after the swap, since SelectedUnit reads it. Two hexes that may lie far apart have
    // changed, hence MapChanged.
    g_SelectedUnitHex = NoHex;
    return EEditResult::MapChanged;
}

EEditResult CUnitsEditLayer::CancelSelection() {
    g_SelectedUnitHex = NoHex;
    // The mark may be anywhere.
    emit List().MapChanged();
    return EEditResult::HexChanged;
}

// A new unit takes the type's faction as its flag and that faction's side, or side 0 if the
// scenario has none for it. A unit already in slot 0 keeps both and changes just its type.
EEditResult CUnitsEditLayer::PlaceOrRetype(SScnHex& hex, const SUnitType& type) {
    if (!hex.Units[0])
        hex.Units[0] = SScnUnit{.Side = g_Scenario.SideOfFaction(type.Faction).value_or(0), .Flag = type.Faction};
    hex.Units[0]->Type = type.ID;
    return UnitsChanged();
}

EEditResult CUnitsEditLayer::DeleteUnit(SScnHex& hex) {
    // The exchange empties the slot and hands back what was in it, which tells whether there was a
    // unit. Where two units share a hex, the active slot's goes first and the next call takes the
    // other.
    return std::exchange(UppermostUnit(hex), nullptr) ? UnitsChanged() : EEditResult::Unchanged;
}

EEditResult CUnitsEditLayer::UnitsChanged() {
    // A unit lifts the fog far beyond its neighbours.
    if (g_FogOfWar != EFogOfWar::None)
        emit List().MapChanged();
    return EEditResult::HexChanged;
}
