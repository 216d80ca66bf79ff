/*
 * Composes one complete scenario on a `CDraft`. `Map` spells out the terrain, 30 rows of 40 hexes,
 * and the steps below it lay rivers and roads, name places, post units and write the scripts and
 * outcomes. The steps share nothing but the draft and refer to each other's work by coordinate,
 * zone number and tag, so moving a town or a unit means changing every step that mentions its hex.
 * `ComposeHeronford` runs them in an order that some of them depend on, and returns the draft
 * without generating tiles or saving.
 */
#include "rules.h"
#include "scenarios.h"

namespace {

// clang-format off
constexpr std::string_view Map[] = {
    "w w w g1g2g1g g2g3g2g g2g1d d d d d:d d d d d d:d:d:d:a1a2a2a1a a a a a(a(a(a a  ",
    " w w g+g+g g+g2g3g g g1g2d d d#d#d#d#d#d#d#d#d#d:d*d:a1a2a2a3a1a a a a(a(a(a(a a ",
    "w w g+g g2g2g1g3g g2g g2g1d d#D*D D^D D^D^D^D d#d:d:a a1a2a3a3a1a0a:a(a(a(a(a(a  ",
    " w g g g g g1g g g1g[g g1d d#D:D D^D^D D^D^D^D:d#d:a a a2a2a3a2a a a a(a(a(a(a(a ",
    "w w g2g g1g g g(g1g g g=g d d/D D D:D D D^D^D d#d d<a a a2a1a1a a0a a(a(a(a(a(a  ",
    " w g1g g g1g g g g(g g g=g d:d/d/d/d#d#D D^D^d#d d(a(a a a a h#h#h#h#h#a(a a a0a ",
    "w w g(g g(g1g1g g g g g1g=g0d d d d(d d#d#d#d#d d(a(a(a a a*h#h+h h+h8h#a a a a  ",
    " w w g g g g g g g+g%g g=g d0d d d d d<d<d d1d d a(a(a a a h#h+h h%h%h h#a~a a~a~",
    "w w w g1g g g g g g+g g g g-d d0d d d<d d d d d a a a a a h/h h h+h h+h h/a a a  ",
    " w w w g g g g g g+g g]g]g d-d d d d d d d d a a a a a a a h#h h%h h[h%h#a*a:a:a ",
    "w w w w d g g g g g g1g g=g d0d d d d d a a a a a*a8a8a a a h#h h+h%h h#a a a*a: ",
    " w w w w d g g g g_g_g g g=d d0d d a a a:a a a0a a a a!a0a a h#h#h#h#h#a a a:a*a*",
    "w w w w d g g g1g g_g g g g=g d d d a:a@a@a a a a@a a a8a1a1a1a a a x x a?a:a:a: ",
    " w w w d g1g g2g1g g g g g=g d d0d>a a@a@a@a a a a a a a1a1a2a1a a?x x a a:a a:a ",
    "w w w d g1g1g g2g2g g g1g1g=g d d d a a@a@a a a a a a a1a2a2a2a1a a?a a a a a a( ",
    " w w w d g1g1g g g1g g g2g1g=g1d8d d a a a(a:a:a a a a a1a2a2a1a a a0a a a a a a ",
    "w w w w d g g1g1g+g g g g1g1g=g d d d d a(a(a(a:a a a a a1a1a1a a a a a a a a a  ",
    " w w w w g g g1g+g+g g g g g g d d d d d(d(a(a:a0a a a a~a a1a a#a#a#a#a a a?a a ",
    "w w w w w g g1g1g g g1g g g g g g-d d d(d(d(d(a*a a a:s s a(a a#A A A^a#a a a a* ",
    " w w w w w g(g(g1g g2g2g g g g g g(d d d d(d:d:d a a a s s a a/A A@A A a#a#a a a ",
    "w g2g[w w w g(g1g:g g2g3g2g g g g g d:d d d d:d(d d a a a a a/A A@A@A A A:a#a a  ",
    " w g:w w w w g g(g g3g3g3g2g g g g g d:d1d d d d!d d:a a a a*a/A:A A A^A^a#a a a ",
    "w w w w w w w d g g2g3g3g2g1w w w g g d:d d:d$d~d~d~d a a:a:a a#a#a#a#a#a#a(a a  ",
    " w w w w w w w d d g g2g;g_g_w w w g g d d d d d~d~d~a a:a*a:a a a a a a(a(a(a(a ",
    "w w w w w w w w d+g+g g_g_g_g_g_g g1g1g1d d d d d d d~a a:a:a a a s a a(a(a(a(a( ",
    " w w g:w w w w d d g%g g_g g_g_g1g g2g2g2d d d d(d(d d a*a a a(a s s a a(a(a(a(a*",
    "w w w w w w w d1g g1g_g g_g&g;g1g g3g3g3g1d d(d(d(d(d d a a a a<a<a a a a a a a  ",
    " w w w w w w d g g g_g g3g2g;g1g1g g3g3g1g d d(d(d(d>d a:a a a a<a a a2a2a1a:a0a ",
    "w w w w w w g g g g_g2g g2g_g1g2g1g g g1g1g d(d(d(d(d d a a0a a a a1a2a2a1a1a a  ",
    " w w w w w g g g g1g g_g g_g_g2g1g g1g g g d d(d(d(d d d a a(a a a a1a2a2a1a a a ",
};
// clang-format on

enum ESide { Hearths, Towns };
// The values are bit numbers in each hex's zone mask, and the scripts and outcomes refer to zones
// by them.
enum EZone { Ford, WarCamp, Foundry, Mine, Harbour };

void Describe(CDraft& draft) {
    draft.Header.Name = "The Stand at Heronford";
    draft.Header.Description = "Old Ember is waking, and the Tuk are driving their herds west with the Kiln's machines "
                               "behind them. The river towns have dug in before the last bridges to the sea.";
    draft.Header.Turns = 24;
    // Postings take their side from this table, so it must be filled before any unit is posted.
    // The wild creatures count as the hearths' own.
    draft.Factions = {{Wardens, Towns}, {Saltreach, Towns}, {Tuk, Hearths}, {Kiln, Hearths}, {Wild, Hearths}};
    // The order must match `ESide`: the hearths are side 0 and the towns side 1.
    draft.Sides = {
        SScnSide{.Name = "Ash Hearths", .Points = 900, .CoreSlots = 30, .UnitOrientation = West, .Attacker = 1},
        SScnSide{.Name = "River Towns", .Points = 600, .PointsPerTurn = 40, .CoreSlots = 28, .UnitOrientation = East}};
    // Briefs are written into the sides just assigned; given earlier, they would be lost with the
    // old list.
    draft.Brief(Towns, "Hold Heronford and Tern Haven until the last turn, or take the war camp and Slaggate.");
    draft.Brief(Hearths, "Break the trench line and take every town on the river.");
}

void LayRivers(CDraft& draft) {
    // From the sea at (0, 3) past Heronford, which lies two hexes east of the river at (7, 8),
    // down to the lake at (15, 22).
    draft.Lay(Feature::MajorRiver, {0, 3}, "E4 SE2 E1 SE2 SW1 SE2 SW1 SE2 E1 SE3 SW1 SE2 E2 SE3");
    // Branches off the great river at (5, 4) and reaches the north edge at (10, 0); the last step
    // leaves the map.
    draft.Lay(Feature::MinorRiver, {5, 4}, "E1 NE1 E1 NE2 E1 NE2");
    // Drains the lake southwards and leaves the map below (18, 29).
    draft.Lay(Feature::MinorRiver, {15, 23}, "SE2 SW1 SE2 E1 SE2");
    // Starts on the volcano and ends in the thermal water at (27, 18).
    draft.Lay(Feature::MajorLavaRiver, {20, 13}, "E2 SE2 E1 SE2 E1 SE1");
    // Flows out of the toxic pool and over the east edge from (39, 17).
    draft.Lay(Feature::MinorToxicRiver, {34, 13}, "SE2 E1 SE1 E2 SE1 E2");
}

void LayRoads(CDraft& draft) {
    // The main road joins the harbour, Heronford at (9, 8), the war camp at (18, 8) and Slaggate
    // at (32, 8). If one of these places moves, the course has to be traced again.
    draft.Lay(Feature::Highway, {2, 2}, "SE3 SW1 SE2 E8 SE1 E5 NE1 E5 SE1 E4 NE1 E4");
    // Leaves the main road at (4, 8), passes Reedmoot at (8, 17) and ends at the mine at (22, 22).
    draft.Lay(Feature::Highway, {4, 8}, "SE3 SW1 SE3 E1 SE2 E6 SE1 E3 SE2 E2 SE2");
    draft.Lay(Feature::Road, {2, 2}, "NE1 E3 NE2");
    // Climbs from Heronford to Alder Watch at (9, 3).
    draft.Lay(Feature::Road, {9, 8}, "NE2 NW1 NE1 NW1");
    // Runs from Reedmoot through Saltreach at (9, 24) and off the south edge.
    draft.Lay(Feature::Road, {8, 17}, "SW1 SE2 SW2 SE2 E1 SE2 SW1 SE3");
    draft.Lay(Feature::Road, {22, 22}, "SE2 E2 SE2 E3 SE1 E4 NE1 E6");
    // Links the main road by the war camp with the southern highway at (18, 18).
    draft.Lay(Feature::Road, {17, 9}, "SE1 SW2 SE1 SW1 SE2 SW1 SE1");
}

void NamePlaces(CDraft& draft) {
    // The towns begin with three victory hexes and the hearths with two, which is what the first
    // two outcomes count down from. A landmark without a flag is given `NoFlag`.
    draft.AddLandmarks({
        {"Tern Haven", {2, 1}, West, Wardens, Victory | Supply},
        {"Heronford", {9, 8}, SouthEast, Wardens, Victory},
        {"Reedmoot", {8, 17}, SouthEast, Wardens, Victory},
        {"Alder Watch", {9, 3}, East, Wardens},
        {"Saltreach", {9, 24}, NorthEast, Saltreach, Supply},
        {"Ledger Mine", {22, 22}, SouthWest, NeutralFlag},
        {"War Camp", {18, 8}, SouthEast, Tuk, Victory},
        {"Slaggate", {32, 8}, East, Kiln, Victory | Supply},
        {"Warm Springs", {31, 27}, SouthEast, Tuk},
        {"Old Ember", {19, 14}, SouthEast},
        {"The Comb", {17, 3}, East},
        {"Glass Mere", {16, 22}, SouthWest},
    });
    for (const SHexCoord hex : {SHexCoord{5, 7}, {6, 7}, {5, 9}, {6, 9}})
        draft.GetHex(hex).SpecialMask |= SecondSideDeploys;
    // Radius 2 reaches from the town to the river at (7, 8).
    draft.AddZone(Ford, "The ford", {9, 8}, 2);
    draft.AddZone(WarCamp, "War camp", {17, 9}, 3);
    draft.AddZone(Foundry, "Slaggate", {32, 8}, 4);
    // Radius 0 makes the zone the mine's own hex, so a unit must stand right on it to set off the
    // script.
    draft.AddZone(Mine, "Ledger Mine", {22, 22}, 0);
    // The centre is the settlement below Tern Haven, and radius 1 takes in the town itself at (2,
    // 1).
    draft.AddZone(Harbour, "The harbour", {2, 2}, 1);
}

void PostTowns(CDraft& draft) {
    // The levies and the sappers, and the pillbox too, stand on trench hexes of the map, so
    // redrawing the line means moving them as well.
    draft.Post(Behavior::HoldActive, {{{11, 5}, "warden_levy"},
                                      {{12, 11}, "warden_levy"},
                                      {{13, 14}, "warden_sappers"},
                                      {{11, 7}, "warden_pillbox"},
                                      {{9, 10}, "warden_howitzer"},
                                      {{9, 5}, "warden_rangers"},
                                      {{14, 18}, "salt_strongbox"},
                                      {{14, 13}, "salt_mines"}});
    // The third entry, where there is one, is the unit's transport. No two postings in the
    // scenario share a hex, since the later would replace the earlier.
    draft.Post(Behavior::Defender, {{{3, 2}, "warden_heron"},
                                    {{3, 4}, "warden_otter"},
                                    {{3, 6}, "warden_levy", "warden_lorry"},
                                    {{6, 8}, "warden_weir"},
                                    {{11, 8}, "warden_bittern"},
                                    {{10, 12}, "warden_lockkeeper"},
                                    {{6, 11}, "warden_swift"},
                                    {{6, 15}, "warden_howitzer", "warden_lorry"},
                                    {{12, 17}, "warden_runabout"},
                                    {{8, 21}, "salt_guards", "salt_hauler"},
                                    {{17, 20}, "salt_assayer"},
                                    {{4, 19}, "salt_blimp"}});
}

void PostHearths(CDraft& draft) {
    draft.Post(Behavior::Attacker, {{{14, 7}, "tuk_stilts"},
                                    {{14, 9}, "tuk_ram"},
                                    {{15, 11}, "tuk_herders"},
                                    {{16, 8}, "tuk_elders"},
                                    {{15, 4}, "tuk_trebuchet"},
                                    {{17, 16}, "tuk_sandskiff"},
                                    {{18, 17}, "tuk_stalkers"},
                                    {{17, 11}, "tuk_kite"},
                                    {{20, 9}, "tuk_walkinghall"},
                                    {{22, 8}, "tuk_hearthwagon"},
                                    {{27, 26}, "tuk_herders", "tuk_sledge"}});
    // The first three stand inside the foundry zone, whose units a script later sends to the
    // harbour. The mortar, at (28, 10), is five hexes from the zone's centre and so outside its
    // radius of 4.
    draft.Post(
        Behavior::HoldPassive,
        {{{28, 8}, "kiln_ingot"}, {{30, 8}, "kiln_crucible"}, {{28, 7}, "kiln_beacon"}, {{28, 10}, "kiln_mortar"}});
    draft.Post(Behavior::HoldActive, {{{12, 25}, "wild_fenstrider"}, {{24, 20}, "wild_burrowers"}});
}

// Must run after both posting steps, because it fetches units by hex and each hex named here has
// to hold one. The coordinates repeat those of the postings.
void NameVeterans(CDraft& draft) {
    SScnUnit& walker = draft.UnitAt({11, 8});
    walker.Name = "Old Patience";
    walker.Experience = 400;
    walker.Heroes = {{.Name = "Reeve Odile Marrack", .Image = "hero_marrack", .Defense = 2, .Initiative = 1}};
    draft.UnitAt({3, 2}).Heroes = {{.Name = "Wick Tallow", .Image = "hero_tallow", .Movement = 1, .Spotting = 1}};
    draft.UnitAt({16, 8}).Heroes = {{.Name = "Ushka Nine-Fires", .Image = "hero_ushka", .Attack = 3}};
    draft.UnitAt({20, 9}).Trigger = {Turns(4)};
    // The tag is set by the mine script in `WriteScripts`, and the two strings must stay the same.
    draft.UnitAt({17, 20}).Trigger = {Tagged("mine_paid")};
}

void WriteScripts(CDraft& draft) {
    using namespace Comparison;
    // Some scripts set off others through tags. When one unit of the towns stands on the mine,
    // Saltreach gets it, the towns earn 250 and "mine_paid" is set; that tag makes the mine an
    // objective, sends the hearths' units in the war camp zone towards it and fulfils the
    // assayer's trigger. The ford script needs more than 2 hearth units, so the third one within
    // two hexes of Heronford sets it off. In rewards the hearths' share comes first.
    draft.Scripts = {
        {{Turns(1, 1)}, {LookAt({9, 8}), Announce("Dust on the east road. The Tuk are coming.")}, RunMoment::Instantly},
        {{Turns(3), Chance(30)},
         {LookAt({19, 13}), Announce("Old Ember stirs, and ash hides the sun."), Sandstorm(80)}},
        {{Count(Counted::AlliedUnits, InZone(Mine), NoLessThan, 1)},
         {HandOver(Mine, Saltreach), Reward(0, 250), Tag("mine_paid"), Announce("Saltreach pays for its mine.")}},
        {{Tagged("mine_paid")}, {MakeObjective(Mine), Order(Hearths, WarCamp, Behavior::MoveTo, Mine)}},
        {{Count(Counted::AxisUnits, InZone(Ford), MoreThan, 2)},
         {Reward(300, 0), Order(Hearths, Foundry, Behavior::MoveTo, Harbour), Announce("Slaggate opens its doors.")},
         RunMoment::BeginningOfAxisTurn},
    };
}

void WriteOutcomes(CDraft& draft) {
    // Builds the condition that one alliance has no flag left on any primary objective. The
    // hearths are the Axis here and the towns the Allies.
    const auto holdsNothing = [](int32_t flags) {
        return Count(flags, Place::PrimaryObjectives, Comparison::EqualTo, 0);
    };
    // The last two both wait for the final turn. The towns need a flag in the ford zone and
    // another in the harbour zone; the hearths' win has no further condition and so stands after
    // it as the fallback. The turn count is read from the header, which `Describe` must have
    // filled by now.
    draft.Outcomes = {
        {.Name = "The hearths go cold", .Winner = Towns, .Trigger = {holdsNothing(Counted::AxisFlags)}},
        {.Name = "Ash on the river", .Winner = Hearths, .Trigger = {holdsNothing(Counted::AlliedFlags)}},
        {.Name = "The ford holds",
         .Winner = Towns,
         .Trigger = {Turns(draft.Header.Turns), Count(Counted::AlliedFlags, InZone(Ford), Comparison::MoreThan, 0),
                     Count(Counted::AlliedFlags, InZone(Harbour), Comparison::MoreThan, 0)}},
        {.Name = "An uneasy winter", .Winner = Hearths, .Trigger = {Turns(draft.Header.Turns)}},
    };
}

} // namespace

CDraft ComposeHeronford() {
    CDraft draft(Map);
    // `Describe` goes first, because postings need the factions and the outcomes need the turn
    // count. `NameVeterans` has to follow both posting steps.
    for (const auto step :
         {Describe, LayRivers, LayRoads, NamePlaces, PostTowns, PostHearths, NameVeterans, WriteScripts, WriteOutcomes})
        step(draft);
    return draft;
}
