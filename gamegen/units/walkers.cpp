/*
 * Builds the machines that walk, facing along x with their feet at height 0. Two leg builders
 * carry them: Legs makes a striding pair whose height and knees the caller sets, and FourLegs
 * makes a fixed stance. The body must be placed over the hips by the caller, since the legs do not
 * know what stands on them.
 */
#include "units/walkers.h"

using namespace Paint;

namespace {

// Two legs in mid stride; `bend` is how far the knees stand forwards.
void Legs(CMiniature& m, float height, float y, float radius, float bend) {
    m.Rod({0, -y, height}, {0, y, height}, radius * 1.2F, Iron);
    for (const float side : {-1.F, 1.F}) {
        const Vec foot(14 * side, (y + 4) * side, 0);
        // A negative bend puts the knees behind the feet, as on a bird. For the walker, with
        // height 60 and bend -22, the foot at x 14 gets its knee at x -8, 33 high.
        const Vec knee = foot + Vec(bend, 0, height * 0.55F);
        m.Limb({{0, y * side, height}, knee, foot + Vec(0, 0, 5)}, radius, radius * 0.7F, Colour::Steel);
        m.Ball(knee, radius * 1.35F, m.Coat);
        m.Block(foot + Vec(4, 0, 0), {radius * 2 + 16, radius * 2 + 6, radius + 3}, m.Coat, 0.7F);
    }
}

void FourLegs(CMiniature& m, SPaint paint) {
    for (const float end : {-1.F, 1.F})
        m.Paired([&] {
            // The hips lie at height 50 and have to end inside the body: the titan's hull fills 42
            // to 72, the hall's floor 48 to 56.
            m.Limb({{24 * end, 20, 50}, {42 * end, 40, 40}, {40 * end, 40, 6}}, 9, 7, paint);
            m.Ball({42 * end, 40, 40}, 11, m.Coat);
            m.Drum({40 * end, 40, 0}, 14, 10, Iron, 0.7F);
        });
}

} // namespace

void BuildWalker(CMiniature& m) {
    Legs(m, 60, 15, 5, -22);
    m.Ball({4, 0, 75}, {28, 19, 17}, m.Coat);
    m.Ball({21, 0, 80}, {11, 11, 8}, m.Faction == EFaction::Kiln ? Fire : Glass);
    m.Drum({-2, 0, 88}, 9, 6, m.Trim, 0.8F);
    m.Crest({{-17, 0, 82}, 0.9F});
    m.Weapon(0, {{8, -21, 70}, 1.1F});
    m.Weapon(1, {{8, 21, 70}, 1.1F});
}

void BuildHeavyWalker(CMiniature& m) {
    Legs(m, 46, 20, 9, 10);
    if (m.Faction == EFaction::Kiln) {
        m.Drum({0, 0, 46}, 22, 44, m.Coat, 1.35F);
        m.Drum({0, 0, 88}, 31, 5, m.Trim);
        m.Ball({0, 0, 93}, {24, 24, 4}, Fire);
    } else {
        m.Block({0, 0, 48}, {42, 42, 40}, m.Coat, 1.25);
        m.Block({8, 0, 88}, {26, 24, 10}, m.Trim, 0.8F);
    }
    // Fits both bodies: at this height their fronts lie at about 26 and 24, and the glass reaches
    // 29.
    m.Block({24, 0, 68}, {10, 22, 8}, Glass);
    m.Crest({{-24, 10, 84}});
    m.Paired([&] {
        m.Block({0, 37, 74}, {30, 22, 18}, m.Coat, 0.75);
        m.Limb({{0, 37, 76}, {-4, 40, 60}, {8, 40, 58}}, 7, 7, Iron);
    });
    m.Weapon(0, {{4, -40, 58}, 1.15F});
    m.Weapon(2, {{4, 40, 58}, 1.15F});
}

void BuildTitan(CMiniature& m) {
    FourLegs(m, Colour::Steel);
    m.Block({0, 0, 42}, {76, 52, 30}, m.Coat, 1.2F);
    m.Block({0, 0, 70}, {96, 66, 6}, m.Trim);
    m.Block({-8, 0, 76}, {52, 40, 30}, m.Coat, 0.85F);
    m.Block({-8, 0, 106}, {30, 26, 8}, Glass);
    m.Block({-8, 0, 114}, {38, 34, 12}, m.Trim, 0.5);
    m.Paired([&] {
        m.Drum({28, 24, 76}, 13, 16, m.Coat, 0.85F);
        // Turned 130 degrees, so that the rear weapons point backwards and outwards.
        m.Weapon(2, {{-36, 24, 84}, 0.8F, 130});
    });
    m.Weapon(0, {{26, -24, 85}, 0.95F});
    m.Weapon(1, {{26, 24, 85}, 0.95F, 0, 14});
    m.Ball({44, 0, 58}, 9, Glass);
    m.Crest({{-12, 0, 122}, 0.8F});
}

void BuildWalkingHall(CMiniature& m) {
    FourLegs(m, Timber);
    m.Block({4, 0, 48}, {108, 62, 8}, Colour::Wood);
    m.Block({-6, 0, 56}, {76, 48, 30}, m.Trim);
    // The gable's outline is drawn along x and its length of 86 along y. The quarter turn lays the
    // ridge from front to back.
    m.At({{-6, 0, 84}, 1, 90}, [&] {
        m.Slab({{-33, 0}, {33, 0}, {16, 26}, {0, 38}, {-16, 26}}, 0, 86, m.Coat);
        for (const float y : {-42.F, -14.F, 14.F, 42.F})
            m.Limb({{-33, y, 0}, {-16, y, 26}, {0, y, 38}, {16, y, 26}, {33, y, 0}}, 2.2F, 2.2F, Colour::Wood);
    });
    for (const float x : {-30.F, -6.F, 18.F})
        m.Block({x, 0, 62}, {9, 50, 11}, Fire);
    m.Block({31, 0, 56}, {5, 16, 22}, Fire);
    m.Crest({{36, 0, 118}});
    m.Paired([&] { m.Weapon(2, {{40, 18, 62}, 0.75}); });
}
