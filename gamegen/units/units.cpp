/*
 * Registers one picture for each unit type and facing, and paints it from a miniature built for
 * that type. AddUnits loads the table and hands the list a function for each path; when run, it
 * calls PaintUnit, which lets ModelOf choose the builder and passes the finished model to
 * PaintPortrait.
 */
#include "units/units.h"

#include "units/aircraft.h"
#include "units/emplacements.h"
#include "units/portrait.h"
#include "units/troops.h"
#include "units/vehicles.h"
#include "units/walkers.h"

#include <map>
#include <stdexcept>

namespace {

using Build = void (*)(CMiniature&);

// Degrees to the left of east, in the order of the files: NE, E, SE, SW, W, NW.
constexpr float Facings[] = {58, 0, -58, -122, 180, 122};

const std::map<int32_t, Build> ClassModels = {
    {UnitClass::Infantry, BuildInfantry},   {UnitClass::HeavyInfantry, BuildHeavyInfantry},
    {UnitClass::Walker, BuildWalker},       {UnitClass::HeavyWalker, BuildHeavyWalker},
    {UnitClass::Vehicle, BuildCar},         {UnitClass::HeavyVehicle, BuildArmouredWagon},
    {UnitClass::Tank, BuildTank},           {UnitClass::HeavyTank, BuildHeavyTank},
    {UnitClass::Artillery, BuildArtillery}, {UnitClass::Aircraft, BuildGyroplane},
    {UnitClass::Stationary, BuildPillbox},  {UnitClass::Titan, BuildTitan},
    {UnitClass::Transport, BuildLorry},
};

// The types that do not look like the rest of their class.
const std::map<QString, Build> OwnModels = {
    {"tuk_stilts", BuildStiltRider},       {"tuk_sandskiff", BuildSkiff},
    {"tuk_trebuchet", BuildTrebuchet},     {"tuk_kite", BuildKite},
    {"tuk_walkinghall", BuildWalkingHall}, {"tuk_sledge", BuildSledge},
    {"salt_assayer", BuildTankHunter},     {"salt_blimp", BuildBlimp},
    {"salt_mines", BuildMinefield},        {"kiln_beacon", BuildBeacon},
    {"wild_burrowers", BuildBurrowers},    {"wild_fenstrider", BuildFenstrider},
};

Build ModelOf(const SUnitType& type) {
    // A type's own model goes before that of its class, so a class entry serves just the types
    // without one.
    if (OwnModels.contains(type.ID))
        return OwnModels.at(type.ID);
    if (ClassModels.contains(type.Class))
        return ClassModels.at(type.Class);
    throw std::runtime_error("no model for the class of " + type.ID.toStdString());
}

void PaintUnit(CCanvas& canvas, const SUnitType* type, float facing) {
    CMiniature miniature(*type);
    // The base is built inside the same pose as the model, so both turn and rise together.
    miniature.At({{0, 0, 6}, 1, facing}, [&] {
        miniature.Base();
        // Two calls in one: ModelOf returns the builder, which is then run on the miniature.
        ModelOf (*type)(miniature);
    });
    PaintPortrait(canvas, miniature);
}

} // namespace

void AddUnits(CPictureList& pictures, const QString& tablePath) {
    if (const CStatus status = g_UnitTypes.Load(tablePath); !status)
        throw std::runtime_error(status.Reason().toStdString());
    for (const SUnitType* type : g_UnitTypes)
        for (int i = 0; i < std::ssize(Facings); ++i) {
            const QString path = "Units/" + type->Icon + QString::asprintf("%02d.png", i + 1);
            // The function keeps a pointer to the type, so the table must stay loaded until the
            // pictures are painted. Index 0, facing 58 degrees, becomes the file ending in 01.png.
            pictures.Add(path, [=] { return Painted(path, With(PaintUnit, type, Facings[i])); });
        }
}
