// CScenario: the document. Layers and dialogs read and write its records in place; every copy is deep.
#pragma once

#include "platform/status.h"
#include "scenario/hex.h"
#include "scenario/scripts.h"
#include "scenario/settings.h"

// Columns or rows to add at each edge of the map; a negative count removes them.
struct SEdgeCounts {
    int32_t West = 0;
    int32_t North = 0;
    int32_t East = 0;
    int32_t South = 0;
};

class CScenario : public SHexGrid {
public:
    // Resize produces no side shorter than this.
    static constexpr int32_t MinResizedSide = 3;

    // Whether a map of that size can be held. New, Resize and Load refuse any other.
    static bool CanHold(int64_t width, int64_t height);

    // Starts afresh with an empty map. False, with nothing changed, for a size that cannot be held.
    bool New(int32_t width, int32_t height);

    // Crops or extends the map; does nothing if a side would become too short. False, with nothing changed, for a size
    // that cannot be held. Hex positions in actions keep their values.
    bool Resize(const SEdgeCounts& counts);

    // Reads a scenario file of any version, and its localisation file. A failure leaves the document as it was.
    CStatus Load(const QString& path);

    // Writes both files. A failure leaves the files as they were.
    CStatus Save(const QString& path) const;

    // The hex must lie on the map.
    SScnHex& GetHex(SHexCoord hex) { return Hexes.at(IndexOf(hex)); }
    const SScnHex& GetHex(SHexCoord hex) const { return Hexes.at(IndexOf(hex)); }

    // The hex's label; empty if it has none or lies outside the map.
    QString GetHexString(SHexCoord hex) const;

    // Gives the new string's index.
    int32_t AddString(const QString& text);

    // Both ignore an index that names no string. Removing renumbers the hexes' labels, but not those in actions.
    void SetString(int32_t index, const QString& text);
    void RemoveString(int32_t index);

    // The name that the designer gave a zone, or else its default name. Setting ignores a zone that does not exist.
    QString GetZoneName(int zone) const;
    void SetZoneName(int zone, const QString& name);

    // The side for which a faction fights, if it takes part.
    std::optional<int32_t> SideOfFaction(int32_t faction) const;

    bool operator==(const CScenario&) const = default;

    std::vector<SScnHex> Hexes; // Width * Height of them, row by row
    SScnHeader Header;
    std::array<SScnSide, SideCount> Sides;
    std::vector<QString> Strings;
    std::vector<SScnFaction> Factions;
    std::vector<SScnOutcome> Outcomes;
    std::vector<SScnOutcome> ExtraOutcomes;
    std::vector<SScnScript> Scripts;
    std::vector<QString> ZoneNames; // a zone without an entry, or with an empty one, goes by its number

private:
    bool MakeFreshMap(int64_t width, int64_t height);
};

// The open scenario.
inline CScenario g_Scenario;
