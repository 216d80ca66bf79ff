#include "mapview/line_of_sight.h"

#include "platform/containers.h"

#include <string_view>

namespace {

constexpr int NearestBlocked = 2;
constexpr int FarthestSeen = 6;
constexpr int FullyBlocked = 100;

// One character for each hex crossed. '1' steps in the main direction and '2' in the side direction. '3' and '4' make
// the same steps, but pass between those two neighbours and so take half of each.
struct SLosPath {
    constexpr SLosPath(const char* only = "") : First(only), Second(only) {}
    constexpr SLosPath(const char* first, const char* second) : First(first), Second(second) {}

    // Where the target lies midway along a side of its ring, two paths are averaged.
    std::string_view First;
    std::string_view Second;
};

// By distance, then by the target's position along a side of the ring at that distance.
constexpr SLosPath g_LosPaths[][FarthestSeen] = {
    {"1", "3"},
    {"11", "12", "21"},
    {"111", "132", {"121", "212"}, "232"},
    {"1111", "1332", "1213", "2123", "2442"},
    {"11111", "13332", "12133", {"12121", "21212"}, "21244", "24441"},
};

struct SSightLine {
    const CScenario& Scenario;
    std::span<const STerrainType> TerrainTypes;
    SHexCoord Start;
    EHexDirection Main;

    int64_t Blocking(SHexCoord hex) const {
        const STerrainType* type =
            Scenario.Contains(hex) ? ElementAt(TerrainTypes, Scenario.GetHex(hex).Terrain) : nullptr;
        return type ? type->LosBlocking : 0;
    }

    int64_t SumLosPath(std::string_view path) const {
        int64_t sum = 0;
        SHexCoord position = Start;
        for (const char step : path) {
            const SHexCoord ahead = StepHex(position, Main);
            const SHexCoord aside = StepHex(position, TurnedClockwise(Main, 1));
            position = step == '1' || step == '3' ? ahead : aside;
            sum += step == '1' || step == '2' ? Blocking(position) : (Blocking(ahead) + Blocking(aside)) / 2;
        }
        return std::clamp<int64_t>(sum, INT32_MIN, FullyBlocked);
    }
};

} // namespace

int GetBlockedLosPercent(const CScenario& scenario, std::span<const STerrainType> terrainTypes, SHexCoord from,
                         SHexCoord to) {
    const int distance = HexDistance(from, to);
    if (distance < NearestBlocked)
        return 0;
    if (distance > FarthestSeen)
        return FullyBlocked;

    // Walks round the ring at that distance, from its north-east corner, until it meets the target.
    SHexCoord position = from;
    for (int i = 0; i < distance; ++i)
        position = StepHex(position, NorthEast);
    int walked = 0;
    for (; position != to; ++walked)
        position = StepHex(position, TurnedClockwise(g_HexDirections[walked / distance], 2));

    const SSightLine line{scenario, terrainTypes, from, g_HexDirections[walked / distance]};
    const SLosPath& path = g_LosPaths[distance - NearestBlocked][walked % distance];
    return static_cast<int>((line.SumLosPath(path.First) + line.SumLosPath(path.Second)) / 2);
}
