/*
 * Builds the weapons, pointing along x from a mount at the origin, so that the caller's pose alone
 * decides where they sit and aim. BuildWeapon looks the name up in a table of builders. Rifle and
 * Cannon take measurements, which Sized binds beforehand, so one shape serves several names; the
 * others have fixed sizes.
 */
#include "units/weapons.h"

#include <map>

using namespace Paint;

namespace {

void Cannon(CMiniature& m, float length, float bore) {
    m.Rod({}, {length * 0.35F, 0, 0}, bore * 1.5F, Iron);
    m.Rod({}, {length, 0, 0}, bore, Steel);
    m.Rod({length - 6, 0, 0}, {length + 1, 0, 0}, bore * 1.35F, Iron);
    // Ends half a unit beyond the muzzle ring and is narrower, so it shows as the dark hole of the
    // barrel. For a length of 26, the ring ends at 27 and the hole at 27.5.
    m.Rod({length, 0, 0}, {length + 1.5F, 0, 0}, bore * 0.8F, Colour::Shadow);
}

void Rifle(CMiniature& m, float length, float muzzle) {
    m.Rod({-12, 0, -2}, {20, 0, 0}, 4.5, 3.5, Timber);
    // The barrel runs from 2.4 to `muzzle`: 2 makes it taper, 7 makes it flare.
    m.Rod({10, 0, 1}, {length, 0, 1}, 2.4F, muzzle, Iron);
}

void Harpoon(CMiniature& m) {
    m.Rod({-14, 0, 0}, {42, 0, 0}, 2.6F, Timber);
    m.Rod({38, 0, 0}, {58, 0, 0}, 6, 0.3F, Steel);
    m.Paired([&] { m.Limb({{24, 0, 0}, {20, 11, 0}, {11, 19, 0}}, 2.4F, 1.4F, Iron); });
}

void Sling(CMiniature& m) {
    m.Limb({{}, {22, 0, 30}, {12, 0, 50}}, 3, 1.5, Timber);
    m.Ball({10, 0, 52}, 7, Fire);
}

void Torch(CMiniature& m) {
    m.Ball({4, 0, 0}, {11, 7, 7}, Brass);
    m.Rod({}, {32, 0, 0}, 2.5, 5.5, Iron);
    m.Rod({32, 0, 0}, {48, 0, 2}, 5, 0.3F, Fire);
}

void Rockets(CMiniature& m) {
    m.Block({4, 0, -6}, {24, 22, 10}, Iron);
    for (const float y : {-7.F, 0.F, 7.F}) {
        // The tubes stand 7 apart and are 6.4 thick, so they stay separate, and they sink slightly
        // into the block, which ends at 4.
        m.Rod({-8, y, 5}, {20, y, 5}, 3.2F, Colour::Plaster);
        m.Rod({20, y, 5}, {29, y, 5}, 3.6F, 0.3F, Colour::Brick);
    }
}

void Flak(CMiniature& m) {
    m.Ball({}, 8, Iron);
    m.Paired([&] { m.At({{0, 5, 0}, 1, 0, 40}, [&] { Cannon(m, 30, 2); }); });
}

void ArcCoil(CMiniature& m) {
    m.Rod({}, {34, 0, 0}, 3.5, Glass);
    for (const float x : {4.F, 13.F, 22.F})
        m.Rod({x, 0, 0}, {x + 4, 0, 0}, 7, Brass);
    m.Paired([&] { m.Limb({{30, 0, 0}, {36, 7, 0}, {48, 5, 0}}, 2.4F, 1, Steel); });
}

void Lens(CMiniature& m) {
    m.Rod({}, {36, 0, 0}, 5, 9, Iron);
    m.Rod({30, 0, 0}, {40, 0, 0}, 10, 14, Brass);
    m.Ball({40, 0, 0}, {6, 11, 11}, Glass);
}

void Claw(CMiniature& m) {
    m.Rod({}, {20, 0, 0}, 6, Iron);
    m.Paired([&] { m.Limb({{18, 2, 0}, {30, 11, 0}, {45, 3, 0}}, 5, 1, Steel); });
}

void Maul(CMiniature& m) {
    m.Rod({-6, 0, 0}, {36, 0, 0}, 2.6F, Timber);
    // Starts at -11 and is 22 high, which centres the head on the shaft.
    m.Block({36, 0, -11}, {14, 14, 22}, Steel);
}

void Trebuchet(CMiniature& m) {
    m.Rod({16, 0, -12}, {-44, 0, 32}, 4.5, 2.5, Timber);
    // The counterweight hangs from the short end of the arm and reaches 32 below the mount, so the
    // mount needs that much room beneath it.
    m.Block({18, 0, -32}, {22, 20, 22}, m.Coat, 0.8F);
    m.Drum({-45, 0, 29}, 5, 6, Iron, 1.9F);
    m.Ball({-45, 0, 38}, 8, Fire);
}

auto Sized(void (*build)(CMiniature&, float, float), float length, float bore) {
    // Captures by value, because the function is kept in the table long after the arguments are
    // gone.
    return [=](CMiniature& m) { build(m, length, bore); };
}

} // namespace

void BuildWeapon(CMiniature& m, const QString& id) {
    // Filled at the first call and kept for the later ones.
    static const std::map<QString, std::function<void(CMiniature&)>> Shapes = {
        {"carbine", Sized(Rifle, 46, 2.4F)},
        {"longrifle", Sized(Rifle, 66, 2)},
        {"scattergun", Sized(Rifle, 40, 7)},
        {"rivetgun", Sized(Cannon, 26, 2.2F)},
        {"lightgun", Sized(Cannon, 38, 3)},
        {"fieldgun", Sized(Cannon, 52, 3.8F)},
        {"siegegun", Sized(Cannon, 62, 5)},
        {"howitzer", Sized(Cannon, 56, 5.6F)},
        {"mortar", Sized(Cannon, 26, 10)},
        {"harpoon", Harpoon},
        {"sling", Sling},
        {"torch", Torch},
        {"rocket", Rockets},
        {"flak", Flak},
        {"arc", ArcCoil},
        {"lens", Lens},
        {"claw", Claw},
        {"maul", Maul},
        {"trebuchet", Trebuchet},
    };
    if (const auto shape = Shapes.find(id); shape != Shapes.end())
        shape->second(m);
}
