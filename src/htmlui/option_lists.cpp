/*
 * Builds option markup from tables and the scenario and puts it into a page element. Each Fill
 * function supplies a function for one row, Rows joins the results, and FillOptions adds the
 * optional blank row and replaces the element's content. Values are computed from the row index,
 * so they do not depend on which rows are left out.
 */
#include "htmlui/option_lists.h"

#include "gamedata/faction_table.h"
#include "gamedata/terrain_table.h"
#include "htmlui/view_control.h"
#include "platform/text_format.h"
#include "scenario/scenario.h"

namespace {

// From UnitClass::Infantry on.
constexpr std::array UnitClassNames = {"Infantry",      "Heavy Infantry", "Walker",     "Heavy Walker", "Vehicle",
                                       "Heavy Vehicle", "Tank",           "Heavy Tank", "Artillery",    "Aircraft",
                                       "Stationary",    "Titan",          "Transport"};

// In the order of g_HexDirections.
constexpr std::array DirectionNames = {"North East", "East", "South East", "South West", "West", "North West"};

// `rowAt(i)` gives the markup of row i, which may be empty.
template <class RowAt>
QString Rows(int count, RowAt rowAt) {
    QString rows;
    for (int i = 0; i < count; ++i)
        rows += rowAt(i);
    return rows;
}

// Takes the short name, then the long name, and the ID if both are empty.
template <class Record>
QString LabelOf(const Record& record) {
    if (!record.ShortName.isEmpty())
        return record.ShortName;
    return record.LongName.isEmpty() ? record.ID : record.LongName;
}

template <class Table>
QString NameRows(const Table& table) {
    return Rows(CountOf(table), [&](int i) { return OptionRow(i, table[i].Name); });
}

} // namespace

void FillOptions(const CElement& element, EBlankRow blank, const QString& rows, int32_t blankValue) {
    // Without a blank row the markup still begins with a space, so it is never an empty string.
    const QString start = blank == EBlankRow::With ? Format(R"(<option value="%d">&nbsp;</option>)", blankValue) : " ";
    // A select with a popup child is a drop-down, whose options belong inside the popup. A widget,
    // or a select without a popup, holds them directly.
    const CElement popup = element.SelectFirst(":root>popup");
    const bool isList = element.Tag() == "widget" || (element.Tag() == "select" && !popup);
    UpdateInnerHtml(isList ? element : popup, start + rows);
}

void FillSideOptions(const CElement& element, EBlankRow blank) {
    const auto row = [](int side) {
        const QString& name = g_Scenario.Sides[side].Name;
        // An unnamed side 0 appears as "<Side 1>" but keeps the value 0. OptionRow escapes the
        // angle brackets, so they show as text.
        return OptionRow(side, name.isEmpty() ? Format("<Side %d>", side + 1) : name);
    };
    FillOptions(element, blank, Rows(SideCount, row));
}

void FillUnitClassOptions(const CElement& element, EBlankRow blank) {
    // Row 0 has the value UnitClass::Infantry, so the names must stay in the order of the class
    // numbers.
    const auto row = [](int i) { return OptionRow(UnitClass::Infantry + i, UnitClassNames[i]); };
    FillOptions(element, blank, Rows(CountOf(UnitClassNames), row));
}

void FillDirectionOptions(const CElement& element, EBlankRow blank) {
    const auto row = [](int i) { return OptionRow(g_HexDirections[i], DirectionNames[i]); };
    // The blank row uses NoDirection here instead of the usual -1.
    FillOptions(element, blank, Rows(CountOf(DirectionNames), row), NoDirection);
}

void FillFactionOptions(const CElement& element, EBlankRow blank) {
    FillOptions(element, blank, NameRows(g_Factions));
}

void FillTerrainOptions(const CElement& element, EBlankRow blank) {
    FillOptions(element, blank, NameRows(g_TerrainTypes));
}

void FillWeaponOptions(const CElement& element, EBlankRow blank) {
    const auto row = [](int i) { return OptionRow(i, LabelOf(*g_Weapons.GetAt(i))); };
    FillOptions(element, blank, Rows(g_Weapons.GetCount(), row));
}

void FillUnitTypeOptions(const CElement& element, EBlankRow blank, std::optional<EUnitTrait> trait, int32_t unitClass) {
    const auto row = [&](int i) {
        const SUnitType& type = *g_UnitTypes.GetAt(i);
        // Both filters must pass; a missing trait or the class Any lets everything through.
        const bool listed =
            (!trait || type.HasTrait(*trait)) && (unitClass == UnitClass::Any || type.Class == unitClass);
        // A type left out adds no markup but still uses up its index: if only types 3 and 7 match,
        // the values are 3 and 7.
        return listed ? OptionRow(i, LabelOf(type)) : QString();
    };
    FillOptions(element, blank, Rows(g_UnitTypes.GetCount(), row));
}

void FillZoneOptions(const CElement& element, EBlankRow blank, int32_t firstValue, const QString& leadingRows) {
    // With a first value of 1, zone 0 gets the value 1, which leaves 0 free for a leading row.
    const auto row = [=](int zone) { return OptionRow(firstValue + zone, g_Scenario.GetZoneName(zone)); };
    FillOptions(element, blank, leadingRows + Rows(ZoneCount, row));
}

QString OptionRow(int32_t value, const QString& label) {
    return Format(R"(<option value="%d">%s</option>)", value, label.toHtmlEscaped());
}

QString UnitClassName(int32_t unitClass) {
    // Widened to 64 bits so that the subtraction cannot overflow for extreme numbers. Infantry + 2
    // gives index 2, "Walker".
    const auto* name = ElementAt(UnitClassNames, int64_t{unitClass} - UnitClass::Infantry);
    return name ? *name : QString();
}
