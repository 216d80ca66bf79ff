/*
 * Assembles people and creatures from simple solids, facing along x with z upwards. The small
 * builders each work around an origin of their own, and At places them in the frame of their
 * caller: a Head sits on a Bust, and a Bust on a Soldier's legs or on a stilt rider's mount. Trait
 * and faction choose the headgear, while the unit's coat and trim colour the clothes.
 */
#include "units/troops.h"

using namespace Paint;

namespace {

// Glows, so the portrait lights it by the angle to the viewer and leaves out sun and shade.
constexpr SPaint Venom{{250, 230, 70}, true};

// Around the origin.
void Head(CMiniature& m) {
    m.Ball({1, 0, 0}, 7, Skin);
    // The trait is tested before the faction, so a camouflaged soldier wears the hood whatever his
    // side, and goes without a crest.
    if (m.Type.HasTrait(EUnitTrait::Camo)) {
        m.Ball({-2, 0, 2}, 8.5, Lit(m.Coat, -0.25));
    } else if (m.Faction == EFaction::Tuk) {
        m.Ball({-1, 0, 4}, {8, 8, 5}, Colour::Wood);
        m.Crest({{0, 0, 4}, 0.55F});
    } else if (m.Faction == EFaction::Kiln) {
        m.Drum({-1, 0, -3}, 8, 14, Iron, 0.7F);
        m.Block({6, 0, 0}, {4, 9, 3}, Fire);
    } else {
        m.Ball({-1, 0, 4}, {7, 7, 6}, m.Faction == EFaction::Wardens ? Steel : m.Trim);
        m.Drum({-1, 0, 3}, 10, 2, m.Faction == EFaction::Wardens ? Steel : m.Coat, 0.8F);
    }
}

void Legs(CMiniature& m, float radius, SPaint paint) {
    for (const float side : {-1.F, 1.F}) {
        // The sides differ in x as well as y, which gives a stride: one foot stands at x 7, the
        // other at -7.
        m.Limb({{0, 5 * side, 25}, {3 + 5 * side, 6 * side, 14}, {7 * side, 7 * side, 3}}, radius, radius - 1, paint);
        m.Block({2 + 7 * side, 7 * side, 0}, {13, radius * 1.8F, 6}, Colour::Soot, 0.8F);
    }
}

// From the hips, which are at the origin, upwards.
void Bust(CMiniature& m) {
    m.Drum({0, 0, -4}, 11, 12, m.Coat, 0.7F);
    m.Drum({0, 0, 4}, 9.3F, 3, m.Trim);
    m.Ball({0, 0, 14}, {9, 11.5, 11}, m.Coat);
    m.Limb({{0, -11, 18}, {3, -13, 10}, {11, -6, 11}}, 4.2F, 3.2F, m.Coat);
    m.Limb({{0, 11, 18}, {10, 8, 12}, {18, -3, 13}}, 4.2F, 3.2F, m.Coat);
    m.Ball({18, -4, 13}, 3.4F, Skin);
    m.At({{1, 0, 29}}, [&] { Head(m); });
    m.Weapon(0, {{10, -5, 13}, 0.62F, 0, 10});
}

void Soldier(CMiniature& m) {
    Legs(m, 4.6F, Iron);
    m.At({{0, 0, 24}}, [&] { Bust(m); });
    // The cloak ends at height 47, just inside the hood, whose ball reaches down to 24 + 29 + 2 -
    // 8.5 = 46.5. Both use the same darkened coat, so they read as one garment; change them
    // together.
    if (m.Type.HasTrait(EUnitTrait::Camo))
        m.Rod({-11, 0, 10}, {-3, 0, 47}, 14, 8, Lit(m.Coat, -0.25));
    else
        m.Block({-11, 0, 30}, {8, 14, 15}, Timber);
}

void ArmouredSoldier(CMiniature& m) {
    Legs(m, 6, Steel);
    m.Ball({0, 0, 36}, {12, 14, 14}, m.Coat);
    m.Drum({0, 0, 21}, 12, 6, m.Trim, 0.9F);
    m.Ball({3, 0, 52}, 8, Steel);
    m.Ball({8, 0, 52}, {4, 5.5, 3.5}, m.Faction == EFaction::Kiln ? Fire : Glass);
    m.Paired([&] {
        m.Ball({0, 14, 45}, {8, 7, 6}, m.Coat);
        m.Limb({{0, 15, 41}, {2, 17, 32}, {11, 15, 32}}, 4.5, 4.5, Iron);
        m.Drum({-13, 6, 28}, 5, 23, Lit(m.Coat, -0.25));
    });
    m.Crest({{-6, 0, 50}, 0.6F});
    m.Weapon(0, {{8, -15, 32}, 0.6F});
    m.Weapon(1, {{11, 15, 32}, 0.6F, 0, 55});
}

// Its body lies at the origin, and its legs reach `drop` below it.
void Beast(CMiniature& m, float drop, float legRadius) {
    m.Ball({-22, 0, 1}, {17, 14, 12}, m.Coat);
    m.Ball({-4, 0, 3}, {15, 16, 14}, Lit(m.Coat, -0.2));
    m.Ball({14, 0, 1}, {12, 12, 10}, m.Coat);
    for (const float x : {-28.F, -16.F, -4.F})
        m.Rod({x, 0, 10}, {x - 7, 0, 26}, 4.5, 0.3F, m.Trim);
    m.Paired([&] {
        m.Ball({22, 6, 6}, 3.2F, Venom);
        m.Limb({{21, 6, -2}, {32, 11, -3}, {42, 3, -4}}, 3.6F, 0.6F, Colour::Plaster);
        // The feet fan out further than the hips: the hips stand at x -18, -4 and 10, the feet at
        // -32.8, -2 and 28.8. The knees rise with `drop`, to 8.2 for a drop of 41.
        for (const float x : {-14.F, 0.F, 14.F})
            m.Limb({{x - 4, 11, 0}, {x * 1.7F - 4, 26, drop / 5}, {x * 2.2F - 2, 30, -drop}}, legRadius, 1,
                   Lit(m.Coat, -0.5));
    });
}

} // namespace

void BuildInfantry(CMiniature& m) {
    for (const Vec place : {Vec(28, -2, 0), Vec(-12, 34, 0), Vec(-28, -28, 0)})
        m.At({place, 1.15F}, [&] { Soldier(m); });
}

void BuildHeavyInfantry(CMiniature& m) {
    for (const Vec place : {Vec(20, -26, 0), Vec(-20, 26, 0)})
        m.At({place, 1.45F}, [&] { ArmouredSoldier(m); });
}

void BuildStiltRider(CMiniature& m) {
    m.Paired([&] {
        m.Limb({{10, 8, 58}, {28, 18, 34}, {30, 24, 0}}, 4.5, 2.5, Colour::Wood);
        m.Limb({{-14, 8, 58}, {-34, 18, 36}, {-30, 24, 0}}, 4.5, 2.5, Colour::Wood);
    });
    m.Block({-2, 0, 50}, {44, 26, 16}, m.Coat, 1.15F);
    m.Limb({{18, 0, 58}, {36, 0, 62}, {46, 0, 72}}, 5, 4, Timber);
    m.Rod({42, 0, 74}, {62, 0, 68}, 7, 2, m.Trim);
    // The hips start at 69 - 4 * 1.25 = 64, sunk into the saddle, which ends at 66. The rider
    // therefore needs no legs.
    m.At({{-6, 0, 69}, 1.25}, [&] { Bust(m); });
}

void BuildBurrowers(CMiniature& m) {
    for (const Vec place : {Vec(32, 0, 14), Vec(-16, 32, 14), Vec(-20, -32, 14)})
        m.At({place, 0.85F, 0, 10}, [&] { Beast(m, 14, 3); });
}

void BuildFenstrider(CMiniature& m) {
    // The height has to match the scaled drop: 41 * 1.6 = 65.6, which sets the feet close to the
    // ground.
    m.At({{2, 0, 66}, 1.6F}, [&] { Beast(m, 41, 4); });
}
