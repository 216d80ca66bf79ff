/*
 * Creates, resizes and edits the scenario in memory. New and Resize build the new map in a
 * separate CScenario and take it over only once it exists, so that a refused size or a failed
 * allocation leaves the document intact. Hexes refer to their labels by position in Strings, which
 * RemoveString has to keep in step.
 */
#include "scenario/scenario.h"

#include "platform/containers.h"
#include "platform/large_buffer.h"
#include "scenario/code_texts.h"

namespace {

// Some gigabytes of hexes.
constexpr int64_t MaxHexCount = int64_t{1} << 24;

} // namespace

bool CScenario::CanHold(int64_t width, int64_t height) {
    // Limiting each side first keeps the product within 64 bits. A map of 4096 by 4096 just fits;
    // one more column is too many.
    return std::min(width, height) >= 0 && std::max(width, height) <= MaxHexCount && width * height <= MaxHexCount;
}

bool CScenario::MakeFreshMap(int64_t width, int64_t height) {
    if (!CanHold(width, height))
        return false;
    try {
        ReserveLarge(Hexes, width * height);
        Hexes.assign(width * height, MakeFreshHex());
    } catch (const std::bad_alloc&) {
        return false;
    }
    // Set only after the allocation, so the extent never describes hexes that could not be made.
    Width = static_cast<int32_t>(width);
    Height = static_cast<int32_t>(height);
    return true;
}

bool CScenario::New(int32_t width, int32_t height) {
    CScenario fresh;
    if (!fresh.MakeFreshMap(width, height))
        return false;
    fresh.Sides = {SScnSide{.Name = "Side 1", .UnitOrientation = DefaultOrientations[0]},
                   SScnSide{.Name = "Side 2", .UnitOrientation = DefaultOrientations[1]}};
    *this = std::move(fresh);
    return true;
}

bool CScenario::Resize(const SEdgeCounts& counts) {
    const int64_t width = int64_t{Width} + counts.West + counts.East;
    const int64_t height = int64_t{Height} + counts.North + counts.South;
    if (width < MinResizedSide || height < MinResizedSide)
        return true;
    CScenario resized;
    if (!resized.MakeFreshMap(width, height))
        return false;

    for (int64_t index = 0; index < std::ssize(Hexes); ++index) {
        const SHexCoord from = CoordOf(index);
        const int64_t column = int64_t{from.X} + counts.West;
        const int64_t row = int64_t{from.Y} + counts.North;
        // An odd count in the north swaps odd and even rows. Neighbours stay neighbours if the rows that become odd
        // move one column west.
        const int64_t shift = counts.North & row & 1;
        // With one row added in the north, the neighbours (2,0) and (2,1) go to (1,1) and (2,2),
        // which are neighbours again. Hexes without a place in the new map are dropped, and places
        // that receive none stay fresh.
        if (row >= 0 && row < height && column - shift >= 0 && column < width)
            resized.Hexes[row * width + column - shift] = std::move(Hexes[index]);
    }
    Hexes = std::move(resized.Hexes);
    Width = resized.Width;
    Height = resized.Height;
    return true;
}

QString CScenario::GetHexString(SHexCoord hex) const {
    // The extent is checked first because a column outside the map can still give a valid index,
    // that of a hex in another row.
    const QString* text = Contains(hex) ? ElementAt(Strings, GetHex(hex).StringIndex) : nullptr;
    return text ? *text : QString();
}

int32_t CScenario::AddString(const QString& text) {
    // Appending leaves the existing indices valid; equal texts are not merged.
    Strings.push_back(text);
    return CountOf(Strings) - 1;
}

void CScenario::SetString(int32_t index, const QString& text) {
    if (IsIndexOf(Strings, index))
        Strings[index] = text;
}

void CScenario::RemoveString(int32_t index) {
    if (!IsIndexOf(Strings, index))
        return;
    // After removing string 2, a hex with label 2 has none and label 5 becomes 4. Lower labels,
    // and NoString as -1, stay as they are.
    Strings.erase(Strings.begin() + index);
    for (SScnHex& hex : Hexes)
        if (hex.StringIndex >= index)
            hex.StringIndex = hex.StringIndex == index ? NoString : hex.StringIndex - 1;
}

QString CScenario::GetZoneName(int zone) const {
    const QString* name = ElementAt(ZoneNames, zone);
    return name && !name->isEmpty() ? *name : DefaultZoneName(zone);
}

void CScenario::SetZoneName(int zone, const QString& name) {
    if (zone < 0 || zone >= ZoneCount)
        return;
    // The list grows only as far as needed and never shrinks here, which would lose later names.
    // Naming zone 4 first makes five entries, and the four empty ones still show default names.
    ZoneNames.resize(std::max(CountOf(ZoneNames), zone + 1));
    ZoneNames[zone] = name;
}

std::optional<int32_t> CScenario::SideOfFaction(int32_t faction) const {
    // If a faction is listed twice, its first entry decides.
    const auto found = std::ranges::find(Factions, faction, &SScnFaction::Faction);
    return found == Factions.end() ? std::nullopt : std::optional(found->Side);
}
