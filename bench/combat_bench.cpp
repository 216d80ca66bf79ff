// The class-against-class test, against the same engagements with their logs.
#include "bench/ratios.h"
#include "tools/combat/class_test.h"
#include "tools/combat/combat_sim.h"

namespace {

// Every type meets every type, so 300 types make 300 * 300 = 90,000 engagements in one iteration
// of EngagementsWithLogs.
constexpr int TypeCount = 300;

// The unit types hold pointers to these two weapons, so they live at namespace scope, where they
// outlast any table that MakeTypes returns.
const SWeaponType Gun{.ShortName = "Gun", .MinRange = 1, .MaxRange = 2, .Strength = 40, .Shots = 2};
const SWeaponType Cannon{.ShortName = "Cannon", .MinRange = 1, .MaxRange = 3, .Strength = 90, .ArmourPiercing = 30};
const std::vector<STerrainType> Terrains = {{.Cover = 10}};

// The fields cycle with different periods, so the types differ in their mix of values. Index 14,
// for instance, gets Class 2, MaxNumber 15, HitPoints 3, Initiative 0 and Defense 14. Odd indexes
// carry a null second weapon, even ones both weapons.
CUnitTypeTable MakeTypes() {
    CUnitTypeTable types;
    for (int index = 0; index < TypeCount; ++index)
        types.Append({.ShortName = Format("Type %d", index),
                      .LongName = Format("Unit type %d", index),
                      .Class = 1 + index % 13,
                      .MaxNumber = 1 + index % 20,
                      .HitPoints = 1 + index % 6,
                      .Initiative = index % 7,
                      .Defense = index % 80,
                      .Weapons = {&Gun, index % 2 == 0 ? &Cannon : nullptr}});
    return types;
}

void ClassTest(benchmark::State& state) {
    const CUnitTypeTable types = MakeTypes();
    QByteArray report;
    for ([[maybe_unused]] auto iteration : state)
        if (!RunClassTest({}, types, Terrains, report))
            state.SkipWithError("The test was refused.");
}

void EngagementsWithLogs(benchmark::State& state) {
    const CUnitTypeTable types = MakeTypes();
    // One simulator serves all pairs, so building it is not timed. Range 1 lies within the bounds
    // of both Gun and Cannon.
    CCombatSim sim({.Range = 1}, Terrains, ELogging::On);
    for ([[maybe_unused]] auto iteration : state)
        for (const SUnitType* attacker : types)
            for (const SUnitType* defender : types)
                if (!sim.ResolveEngagement(AtFullStrength(*attacker), AtFullStrength(*defender),
                                           CCombatSim::Prediction))
                    state.SkipWithError("An engagement was refused.");
}

const SBenchmarks Benchmarks([] {
    AddBenchmark("Combat/ClassTest", ClassTest);
    AddBenchmark("Combat/WithLogs", EngagementsWithLogs);
    // A lower bound: the engagements with logs must take at least five times as long as the class
    // test. 500 ms against 100 ms is met, 450 ms is missed.
    AddRatio({"Combat/WithLogs", "Combat/ClassTest", 5, SRatio::EBound::AtLeast});
});

} // namespace
