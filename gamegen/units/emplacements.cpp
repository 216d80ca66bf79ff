/*
 * Builds guns, a trebuchet and fixed defences out of the miniature's simple parts. The builders
 * place hull or masonry by hand and leave the armament to Weapon, so what shows there depends on
 * the unit type's slots. The minefield has no weapon at all.
 */
#include "units/emplacements.h"

using namespace Paint;

namespace {

// Each shell is a case with a cone on its top at height 14, and the offsets bunch three of them
// together.
void Shells(CMiniature& m, Vec place) {
    for (const Vec offset : {Vec(), Vec(10, 3, 0), Vec(3, 10, 0)}) {
        m.Drum(place + offset, 4.5, 14, Brass);
        m.Drum(place + offset + Vec(0, 0, 14), 4.5, 9, Iron, 0.1F);
    }
}

} // namespace

void BuildArtillery(CMiniature& m) {
    constexpr int Tracked = 3; // a row of the movement table
    // Only the carriage differs: the body and the gun after the branch are common, so both
    // carriages must suit a gun at height 34.
    if (m.Type.MovementType == Tracked) {
        m.Tracks(84, 24, 14, 17);
        m.Block({0, 0, 10}, {76, 42, 18}, m.Coat, 0.9F);
        Shells(m, {-32, -8, 26});
    } else {
        m.Wheels({8}, 29, 20);
        m.Paired([&] {
            m.Limb({{4, 10, 20}, {-52, 24, 4}}, 6, 5, m.Coat);
            m.Slab({{22, 14}, {26, 14}, {16, 58}, {12, 58}}, 17, 17, m.Coat);
        });
        Shells(m, {-46, -5, 0});
    }
    m.Block({4, 0, 18}, {32, 30, 22}, m.Coat, 0.8F);
    m.Weapon(0, {{-2, 0, 34}, 1.45F, 0, 42});
}

void BuildTrebuchet(CMiniature& m) {
    m.Wheels({-30, 30}, 27, 11);
    m.Block({0, 0, 10}, {88, 44, 9}, m.Coat);
    m.Paired([&] { m.Limb({{-28, 19, 18}, {4, 16, 64}, {32, 19, 18}}, 4, 4, Timber); });
    // The axle runs through the peaks of both side frames, (4, 16, 64) and its mirror, and the
    // weapon hangs at the same height. Move them together.
    m.Rod({4, -21, 64}, {4, 21, 64}, 4, m.Trim);
    m.Weapon(0, {{4, 0, 64}, 1.15F});
}

void BuildPillbox(CMiniature& m) {
    m.Drum({}, 50, 20, Colour::Concrete, 0.86F);
    // Narrower than the concrete below and above, this drum shows as a dark slit.
    m.Drum({0, 0, 20}, 38, 10, Colour::Soot);
    m.Drum({0, 0, 30}, 43, 8, Colour::Concrete, 0.95F);
    m.Ball({0, 0, 37}, {35, 35, 14}, m.Coat);
    // Mirrored, these make six buttresses, with the widest gap, 80 degrees, in front for the gun.
    for (const float turn : {40.F, 95.F, 150.F})
        m.Paired([&] { m.At({{}, 1, turn}, [&] { m.Block({42, 0, 0}, {22, 14, 34}, Colour::Concrete, 0.6F); }); });
    m.Weapon(0, {{30, 0, 25}, 1.3F});
    m.Weapon(2, {{-4, 0, 53}});
}

void BuildBeacon(CMiniature& m) {
    m.Drum({}, 44, 14, Colour::Concrete, 0.88F);
    m.Drum({0, 0, 14}, 29, 54, m.Coat, 0.62F);
    // The tower has narrowed to about 25.3 here, so 26.5 makes the band stand out.
    m.Drum({0, 0, 32}, 26.5, 5, m.Trim, 0.96F);
    m.Drum({0, 0, 66}, 22, 6, Iron, 1.25);
    m.Ball({0, 0, 86}, 17, m.Coat);
    m.Weapon(0, {{-4, 0, 88}, 1.3F});
    m.Paired([&] { m.Crest({{-24, 22, 14}, 1.2F}); });
}

void BuildMinefield(CMiniature& m) {
    for (const Vec place : {Vec(38, 0, 0), Vec(10, 36, 0), Vec(10, -36, 0), Vec(-34, 24, 0), Vec(-34, -24, 0)})
        m.At({place}, [&] {
            m.Drum({}, 16, 6, Iron, 0.9F);
            m.Ball({0, 0, 6}, {12, 12, 6}, m.Coat);
            m.Drum({0, 0, 10}, 3.5, 6, Colour::Brick);
        });
    m.Drum({-4, 0, 0}, 2.5, 44, Timber);
    m.At({{-4, 0, 40}}, [&] {
        m.Slab({{-20, 0}, {20, 0}, {0, 38}}, 0, 6, m.Coat);
        // At 8 wide against the sign's 6, the marks show on both faces.
        m.Block({0, 0, 13}, {4, 8, 13}, m.Trim);
        m.Block({0, 0, 5}, {4, 8, 5}, m.Trim);
    });
}
