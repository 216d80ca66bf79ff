// The generator's passes, in the order in which they run.
#pragma once

#include "mapview/tilegen/generation_run.h"

void PlaceGround(CGenerationRun& run, const SSite& site);

// Where one ground meets another.
void PlaceMergesAndCoasts(CGenerationRun& run, const SSite& site);

// Overlay terrain that looks the same whatever its neighbours are.
void PlaceOverlay(CGenerationRun& run, const SSite& site);

// Overlay terrain that runs in lines: trenches, hive walls, cliffs and slopes.
class CLinePass {
public:
    explicit CLinePass(CGenerationRun& run) : m_Run(run) {}

    void Place(const SSite& site);

private:
    void PlaceTrench(const SSite& site);
    void PlaceWall(const SSite& site);
    void PlaceCliffOrSlope(const SSite& site);
    bool IsWall(const SScnHex& hex) const;
    bool IsCliffOrSlope(const SScnHex& hex) const;

    CGenerationRun& m_Run;
    std::array<int, 3> m_StraightWalls = {0, 1, 2}; // shuffled at every hex; the first one is used
};

void PlaceRiversAndRoads(CGenerationRun& run, const SSite& site);

// Covers mountain and volcano tops with tiles that span several hexes, the largest first.
class CPeakPass {
public:
    explicit CPeakPass(CGenerationRun& run);

    // Every hex is considered before the peaks are placed.
    void Consider(const SSite& site);
    void Place();

private:
    void PlacePeak(const SSite& anchor, int32_t terrain, int32_t coveredSides, TileName name);

    CGenerationRun& m_Run;
    int m_Layer;
    std::vector<SSite> m_Sites;
};
