// CGenerationRun: what the passes of one run share: finding tiles by name, and the ways to place them.
//
// A placement that the tile set cannot satisfy does nothing.
#pragma once

#include "mapview/tilegen/tile_generator.h"

#include <QHash>

#include <string_view>
#include <unordered_map>

// A part of a tile's path. Always a literal.
using TileName = std::string_view;

// The variants that the tile set lists from one name to another.
struct STileRange {
    TileName First;
    TileName Last;
};

// The hex that a rule is working on.
struct SSite {
    SHexCoord Position;
    SScnHex& Hex;
};

class CGenerationRun {
public:
    CGenerationRun(CScenario& scenario, const CTileSet& tileSet, CRandom& random, std::optional<int32_t> onlyLayer);

    bool IsHive() const { return m_Scenario.Header.TileSet == TileStyle::Hive; }
    int Draw(int count) { return m_Random.Next() % count; }
    SGenerationResult Result() const { return {m_ChangeSum != 0, m_MissingNames}; }

    template <class Visit>
    void ForEachHex(Visit visit) {
        SHexCoord position;
        for (SScnHex& hex : m_Scenario.Hexes) {
            visit(SSite{position, hex});
            position = position.X + 1 < m_Scenario.Width ? SHexCoord{position.X + 1, position.Y}
                                                         : SHexCoord{0, position.Y + 1};
        }
    }

    // Null beyond the map's edge.
    SScnHex* Neighbour(const SSite& site, EHexDirection direction) const {
        const SHexCoord hex = StepHex(site.Position, direction);
        return m_Scenario.Contains(hex) ? &m_Scenario.Hexes[m_Scenario.IndexOf(hex)] : nullptr;
    }

    // The directions of the neighbours for which the test holds.
    template <class Test>
    int32_t SidesWhere(const SSite& site, Test test) const {
        int32_t sides = NoDirection;
        for (const EHexDirection direction : g_HexDirections)
            if (const SScnHex* neighbour = Neighbour(site, direction); neighbour && test(*neighbour))
                sides |= direction;
        return sides;
    }

    // Notes a name that is missing.
    std::optional<STileRef> Find(TileName name);

    // The tile whose file is called `name` + ".png". Such tiles are optional.
    std::optional<STileRef> FindComposite(const QString& name) const;

    // Picks a variant at random, unless the hex already has one of them. An empty range places nothing.
    void Fill(SScnHex& hex, const STileRange& range);

    void Place(SScnHex& hex, TileName name, int offset = 0) { Place(hex, name, offset, name); }
    void Place(SScnHex& hex, STileRef tile);

    // Takes the index from one name, and the layer from another.
    void Place(SScnHex& hex, TileName name, int offset, TileName layerName);

    // Sets a tile entry whether or not it may be written.
    void Overwrite(int32_t& entry, int32_t tile);

private:
    bool MayWrite(const SScnHex& hex, int32_t layer) const;
    void IndexFileNames(const QString& path, STileRef tile);

    CScenario& m_Scenario;
    const CTileSet& m_TileSet;
    CRandom& m_Random;
    std::optional<int32_t> m_OnlyLayer;

    std::unordered_map<const char*, std::optional<STileRef>>
        m_Found; // by the literal's address, which is quick to hash
    QHash<QStringView, STileRef> m_ByFileName;
    QStringList m_MissingNames;

    // Rules overwrite each other's tiles, so what counts is the difference between start and end. Each write adds a
    // hash of the entry's new content and takes that of the old away.
    uint64_t m_ChangeSum = 0;
};
