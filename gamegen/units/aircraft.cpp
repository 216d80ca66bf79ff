/*
 * Builds the flying miniatures, each as a group of parts carried on a post. Every builder hands
 * its parts to Aloft, which puts up the stand and then runs them in a frame moved to the post's
 * top, so their coordinates are relative to that point and a negative z hangs below it.
 */
#include "units/aircraft.h"

using namespace Paint;

namespace {

void Aloft(CMiniature& m, float height, const std::function<void()>& build) {
    m.Drum({}, 9, 4, Iron, 0.6F);
    m.Drum({}, 2, height, Steel);
    m.At({{0, 0, height}}, build);
}

} // namespace

void BuildGyroplane(CMiniature& m) {
    Aloft(m, 62, [&] {
        m.Ball({16, 0, 0}, {34, 15, 15}, m.Coat);
        m.Ball({29, 0, 7}, {15, 10, 10}, Glass);
        m.Rod({0, 0, 0}, {-62, 0, 5}, 11, 3, m.Coat);
        m.Slab({{-46, 4}, {-64, 4}, {-68, 26}, {-59, 26}}, 0, 3, m.Trim);
        // Everything in here is built twice, so the weapon of slot 1 appears under both wings.
        m.Paired([&] {
            m.Plate({{24, 8, -4}, {16, 46, -2}, {2, 46, -2}, {-2, 8, -4}}, 4, m.Coat);
            m.Plate({{-48, 0, 5}, {-57, 20, 5}, {-64, 20, 5}, {-62, 0, 5}}, 2, m.Coat);
            m.Weapon(1, {{12, 30, -8}, 0.7F});
        });
        m.Weapon(0, {{42, 0, -5}});
        m.Drum({4, 0, 12}, 5, 18, Iron, 0.7F);
        // Three blades, 120 degrees apart. Each is 58 long around 30, so it runs from 1 to 59 off
        // the mast.
        for (const float turn : {35.F, 155.F, 275.F})
            m.At({{4, 0, 27}, 1, turn}, [&] { m.Block({30, 0, 0}, {58, 8, 2}, m.Trim); });
    });
}

void BuildKite(CMiniature& m) {
    Aloft(m, 74, [&] {
        m.Paired([&] {
            // The three panels repeat each other's corners so that no gap opens between them. Move
            // a shared corner in both.
            m.Plate({{58, 0, 10}, {-18, 26, 4}, {-34, 0, 10}}, 1.5, m.Coat);
            m.Plate({{58, 0, 10}, {-24, 42, 5}, {-18, 26, 4}}, 1.5, m.Trim);
            m.Plate({{58, 0, 10}, {-34, 66, 10}, {-24, 42, 5}}, 1.5, m.Coat);
            m.Rod({58, 0, 11}, {-36, 67, 11}, 2, Colour::Wood);
            m.Rod({0, 24, 4}, {8, 0, -20}, 1.2F, Colour::Wood);
            m.Ball({-4, 11, -24}, {10, 7, 7}, Timber);
        });
        m.Rod({62, 0, 12}, {-40, 0, 12}, 2, Colour::Wood);
        m.Limb({{-38, 0, 11}, {-52, 6, 6}, {-62, -4, 4}, {-74, 3, 0}}, 2.5, 1.5, m.Coat);
        m.Ball({2, 0, -18}, {19, 7, 7}, m.Coat);
        m.Ball({23, 0, -16}, 6, Skin);
    });
}

void BuildBlimp(CMiniature& m) {
    Aloft(m, 84, [&] {
        m.Ball({4, 0, 0}, {66, 29, 29}, m.Coat);
        // At these bands the envelope's radius falls from about 27.3 to 26.7, so 27.6 barely
        // breaks the surface.
        for (const float x : {-22.F, 26.F})
            m.Rod({x, 0, 0}, {x + 4, 0, 0}, 27.6F, m.Trim);
        m.Rod({64, 0, 0}, {78, 0, 0}, 10, 1, Steel);
        m.Slab({{-38, 0}, {-54, 30}, {-70, 30}, {-66, 0}, {-54, -24}}, 0, 3, m.Trim);
        m.Paired([&] {
            m.Plate({{-38, 0, 0}, {-54, 34, 0}, {-70, 34, 0}, {-66, 0, 0}}, 3, m.Trim);
            m.Ball({2, 30, -24}, {13, 6, 6}, Steel);
            m.Rod({8, 10, -44}, {2, 30, -24}, 1.5, Iron);
        });
        m.Block({8, 0, -54}, {44, 22, 12}, Timber, 1.15F);
        // The glass reaches up to -26, a little inside the envelope, whose underside is at -29.
        m.Block({8, 0, -42}, {42, 20, 16}, Glass);
    });
}
