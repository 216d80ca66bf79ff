// CMiniature: the model of one unit type, with its faction's paints and the fittings that many types share.
#pragma once

#include "gamedata/unit_type_table.h"
#include "kit/colours.h"
#include "marks/heraldry.h"
#include "units/model.h"

namespace Paint {
constexpr QColor Iron{78, 80, 92};
constexpr QColor Steel{168, 178, 186};
constexpr QColor Brass{214, 164, 76};
constexpr QColor Timber{150, 104, 62};
constexpr QColor Skin{226, 172, 132};
constexpr SPaint Fire{{255, 140, 40}, true};
constexpr SPaint Glass{{130, 220, 240}, true};
} // namespace Paint

class CMiniature : public CModel {
public:
    explicit CMiniature(const SUnitType& type);

    // The stand, whose point shows the facing.
    void Base();
    // The weapon in this slot, if it is one that shows, pointing forwards from its breech.
    void Weapon(int slot, const SPose& pose);
    // These come in pairs, `y` to each side.
    void Wheels(std::initializer_list<float> axles, float y, float radius);
    void Tracks(float length, float y, float width, float height);
    // A chimney, a pennant or horns, as the faction has it.
    void Crest(const SPose& pose);

    const SUnitType& Type;
    const EFaction Faction;
    const QColor Coat;
    const QColor Trim;
};
