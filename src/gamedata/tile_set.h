// CTileSet: the pixel geometry of the map and the pictures it is drawn with, from "tileset.kxdat".
#pragma once

#include "gamedata/sprite_image.h"
#include "platform/status.h"

#include <array>
#include <optional>

struct STileRef {
    int32_t Layer = 0;
    int32_t Index = 0;

    bool operator==(const STileRef&) const = default;
};

// The three lists have one entry for each tile.
struct STileSetLayer {
    QString Name;
    CSpriteImageArray Images;
    std::vector<QPoint> Offsets;    // from the top-left corner of the hex's box
    std::vector<QString> FilePaths; // in the spelling of the tile set file; empty for a picture that is missing
};

// The overlays that the editor draws; the others are the game's.
enum class EOverlay { FogOfWar = 2, Selected = 4 };

class CTileSet {
public:
    static constexpr const char* FileName = "tileset.kxdat";
    static constexpr int OverlayCount = 28;
    static constexpr int StrengthPlateCount = 7;

    // Reads the tile set file of the Graphics folder, and logs a failure. Pictures are decoded on first use.
    CStatus Load();

    // The first tile whose path contains the text.
    std::optional<STileRef> FindTile(const QString& text) const;

    const CSpriteImage& Overlay(EOverlay overlay) const { return Overlays[static_cast<size_t>(overlay)]; }
    QSize HexSize() const { return {HexWidth, HexHeight}; }

    std::vector<STileSetLayer> Layers;
    std::array<CSpriteImage, OverlayCount> Overlays;
    CSpriteImageArray StrengthPlates; // by faction

    // In pixels at 100 %.
    int32_t HexWidth = 0;
    int32_t HexHeight = 0;
    int32_t HexStepX = 0;
    int32_t HexStepY = 0;
    int32_t TileWidth = 0;
    int32_t TileHeight = 0;
    int32_t TileOffsetX = 0;
    int32_t TileOffsetY = 0;
    int32_t UnitWidth = 0;
    int32_t UnitHeight = 0;
    int32_t UnitOffsetX = 0;
    int32_t UnitOffsetY = 0;
};

inline CTileSet g_TileSet;

// How many tiles a hex holds: one for each layer of the loaded tile set, and 9 if that has none.
int GetTileSetLayerCount();
