/*
 * Draws the units of a hex with their strength, the fog of war beneath them and the selection
 * above. ListUnitPictures collects unit, plate and fog pictures for a range, choosing type and
 * facing with the same helpers as the drawing.
 */
#include "mapview/layers/units/unit_painter.h"

#include "core/string_table.h"
#include "gamedata/tile_set.h"
#include "mapview/layers/map_text.h"
#include "mapview/view_options.h"

namespace {

constexpr SMapTextStyle StrengthStyle{.LineHeight = 28, .Colour = qRgb(255, 255, 255)};
constexpr SMapTextStyle InvalidUnitStyle{.LineHeight = 36, .Colour = qRgb(192, 0, 0), .OnWhite = true};

// When transports are shown, ExtraType wins over OrganicTransport, and Type is left if both are
// empty. The result refers into the unit, so it must not outlive it.
const QString& PictureTypeOf(const SScnUnit& unit) {
    if (g_ShowTransports && !unit.ExtraType.isEmpty())
        return unit.ExtraType;
    return g_ShowTransports && !unit.OrganicTransport.isEmpty() ? unit.OrganicTransport : unit.Type;
}

// The unit's own orientation comes first, then that of its side, and East if the side number
// matches none.
int32_t FacingOf(const SScnUnit& unit) {
    if (unit.IconOrientation != NoDirection)
        return unit.IconOrientation;
    const SScnSide* side = ElementAt(g_Scenario.Sides, unit.Side);
    return side ? side->UnitOrientation : East;
}

void DrawInvalidUnit(CMapCanvas& canvas, QPoint box, int slot) {
    // Slot 0 writes in the lower half and other slots in the upper, so the messages of slots 0 and
    // 1 don't overlap.
    const QSize half(canvas.Layout().Width, canvas.Layout().Height / 2);
    DrawMapText(canvas, box, {{0, slot == 0 ? half.height() : 0}, half}, g_StringTable.Lookup("IDS_INVALID_UNIT"),
                InvalidUnitStyle);
}

} // namespace

void ListUnitPictures(CUnitIconCache& icons, const SHexRange& range, std::vector<const CSpriteImage*>& pictures) {
    const CUnitTypeIndex types(g_UnitTypes);
    if (g_FogOfWar != EFogOfWar::None)
        pictures.push_back(&g_TileSet.Overlay(EOverlay::FogOfWar));
    range.ForEach([&](SHexCoord hex) {
        for (const TClonePtr<SScnUnit>& unit : g_Scenario.GetHex(hex).Units) {
            if (!unit)
                continue;
            // FindIcon doesn't check the sheet, so the list may hold a picture that turns out to
            // be missing.
            if (const SUnitType* type = types.FindById(PictureTypeOf(*unit)))
                if (const CSpriteImage* picture = icons.FindIcon(type->Icon, FacingOf(*unit)))
                    pictures.push_back(picture);
            if (const CSpriteImage* plate = ElementAt(g_TileSet.StrengthPlates, unit->Flag))
                pictures.push_back(plate);
        }
    });
}

CUnitPainter::CUnitPainter(CUnitIconCache& icons, const SHexRange& range) : m_Icons(icons) {
    // Without fog m_Visibility stays empty, which DrawHex takes to mean that nothing is hidden.
    // Side1 becomes index 0, and any other setting index 1.
    if (g_FogOfWar != EFogOfWar::None)
        m_Visibility.emplace(g_Scenario, m_Types, g_FogOfWar == EFogOfWar::Side1 ? 0 : 1, range);
}

void CUnitPainter::DrawHex(CMapCanvas& canvas, QPoint box, SHexCoord hex) const {
    if (m_Visibility && !m_Visibility->IsVisible(hex))
        canvas.DrawSprite(g_TileSet.Overlay(EOverlay::FogOfWar), 0, box);
    const SScnHex& content = g_Scenario.GetHex(hex);
    // Counting down draws slot 0 last, on top of the others.
    for (int slot = UnitSlotCount - 1; slot >= 0; --slot)
        if (content.Units[slot])
            DrawUnit(canvas, box, content, slot);
    if (hex == g_SelectedUnitHex)
        canvas.DrawSprite(g_TileSet.Overlay(EOverlay::Selected), 0, box);
}

void CUnitPainter::DrawUnit(CMapCanvas& canvas, QPoint box, const SScnHex& hex, int slot) const {
    const SScnUnit& unit = *hex.Units[slot];
    const SUnitType* type = m_Types.FindById(PictureTypeOf(unit));
    if (!type) {
        DrawInvalidUnit(canvas, box, slot);
    } else if (const CSpriteImage* picture = m_Icons.GetIcon(type->Icon, FacingOf(unit))) {
        canvas.DrawSprite(*picture, 0, box, {g_TileSet.UnitOffsetX, g_TileSet.UnitOffsetY});
        // Strengths share one spot on the hex, so only the active slot shows its own. Another slot
        // does so only if the active one is empty.
        if (slot == g_ActiveUnitSlot || !hex.Units[g_ActiveUnitSlot])
            DrawStrength(canvas, box, unit);
    }
}

void CUnitPainter::DrawStrength(CMapCanvas& canvas, QPoint box, const SScnUnit& unit) const {
    if (const CSpriteImage* plate = ElementAt(g_TileSet.StrengthPlates, unit.Flag))
        canvas.DrawSprite(*plate, 0, box);

    QString number = QString::number(unit.Strength);
    if (unit.Strength == FullStrength) {
        // FullStrength stands for the type's MaxNumber. It is looked up by the unit's own type,
        // even when a transport is pictured, and an unknown type gives a question mark.
        const SUnitType* type = m_Types.FindById(unit.Type);
        number = type ? QString::number(type->MaxNumber) : "?";
    }
    // In a layout 200 high the number's area runs from 164 to 184.
    DrawMapText(canvas, box, {0, canvas.Layout().Height - 36, canvas.Layout().Width, 20}, number, StrengthStyle);
}
