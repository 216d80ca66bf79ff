/*
 * Builds the miniatures that roll or slide, facing along x with the ground at height 0. Each
 * builder stacks its parts from the running gear upwards, and lets many of them overlap so that no
 * gap shows between them. Turret, Lamps, TankHull and Runners hold the shared pieces. Traits
 * change the tank hull and the lorry, and weapons go in by slot, so that one body can carry
 * different arms.
 */
#include "units/vehicles.h"

using namespace Paint;

namespace {

void Turret(CMiniature& m, int slot, const SPose& pose) {
    m.At(pose, [&] {
        // The drums stand on each other: the ring ends at 3, the body at 3 + 16 = 19, where the
        // hatch begins.
        m.Drum({}, 17, 3, Iron);
        m.Drum({0, 0, 3}, 21, 16, m.Coat, 0.8F);
        m.Drum({-4, 3, 19}, 8, 3, m.Trim);
        m.Weapon(slot, {{14, 0, 11}, 1, 0, 4});
    });
}

void Lamps(CMiniature& m, Vec left) {
    m.Paired([&] { m.Ball(left, 4, {Colour::Sunlight, true}); });
}

void TankHull(CMiniature& m) {
    m.Tracks(102, 27, 16, 21);
    m.Slab({{-46, 8}, {44, 8}, {52, 19}, {30, 32}, {-40, 32}, {-48, 22}}, 0, 42, m.Coat);
    m.Paired([&] { m.Block({-4, 27, 22}, {64, 18, 6}, m.Coat); });
    Lamps(m, {43, 14, 26});
    m.Crest({{-38, 12, 30}, 0.9F});
    if (m.Type.HasTrait(EUnitTrait::MineKiller))
        m.Paired([&] {
            // Half of a wedge, with its inner edge on the middle line at y 0. The pairing adds the
            // other half, and the two close there.
            m.Plate({{76, 0, 2}, {50, 36, 2}, {46, 0, 2}}, 18, Steel);
            m.Limb({{50, 20, 18}, {64, 22, 24}, {72, 18, 36}}, 5, 1, m.Trim);
        });
}

void Runners(CMiniature& m, float y) {
    m.Paired([&] {
        m.Limb({{-50, y, 3}, {40, y, 3}, {54, y, 9}, {58, y, 20}}, 3.4F, 3, Colour::Wood);
        for (const float x : {-30.F, 24.F})
            m.Rod({x, y, 3}, {x, 8, 20}, 3, Timber);
    });
}

} // namespace

void BuildCar(CMiniature& m) {
    m.Wheels({-28, 30}, 23, 13);
    m.Slab({{-44, 12}, {46, 12}, {48, 24}, {16, 31}, {-38, 31}, {-46, 24}}, 0, 36, m.Coat);
    m.Block({-6, 0, 30}, {40, 32, 11}, Glass, 0.85F);
    // Starts at 40 although the glass ends at 41, and the hatch on top sinks in by one as well.
    m.Block({-8, 0, 40}, {36, 31, 5}, m.Trim);
    Lamps(m, {47, 12, 24});
    m.Drum({-8, 0, 44}, 7, 9, m.Coat);
    m.Weapon(0, {{-10, 0, 54}, 1.2F});
    m.Crest({{-38, 12, 30}, 0.8F});
}

void BuildArmouredWagon(CMiniature& m) {
    m.Wheels({-36, -6, 34}, 28, 14);
    m.Block({-12, 0, 14}, {80, 52, 40}, m.Coat, 0.9F);
    // The nose starts at x 24, inside the body, which reaches -12 + 80 / 2 = 28.
    m.Slab({{24, 14}, {56, 14}, {56, 30}, {42, 38}, {24, 42}}, 0, 42, m.Coat);
    for (const float x : {-38.F, 14.F})
        m.Block({x, 0, 26}, {6, 52, 30}, m.Trim, 0.94F);
    m.Block({23, 0, 43}, {5, 28, 6}, Glass);
    Lamps(m, {56, 13, 26});
    Turret(m, 0, {{2, 0, 54}, 0.85F});
    m.Weapon(1, {{-36, 0, 62}, 0.85F, 0, 25});
}

void BuildTank(CMiniature& m) {
    TankHull(m);
    Turret(m, 0, {{0, 0, 32}, 1.1F});
}

void BuildTankHunter(CMiniature& m) {
    TankHull(m);
    // A fixed housing takes the place of the turret, so the gun is mounted straight on the hull's
    // frame.
    m.Block({-6, 0, 30}, {62, 46, 20}, m.Coat, 0.68F);
    m.Drum({-12, 0, 50}, 8, 3, m.Trim);
    m.Weapon(0, {{16, 0, 40}, 1.1F, 0, 3});
}

void BuildHeavyTank(CMiniature& m) {
    m.Tracks(120, 34, 22, 27);
    m.Slab({{-56, 8}, {52, 8}, {62, 24}, {44, 42}, {-50, 42}, {-58, 28}}, 0, 50, m.Coat);
    m.Paired([&] {
        m.Block({-4, 35, 21}, {92, 28, 14}, m.Coat, 0.92F);
        Turret(m, 1, {{28, 33, 34}, 0.58F});
        m.Crest({{-48, 16, 40}});
    });
    m.Block({-8, 0, 42}, {58, 48, 26}, m.Coat, 0.8F);
    // The housing narrows upwards, to about 55 long at this height, so a band of 57 stands out a
    // little all round.
    m.Block({-8, 0, 48}, {57, 48, 5}, m.Trim);
    m.Drum({-14, 4, 68}, 10, 7, m.Trim, 0.85F);
    m.Weapon(0, {{14, 0, 58}, 1.2F, 0, 4});
    Lamps(m, {57, 14, 31});
}

void BuildLorry(CMiniature& m) {
    const bool hauls = m.Type.HasTrait(EUnitTrait::HeavyPull);
    if (hauls)
        m.Tracks(100, 24, 14, 17);
    else
        m.Wheels({-32, 36}, 22, 12);
    m.Block({-24, 0, 19}, {62, 46, 18}, hauls ? m.Coat : Timber, 1.06F);
    if (hauls)
        for (const Vec place :
             {Vec(-42, 9, 38), Vec(-38, -10, 37), Vec(-25, 4, 43), Vec(-12, -9, 38), Vec(-10, 11, 37)})
            m.Ball(place, 12, Colour::Rust);
    else
        for (const float x : {-54.F, -34.F, -14.F})
            m.Rod({x, 0, 39}, {x + 19, 0, 39}, 21.5, 20.5, m.Trim);
    m.Block({34, 0, 14}, {46, 34, 20}, m.Coat, 0.92F);
    m.Block({22, 0, 32}, {24, 34, 14}, Glass, 0.9F);
    m.Block({21, 0, 45}, {28, 37, 6}, m.Coat);
    Lamps(m, {56, 12, 27});
}

void BuildSkiff(CMiniature& m) {
    m.Wheels({-28, 28}, 26, 11);
    m.Ball({2, 0, 20}, {54, 21, 10}, Timber);
    m.Drum({12, 0, 24}, 2.4F, 82, Colour::Wood);
    // Sheeted out, so that it shows from every side.
    m.At({{12, 0, 36}, 1, 14}, [&] {
        // The outline's upright edge lies at x 0, on the mast, so turning the frame swings the
        // sail about the mast. Its tip, at 36 + 68 = 104, stays below the masthead at 106.
        m.Slab({{0, 68}, {-38, 42}, {-58, 0}, {0, 0}}, 0, 2, m.Coat);
        // Thicker than the sail by 1, so the stripe shows on both faces. Its slanted end follows
        // the sail's edge.
        m.Slab({{0, 26}, {-46, 26}, {-51, 15}, {0, 15}}, 0, 3, m.Trim);
        m.Rod({}, {-60, 0, 0}, 2, Colour::Wood);
    });
    m.Weapon(0, {{32, 0, 33}, 0.8F});
}

void BuildSledge(CMiniature& m) {
    Runners(m, 25);
    m.Block({-4, 0, 16}, {88, 44, 9}, Timber);
    for (const float x : {-44.F, -24.F})
        m.Rod({x, 0, 32}, {x + 19, 0, 32}, 20.5, 19.5, m.Coat);
    m.Paired([&] { m.Drum({10, 10, 25}, 9, 18, m.Trim); });
    m.Crest({{36, 0, 25}});
}
