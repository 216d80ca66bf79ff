// The layout of every record of a scenario file, as one list that reading and writing both follow.
//
// `io` is a CBodyReader or a CBodyWriter; the record is const when it is written.
#pragma once

#include "scenario/format/container.h"
#include "scenario/scenario.h"

// Accepts a record both const, for writing, and not const, for reading, so one Layout serves both.
// The type must otherwise match exactly; a derived record does not fall to its base's layout.
template <class Given, class Record>
concept RecordOf = std::same_as<std::remove_const_t<Given>, Record>;

// The order of the calls is the order in the file, and the versions need not rise along it. A
// version 17 file has Name, Description and ImageFile, then goes straight to Turns. A new field
// needs a Since with a raised ScenarioFileVersion, or files written before it would be read out of
// step.
void Layout(auto& io, RecordOf<SScnHeader> auto& header) {
    io.Fields(Since{9}, header.Name, header.Description);
    io.Fields(Since{18}, header.ContentPackageId);
    io.Fields(Since{12}, header.ImageFile);
    io.Fields(Since{53}, header.EnvTrack);
    io.Fields(Since{25}, header.ExtraValue1);
    io.Fields(Since{55}, header.TileSet);
    io.Fields(header.Turns);
    io.Fields(header.ExtraValue2, header.ExtraValue3, header.ExtraValue4, header.ExtraValue5, header.ExtraValue6);
    io.Fields(Since{9}, header.ExtraValue7, header.ExtraValue8, header.ExtraValue9);
    io.Fields(Since{32}, header.ExtraValue10);
    io.Fields(header.ExtraValue11, header.ExtraValue12);
    io.Fields(Since{34}, header.ClearReserveAfterDeploy);
    io.Fields(Since{38}, header.Season, header.TimeOfDay);
}

void Layout(auto& io, RecordOf<SScnSide> auto& side) {
    io.Fields(Since{12}, side.Name);
    io.Fields(Since{54}, side.Image);
    io.Fields(side.Points);
    io.Fields(Since{9}, side.PointsPerTurn);
    io.Fields(side.CoreSlots);
    io.Fields(Since{9}, side.ExtraValue1);
    io.Fields(side.UnitOrientation, side.Attacker);
    // Files older than version 9 hold three bytes here that no field keeps. They must be passed
    // over, or the rest of the side would be read from the wrong place.
    io.OlderThan(Since{9}, [](auto& reader) { reader.Skip(3); });
    io.Fields(side.NewUnitExp, side.MaxExperience, side.ExtraValue2);
    io.Fields(Since{19}, side.ExtraValue3);
    io.Fields(Since{28}, side.ExtraFlag);
    io.Fields(Since{31}, side.IdCounts);
    // Fills the same list from the older form. The two calls exclude each other: version 30 takes
    // this one, version 31 the list above. The writer ignores this one.
    io.OlderThan(Since{31}, [&](auto& reader) { reader.ReadThreeIdCounts(side.IdCounts); });
    io.Fields(Since{38}, side.Control, side.Glory, side.Deploy, side.CustomArmy, side.UseGlory, side.UnlockUnitTypes);
    io.Fields(Since{47}, side.AvailFile);
}

void Layout(auto& io, RecordOf<SScnIdCount> auto& pair) {
    io.Fields(pair.Id, pair.Count);
}

void Layout(auto& io, RecordOf<SScnFaction> auto& faction) {
    io.Fields(faction.Faction, faction.Side);
}

void Layout(auto& io, RecordOf<SScnOutcome> auto& outcome) {
    io.Fields(outcome.Name, outcome.ExtraValue, outcome.Winner, outcome.Trigger);
}

void Layout(auto& io, RecordOf<SScnScript> auto& script) {
    io.Fields(script.Trigger, script.RunAt, script.RunCount, script.SkipCount, script.Actions);
}

// Conditions and actions follow their code.

void Layout(auto& io, RecordOf<SScnTimeCondition> auto& time) {
    io.Fields(time.From, time.To);
}

void Layout(auto& io, RecordOf<SScnMapCondition> auto& map) {
    io.Fields(map.What, map.Where, map.Comparision, map.Number, map.ExtraValue);
    io.Fields(map.UnitClass, map.UnitFaction, map.UnitTag, map.UnitAux);
}

void Layout(auto& io, RecordOf<SScnTagCondition> auto& tag) {
    io.Fields(tag.Tag);
}

void Layout(auto& io, RecordOf<SScnRandomCondition> auto& random) {
    io.Fields(random.Prob);
}

void Layout(auto& io, RecordOf<SScnPointsAction> auto& points) {
    io.Fields(points.Axis, points.Allied);
}

void Layout(auto& io, RecordOf<SScnAiAction> auto& ai) {
    io.Fields(ai.UnitSide, ai.UnitBranch, ai.Where, ai.AIBehavior);
    // The zone is in the file only for behaviours that use one. AIBehavior must come before this
    // test, because when reading, the test looks at the value just read. A change to UsesZone
    // would change the file format.
    if (Behavior::UsesZone(ai.AIBehavior))
        io.Fields(ai.AIZone);
}

void Layout(auto& io, RecordOf<SScnVHAction> auto& victory) {
    io.Fields(victory.MakeHexes, victory.Where);
}

void Layout(auto& io, RecordOf<SScnMessageAction> auto& message) {
    io.Fields(message.ShowToAxis, message.ShowToAllies, message.Message);
}

void Layout(auto& io, RecordOf<SScnCenterAction> auto& center) {
    io.Fields(center.ShowToAxis, center.ShowToAllies, center.HexX, center.HexY);
}

void Layout(auto& io, RecordOf<SScnWeatherAction> auto& weather) {
    io.Fields(weather.Cloudy, weather.Rain, weather.Snow, weather.Sandstorm);
}

// The values are stored whether or not the flags and masks select them, so the record has the same
// fields in every case.
void Layout(auto& io, RecordOf<SScnHexAction> auto& hex) {
    io.Fields(hex.Zone, hex.HexX, hex.HexY, hex.HexRadius);
    io.Fields(hex.SetTerrain, hex.SetString, hex.SetFlag, hex.TileMask, hex.FeatureMask, hex.SpecialMask);
    io.Fields(hex.Terrain, hex.Tiles, hex.Features, hex.Flag, hex.String, hex.SpecialValues);
}

void Layout(auto& io, RecordOf<SScnParamAction> auto& param) {
    io.Fields(param.Param, param.Action, param.Value);
}

void Layout(auto& io, RecordOf<SScnUnitAction> auto& unit) {
    io.Fields(unit.Side1, unit.Side2, unit.ExtraFlag1, unit.ExtraFlag2, unit.ExtraFlag3);
    io.Fields(unit.UnitClass, unit.UnitFaction, unit.Core, unit.Aux, unit.UnitTag);
    io.Fields(unit.Zone, unit.HexX, unit.HexY, unit.HexRadius);
    io.Fields(unit.Param, unit.Action, unit.Value);
}

void Layout(auto& io, RecordOf<SScnTagAction> auto& tag) {
    io.Fields(tag.Action, tag.Tag, tag.GlobalTag);
}

void Layout(auto& io, RecordOf<SScnHero> auto& hero) {
    io.Fields(hero.Name, hero.Image);
    io.Fields(hero.Attack, hero.Defense, hero.Initiative, hero.Movement, hero.Spotting, hero.Range);
}

// Fields that a file lacks keep their defaults until ConvertLegacyUnit adjusts some of them. A
// version 36 file has RandRadius and RandZone but no IconOrientation, which then becomes East.
// Unlike in SScnAiAction, the zone is stored here whatever the behaviour.
void Layout(auto& io, RecordOf<SScnUnit> auto& unit) {
    io.Fields(unit.Name);
    io.Fields(Since{46}, unit.Tags);
    io.Fields(unit.Type, unit.OrganicTransport, unit.ExtraType, unit.Side, unit.Flag, unit.Auxiliary);
    io.Fields(Since{33}, unit.ExtraFlag);
    io.Fields(Since{35}, unit.Unique);
    io.Fields(unit.Strength);
    io.Fields(Since{22}, unit.MaxStrength);
    io.Fields(Since{44}, unit.HitPoints, unit.Morale);
    io.Fields(unit.ExtraValue1, unit.Experience, unit.Entrenchment, unit.ExtraValue2, unit.ExtraValue3);
    io.Fields(Since{9}, unit.AIBehavior);
    io.Fields(Since{27}, unit.AIZone);
    io.Fields(Since{29}, unit.RandRadius, unit.RandZone);
    io.Fields(Since{37}, unit.IconOrientation);
    io.Fields(Since{39}, unit.StrengthPlate);
    io.Fields(Since{14}, unit.Trigger);
    io.Fields(Since{23}, unit.Heroes);
}

// What follows a hex's tiles and features. Its units are stored apart.
void Layout(auto& io, RecordOf<SScnHex> auto& hex) {
    io.Fields(hex.Terrain, hex.BaseTerrain, hex.OverlayTerrain);
    io.Fields(Since{41}, hex.Elevation);
    // HandPlacedMask is in files of all versions, but CLegacyTiles::Convert overwrites it for
    // those older than version 48.
    io.Fields(hex.StringIndex, hex.Flag, hex.SpecialMask, hex.ZoneMask, hex.HandPlacedMask);
}

// Precedes the hexes.
struct SMapDimensions {
    // No separate count of hexes is stored, so the number of hexes that follow must agree with
    // this width and height.
    SHexGrid Grid;
    // The number of tile values in front of each hex's record, which carry no count of their own.
    int32_t TileLayerCount = 0;
    int32_t TerrainTypeCount = 0; // for information only
    // The number of feature values, which follow the tile values of each hex, also without a
    // count.
    int32_t FeatureCount = 0;
};

void Layout(auto& io, RecordOf<SMapDimensions> auto& map) {
    io.Fields(map.Grid.Width, map.Grid.Height, map.TileLayerCount, map.TerrainTypeCount, map.FeatureCount);
}

// The whole body.
void Layout(auto& io, RecordOf<CScenario> auto& scenario) {
    // The two sides are stored in fixed order without a count, while lists such as Factions begin
    // with one.
    io.Fields(scenario.Header, scenario.Sides[0], scenario.Sides[1], scenario.Factions);
    io.Fields(scenario.Outcomes, scenario.ExtraOutcomes, scenario.Scripts);
    // Map and Units are left to `io` because they are no plain lists of fields: the length of a
    // hex's tiles comes from the dimensions, and a unit is stored with its place.
    io.Map(scenario);
    io.Fields(scenario.Strings);
    io.Fields(Since{45}, scenario.ZoneNames);
    // Units name their hex by its index, so they must come after the map.
    io.Units(scenario);
}
