/*
 * Dresses a model in its faction's paints and adds the fittings that unit builders share. The
 * constructor fixes faction, coat and trim, and the fittings then draw on them through the part
 * builders of CModel.
 */
#include "units/miniature.h"

#include "kit/shapes.h"
#include "units/weapons.h"

using namespace Paint;

namespace {

// By faction.
constexpr QColor Trims[] = {{232, 232, 222}, {236, 214, 170}, {70, 62, 66}, Brass, {214, 222, 140}};

// The arc leaves out 5/48 of a turn on each side of the front, and the point fills that opening.
std::vector<Vec> Teardrop(double radius, float point) {
    std::vector<Vec> outline{{point, 0, 0}};
    for (int i = 5; i <= 43; ++i)
        outline.emplace_back(OnEllipse({}, radius, radius, i / 48.0));
    return outline;
}

} // namespace

// A faction beyond the table is clamped to the nearest entry, so 9 becomes 4. Faction is declared
// before Coat and Trim because both are worked out from it.
CMiniature::CMiniature(const SUnitType& type)
    : Type(type), Faction(static_cast<EFaction>(std::clamp<int>(type.Faction, 0, std::size(Trims) - 1))),
      Coat(FactionColour(Faction)), Trim(Trims[static_cast<int>(Faction)]) {}

void CMiniature::Base() {
    // Both plates start at -6. The outer one ends at -1 and the inner one at 0, the level on which
    // units stand; the marker below lies on the outer rim.
    At({{0, 0, -6}}, [&] {
        Plate(Teardrop(68, 92), 5, Coat);
        Plate(Teardrop(59, 72), 6, QColor(176, 164, 140));
    });
    Paired([&] { Plate({{93, 0, -1}, {60, 34, -1}, {68, 0, -1}}, 1.5, Colour::Sunlight); });
}

void CMiniature::Weapon(int slot, const SPose& pose) {
    // An empty slot builds nothing, so builders need not check.
    if (const SWeaponType* weapon = Type.Weapons[slot])
        At(pose, [&] { BuildWeapon(*this, weapon->ID); });
}

void CMiniature::Wheels(std::initializer_list<float> axles, float y, float radius) {
    Paired([&] {
        for (const float x : axles) {
            // The axle is as high as the radius, so the wheel just touches the ground.
            Rod({x, y - 5, radius}, {x, y + 4, radius}, radius, Faction == EFaction::Tuk ? Timber : Colour::Soot);
            Rod({x, y, radius}, {x, y + 5, radius}, radius * 0.58F, Trim);
            Ball({x, y + 5, radius}, radius * 0.25F, Iron);
        }
    });
}

void CMiniature::Tracks(float length, float y, float width, float height) {
    const float end = length / 2;
    const float mid = height / 2;
    Paired([&] {
        Slab({{8 - end, 0}, {end - 10, 0}, {end, mid}, {end - 4, height}, {3 - end, height}, {-end, mid}}, y, width,
             Colour::Soot);
        // For a length of 84 the five wheels stand at -29, -14.5, 0, 14.5 and 29, and the links on
        // top are 7 apart.
        for (int i = -2; i <= 2; ++i) {
            const float x = (end - 13) * static_cast<float>(i) / 2;
            Rod({x, y, mid}, {x, y + width / 2 + 1, mid}, mid * 0.7F, Colour::Steel);
        }
        for (int i = -5; i <= 5; ++i)
            Block({(end - 7) * static_cast<float>(i) / 5, y, height}, {4, width, 2}, Iron);
    });
}

void CMiniature::Crest(const SPose& pose) {
    At(pose, [&] {
        if (Faction == EFaction::Kiln) {
            Drum({}, 5, 22, Iron);
            Drum({0, 0, 20}, 5, 6, Brass, 1.5);
            Ball({0, 0, 26}, 5, Fire);
        } else if (Faction == EFaction::Tuk) {
            Paired([&] { Limb({{}, {0, 11, 6}, {2, 14, 16}, {7, 10, 26}}, 4, 0.8F, Trim); });
        } else {
            Drum({}, 1.3F, 34, Iron);
            Slab({{0, 34}, {-22, 28}, {0, 21}}, 0, 2, Faction == EFaction::Wardens ? Trim : Coat);
        }
    });
}
