// What older scenario files mean differently, converted while they are read.
#pragma once

#include "gamedata/tile_set.h"
#include "scenario/format/container.h"
#include "scenario/scenario.h"

#include <QHash>

class CRandom;

// Before this version, a hex named its tiles by their positions in an older tile set of six layers.
constexpr Since CurrentTileLayers{48};
constexpr int LegacyLayerCount = 6;

void ConvertLegacySettings(CScenario& scenario, int32_t version);
void ConvertLegacyUnit(SScnUnit& unit, int32_t version);

// The tile conversions of one file. A tile or layer that this game lacks is left alone.
class CLegacyTiles {
public:
    explicit CLegacyTiles(int32_t version);

    // Gives the hex today's counterpart of a tile of the older tile set.
    void PlaceTile(SScnHex& hex, int legacyLayer, int32_t legacyIndex) const;

    // For a hex that has been read whole.
    void Convert(SScnHex& hex, CRandom& random) const;

private:
    // The rough-ground tiles for one base terrain.
    struct SRocks {
        std::array<STileRef, 2> Large;
        STileRef FirstSmall;
        int SmallCount = 0;
    };

    void LoadLegacyTileNames();
    void LoadCurrentTileNames();
    SRocks FindRocks(const QString& infix, int smallCount) const;
    void ConvertRocks(SScnHex& hex, CRandom& random) const;

    int32_t m_Version;
    std::array<QStringList, LegacyLayerCount> m_LegacyTileNames;
    QHash<QString, STileRef> m_TileIndexByName;
    std::array<SRocks, 2> m_Rocks; // on wasteland and on ash
};
