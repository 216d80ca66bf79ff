/*
 * Builds one scenario as a CDraft, which starts from the text map and then passes through four
 * functions that add the header, the terrain, the units and the rules. They run in a fixed order,
 * since the rules read the turn limit that the header step has stored. The side and zone numbers
 * of the two enums link the steps: a zone laid out in one is the goal of an order in another.
 */
#include "rules.h"
#include "scenarios.h"

namespace {

// clang-format off
constexpr std::string_view Map[] = {
    "x x h+h2h@h h#h#h#h#h h2h h-h h  ",
    " x x h+h+h2h#H^H^H^h#h h h@h h h ",
    "x x h h h h#H^H^H^H^h#h h2h+h+h  ",
    " x h h h h*h#H^H^H^h#h h*h h h+h ",
    "x x h h h h h#h#h#h#h h h h%h%h  ",
    " x x h*h h l@l l l l@h h h h%h h ",
    "x x x h h h h h h h h h h h h%h  ",
    " x h h h#h#h#h0h[h h[h h@h@h h l@",
    "h h-h h#H^H^h#h h h h h@h@h@h l  ",
    " h<h h#H^H^H^h#h*h h h!h@h@h l h ",
    "h8h h h#H^H^h#h h h h h h h l h  ",
    " h h<h h#h#h#h h h2h*h h8h l@h h ",
};
// clang-format on

enum ESide { Raiders, Founders };
enum EZone { Docks, Hall };

void Describe(CDraft& draft) {
    draft.Header.Name = "The Lower Kilns";
    draft.Header.Description = "Saltreach divers have come up the drains of Slaggate to put out its furnaces.";
    draft.Header.TileSet = TileStyle::Hive;
    // The founders' briefing spells this number out as "twelve", so the two have to change
    // together.
    draft.Header.Turns = 12;
    draft.Factions = {{Saltreach, Raiders}, {Kiln, Founders}};
    // The entries follow the order of ESide, so Raiders, 0, is the first and Founders, 1, the
    // second.
    draft.Sides = {SScnSide{.Name = "Raiders", .Points = 200, .CoreSlots = 6, .UnitOrientation = East, .Attacker = 1},
                   SScnSide{.Name = "Founders", .Points = 300, .CoreSlots = 8, .UnitOrientation = West}};
    draft.Brief(Raiders, "Take the Casting Floor before the shift changes.");
    draft.Brief(Founders, "Keep the furnaces burning for twelve turns.");
}

void LayOut(CDraft& draft) {
    draft.Lay(Feature::Highway, {2, 1}, "SW1 SE3 E1 SE1 E5 NE1 E6");
    draft.Lay(Feature::Road, {7, 6}, "SE2 E1 SE2 SW2");
    draft.AddLandmarks(
        {{"Drain Docks", {2, 2}, West, Saltreach, Supply}, {"Casting Floor", {13, 5}, SouthWest, Kiln, Victory}});
    draft.AddZone(Docks, "The docks", {2, 2}, 2);
    draft.AddZone(Hall, "The great hall", {12, 7}, 3);
}

void PostUnits(CDraft& draft) {
    draft.Post(Behavior::Attacker, {{{3, 2}, "salt_divers"},
                                    {{2, 3}, "salt_strongbox"},
                                    {{3, 4}, "salt_guards", "salt_hauler"},
                                    {{4, 5}, "salt_assayer"}});
    draft.Post(Behavior::HoldActive, {{{8, 6}, "kiln_stokers"},
                                      {{8, 8}, "kiln_tongs"},
                                      {{11, 5}, "kiln_founders"},
                                      {{10, 7}, "kiln_crucible"},
                                      {{12, 4}, "kiln_beacon"}});
}

void WriteRules(CDraft& draft) {
    // One flag on a primary objective is enough, as 1 is more than 0.
    const auto floorHeld = Count(Counted::AxisFlags, Place::PrimaryObjectives, Comparison::MoreThan, 0);
    draft.Scripts = {
        {{Turns(5)}, {Announce("The alarm gongs sound."), Order(Founders, Hall, Behavior::MoveTo, Docks)}}};
    // Both outcomes are tested against the draft itself: the last turn is read from the header, so
    // a new limit there moves the founders' victory too.
    draft.Outcomes = {{.Name = "The furnaces go out", .Winner = Raiders, .Trigger = {floorHeld}},
                      {.Name = "The shift changes", .Winner = Founders, .Trigger = {Turns(draft.Header.Turns)}}};
}

} // namespace

CDraft ComposeLowerKilns() {
    CDraft draft(Map);
    // The list compiles because all four functions have the same signature, and it runs from left
    // to right.
    for (const auto step : {Describe, LayOut, PostUnits, WriteRules})
        step(draft);
    return draft;
}
