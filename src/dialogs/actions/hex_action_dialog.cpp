/*
 * Binds a hex action, in which each optional change is a pair: a flag or mask bit that says
 * whether it is made, and the value to use. Reading the page derives the flag from whether the
 * field is blank; filling it shows a value only where the flag is set.
 */
#include "dialogs/actions/hex_action_dialog.h"

#include "dialogs/actions/action_area.h"
#include "platform/containers.h"

namespace {

// One bit per entry in a 32-bit mask; a higher index would shift past its width.
constexpr int MaskWidth = 32;

constexpr std::pair<const char*, uint32_t> g_HexActionSpecialFields[] = {
    {"Neutral", 0x001},      {"AxisDeployGround", 0x004}, {"AlliesDeployGround", 0x008},
    {"AxisExitZone", 0x100}, {"AlliesExitZone", 0x200},
};

void SetBits(uint32_t& mask, uint32_t bits, bool set) {
    mask = set ? mask | bits : mask & ~bits;
}

bool IsBlank(const CElement& field) {
    return ToText(field.Value()).isEmpty();
}

// When the field is blank, only the flag is cleared and the old value stays in the record.
void BindChange(const CFieldBinder& page, const QString& id, uint8_t& given, int32_t& value) {
    if (!page.IsFilling())
        given = IsBlank(page.Element(id)) ? 0 : 1;
    if (given)
        page.Integer(id, value);
}

// The entries' ids are their numbers, without gaps. A blank one is stored too, as -1.
void BindEntries(const CFieldBinder& page, uint32_t& givenMask, std::vector<int32_t>& values) {
    // Entry 2 has the id "2" and the mask bit 0x4. The loop ends at the first id that the page
    // lacks.
    for (int i = 0; i < MaskWidth && page.Element(QString::number(i)); ++i) {
        const QString id = QString::number(i);
        const uint32_t bit = 1U << i;
        if (!page.IsFilling()) {
            // Grows the list so that values[i] exists below, but never shrinks it: entries beyond
            // those on the page survive.
            values.resize(std::max(CountOf(values), i + 1));
            SetBits(givenMask, bit, !IsBlank(page.Element(id)));
        }
        // While filling, the list may be shorter than the mask suggests, so the index is checked
        // before values[i] is touched.
        if (!page.IsFilling() || (IsIndexOf(values, i) && (givenMask & bit)))
            page.Integer(id, values[i], /*fallback=*/-1);
    }
}

// In its third state, a box leaves the mark as it is.
void BindMark(const CFieldBinder& page, const QString& id, uint32_t bit, SScnHexAction& action) {
    const CElement box = page.Element(id);
    if (page.IsFilling()) {
        // The mask bit says whether the mark changes, the value bit to what. For 0x100, mask 0x100
        // with value 0 shows an unticked box, and mask 0 the third state.
        box.SetValue(action.SpecialMask & bit ? HtmlValue((action.SpecialValues & bit) != 0) : HtmlValue());
    } else if (box) {
        SetBits(action.SpecialMask, bit, !IsBlank(box));
        SetBits(action.SpecialValues, bit, ToInteger(box.Value()) == 1);
    }
}

} // namespace

void CHexActionDlg::BindFields(const CFieldBinder& page) {
    BindArea(page, m_Record);
    BindChange(page, "Terrain", m_Record.SetTerrain, m_Record.Terrain);
    BindChange(page, "String", m_Record.SetString, m_Record.String);
    BindChange(page, "Flag", m_Record.SetFlag, m_Record.Flag);
    BindEntries(page.WithPrefix("Tile"), m_Record.TileMask, m_Record.Tiles);
    BindEntries(page.WithPrefix("Feature"), m_Record.FeatureMask, m_Record.Features);
    for (const auto& [id, bit] : g_HexActionSpecialFields)
        BindMark(page, id, bit, m_Record);
}
