/*
 * Builds the bytes of a scenario file by hand, together with the document they load as and the
 * bytes which that document is saved as. The constructor goes through the format in file order, so
 * the order of the calls is the layout itself. The Field overloads take a fresh number from
 * m_Next, set the member and pass its bytes to Put, which adds them to Bytes and Resaved. Bytes
 * leaves out what the given version lacks, while Resaved has all fields of version 57. Mark notes
 * offsets in Bytes on the way, for Overwrite and Insert to use later.
 */
#include "tests/scenario/format/sample_file.h"

#include "core/string_table.h"
#include "gamedata/terrain_table.h"
#include "scenario/format/container.h"

namespace {

// Little-endian, four bytes each: 300 becomes 2C 01 00 00, and -1 becomes four bytes of FF.
QByteArray Numbers(const std::vector<int32_t>& numbers) {
    QByteArray bytes;
    for (const int32_t number : numbers)
        for (const int shift : {0, 8, 16, 24})
            bytes += static_cast<char>(number >> shift);
    return bytes;
}

QByteArray Text(const QString& text) {
    // The length counts characters, which equals the number of bytes because Latin-1 has one for
    // each. No zero byte follows.
    return Numbers({static_cast<int32_t>(text.size())}) + text.toLatin1();
}

} // namespace

// Takes out as many bytes as it puts in, so later places stay valid. Document and Resaved are not
// touched; a test that expects other content has to change them itself.
CSampleFile& CSampleFile::Overwrite(EPlace place, const std::vector<int32_t>& numbers) {
    Bytes.remove(m_Places.at(place), std::ssize(numbers) * 4);
    return Insert(place, numbers);
}

// Later places are not moved along, so they no longer point to their content after this.
CSampleFile& CSampleFile::Insert(EPlace place, const std::vector<int32_t>& numbers) {
    Bytes.insert(m_Places.at(place), Numbers(numbers));
    return *this;
}

void CSampleFile::Put(const QByteArray& stored, const QByteArray& resaved, int since) {
    if (m_Version >= since)
        Bytes += stored;
    // Added in every version, since a save writes the current format with the defaults of whatever
    // the file lacked.
    Resaved += resaved;
}

void CSampleFile::Fixed(int32_t number, int since) {
    Put(Numbers({number}), Numbers({number}), since);
}

void CSampleFile::Converted(int32_t& number, int32_t stored, int32_t loaded, int since) {
    number = loaded;
    Put(Numbers({stored}), Numbers({loaded}), since);
}

void CSampleFile::Field(uint8_t& flag, int since) {
    // Present flags run from 2 to 251, so they differ from the 0 of a missing one, and from a flag
    // that was cut down to 0 or 1. At 1007 the flag is 1007 % 250 + 2 = 9.
    flag = m_Version >= since ? static_cast<uint8_t>(++m_Next % 250 + 2) : 0;
    const QByteArray byte(1, static_cast<char>(flag));
    Put(byte, byte, since);
}

void CSampleFile::Field(QString& text, int since, const QString& otherwise) {
    // Byte E9 lies outside ASCII, so a text treated as UTF-8 would not come back the same.
    text = m_Version >= since ? QString::fromLatin1("T\xE9xt %1").arg(++m_Next) : otherwise;
    Put(Text(text), Text(text), since);
}

void CSampleFile::Field(int32_t& number, int since, int32_t otherwise) {
    number = m_Version >= since ? ++m_Next : otherwise;
    Fixed(number, since);
}

void CSampleFile::Field(uint32_t& mask) {
    // A negative number sets the top bit, which shows that the mask keeps all 32. At 1020 it is
    // 4294966276.
    Fixed(-++m_Next);
    mask = static_cast<uint32_t>(-m_Next);
}

// A fill without parameters adds the whole list itself and must add exactly count records, because
// the count is written first. Any other fill gets one new entry at a time.
template <class List>
void CSampleFile::ListOf(List& list, int count, const auto& fill, int since, int keptSince) {
    const qsizetype start = Resaved.size();
    Fixed(count, since);
    if (m_Version >= since) {
        if constexpr (std::invocable<decltype(fill)>)
            fill();
        else
            for (int i = 0; i < count; ++i)
                fill(list.emplace_back());
    }
    // If the version lacks the list or loading drops it, all that went into Resaved since start
    // gives way to a count of 0. Bytes keeps its entries, as the reader still has to get past
    // them.
    if (m_Version < std::max(since, keptSince)) {
        list.clear();
        Resaved = Resaved.left(start) + Numbers({0});
    }
}

// Writes only the code, so the caller has to put the record's fields before it adds the next
// record. A negative resavedCode means that the code is kept.
template <class Record>
Record& CSampleFile::Add(auto& list, int32_t code, int32_t resavedCode) {
    Put(Numbers({code}), Numbers({resavedCode < 0 ? code : resavedCode}), 0);
    return static_cast<Record&>(*list.emplace_back(Record()));
}

CSampleFile::CSampleFile(int version) : m_Version(version) {
    Mark(Version);
    const bool hasPackageId = version >= 18;
    // The head is the version and the scrambling flag. Bytes stays plain with a 0, while Resaved
    // is flagged 1 from version 18 on, where the package id is not empty.
    Put(Numbers({version}) + '\0', Numbers({57}) + static_cast<char>(hasPackageId), 0);
    Header(Document.Header);
    Side(Document.Sides[0], "Raiders", 4);
    Side(Document.Sides[1], "Wardens", 64);
    Mark(FactionCount);
    ListOf(Document.Factions, 2, [&](SScnFaction& faction) { Fields(faction.Faction, faction.Side); });
    // Versions before 43 store these outcomes but lose them on loading. The extra ones are always
    // kept.
    Outcomes(Document.Outcomes, 43);
    Outcomes(Document.ExtraOutcomes, 0);
    Mark(ScriptCount);
    ListOf(Document.Scripts, 1, [&](SScnScript& script) { Script(script); });
    Map();
    const auto text = [&](QString& entry) { Field(entry); };
    ListOf(Document.Strings, 2, text);
    ListOf(Document.ZoneNames, 3, text, 45);
    Mark(UnitCount);
    Fixed(3);
    // Needs the hexes that Map has made. A unit that is no veteran has to come first, as
    // EmptyTrigger and NoHeroes mark the lists of the first unit.
    Unit(1, 1, /*veteran=*/false);
    Unit(5, 0, /*veteran=*/true);
    Unit(5, 1, /*veteran=*/false);
    // Has to be the last step, as the calls above add to Resaved, and cut it back, in plain form.
    if (hasPackageId)
        ScrambleBuffer(std::span<char>(Resaved.data(), Resaved.size()).subspan(5));
}

void CSampleFile::Header(SScnHeader& header) {
    Mark(TextLength);
    FieldsSince(9, header.Name, header.Description);
    Field(header.ContentPackageId, 18);
    Field(header.ImageFile, 12, "sample.png");
    Field(header.EnvTrack, 53);
    Field(header.ExtraValue1, 25);
    Field(header.TileSet, 55);
    Fields(header.Turns, header.ExtraValue2, header.ExtraValue3, header.ExtraValue4, header.ExtraValue5,
           header.ExtraValue6);
    FieldsSince(9, header.ExtraValue7, header.ExtraValue8, header.ExtraValue9);
    Field(header.ExtraValue10, 32);
    Fields(header.ExtraValue11, header.ExtraValue12);
    Field(header.ClearReserveAfterDeploy, 34);
    FieldsSince(38, header.Season, header.TimeOfDay);
}

void CSampleFile::Side(SScnSide& side, const QString& defaultName, int32_t defaultOrientation) {
    Field(side.Name, 12, defaultName);
    Field(side.Image, 54);
    Field(side.Points);
    Field(side.PointsPerTurn, 9);
    Field(side.CoreSlots);
    Field(side.ExtraValue1, 9);
    // Before version 45 a stored 0 is read as the side's default, and since then as 0.
    Converted(side.UnitOrientation, 0, m_Version < 45 ? defaultOrientation : 0);
    Field(side.Attacker);
    // Three more bytes that only these versions have, and that leave no trace in the document.
    if (m_Version < 9)
        Bytes += "pad";
    Field(side.NewUnitExp);
    Converted(side.MaxExperience, 599, m_Version < 45 ? 1000 : 599);
    Field(side.ExtraValue2);
    Field(side.ExtraValue3, 19, 3);
    Field(side.ExtraFlag, 28);
    IdCounts(side.IdCounts);
    Field(side.Control, 38, 3);
    FieldsSince(38, side.Glory, side.Deploy, side.CustomArmy, side.UseGlory, side.UnlockUnitTypes);
    Field(side.AvailFile, 47);
}

void CSampleFile::IdCounts(std::vector<SScnIdCount>& pairs) {
    if (m_Version >= 31) {
        ListOf(pairs, 2, [&](SScnIdCount& pair) { Fields(pair.Id, pair.Count); });
        return;
    }
    pairs = {{.Id = 3, .Count = 5}};
    // Three counts, 5, 0 and 2, are followed by three ids, 3, 7 and -1. The second slot drops out
    // for its count of 0 and the third for its id of -1, which leaves one pair.
    Put(Numbers({5, 0, 2, 3, 7, -1}), Numbers({1, 3, 5}), 0);
}

void CSampleFile::Outcomes(std::vector<SScnOutcome>& outcomes, int keptSince) {
    const auto fill = [&](SScnOutcome& outcome) {
        Fields(outcome.Name, outcome.ExtraValue, outcome.Winner);
        Trigger(outcome.Trigger);
    };
    ListOf(outcomes, 1, fill, 0, keptSince);
}

void CSampleFile::Trigger(SScnConditionList& trigger, int since) {
    const auto fill = [&] {
        auto& time = Add<SScnTimeCondition>(trigger, 0);
        Fields(time.From, time.To);
        auto& map = Add<SScnMapCondition>(trigger, 1);
        Fields(map.What, map.Where, map.Comparision, map.Number, map.ExtraValue, map.UnitClass, map.UnitFaction,
               map.UnitTag, map.UnitAux);
        Field(Add<SScnTagCondition>(trigger, 2).Tag);
        Field(Add<SScnRandomCondition>(trigger, 3).Prob);
    };
    ListOf(trigger, 4, fill, since);
}

void CSampleFile::Script(SScnScript& script) {
    Trigger(script.Trigger);
    Fields(script.RunAt, script.RunCount, script.SkipCount);
    // Ten small, two area and two old actions make up the 14.
    ListOf(script.Actions, 14, [&] {
        Mark(ActionCode);
        SmallActions(script.Actions);
        AreaActions(script.Actions);
        OldActions(script.Actions);
    });
}

void CSampleFile::SmallActions(SScnActionList& actions) {
    auto& points = Add<SScnPointsAction>(actions, 0);
    Fields(points.Axis, points.Allied);
    for (const int32_t behavior : {-1, 5, 6}) {
        auto& ai = Add<SScnAiAction>(actions, 2);
        Fields(ai.UnitSide, ai.UnitBranch, ai.Where);
        Fixed(ai.AIBehavior = behavior);
        // A zone is stored with behavior 6 alone. Reading one after -1 or 5 would shift all that
        // follows.
        if (behavior == 6)
            Field(ai.AIZone);
    }
    auto& victory = Add<SScnVHAction>(actions, 3);
    Fields(victory.MakeHexes, victory.Where);
    auto& message = Add<SScnMessageAction>(actions, 4);
    Fields(message.ShowToAxis, message.ShowToAllies, message.Message);
    auto& center = Add<SScnCenterAction>(actions, 5);
    Fields(center.ShowToAxis, center.ShowToAllies, center.HexX, center.HexY);
    auto& weather = Add<SScnWeatherAction>(actions, 7);
    Fields(weather.Cloudy, weather.Rain, weather.Snow, weather.Sandstorm);
    auto& param = Add<SScnParamAction>(actions, 9);
    Fields(param.Param, param.Action, param.Value);
    auto& tag = Add<SScnTagAction>(actions, 11);
    Fields(tag.Action, tag.Tag, tag.GlobalTag);
}

void CSampleFile::AreaActions(SScnActionList& actions) {
    auto& hex = Add<SScnHexAction>(actions, 8);
    Fields(hex.Zone, hex.HexX, hex.HexY, hex.HexRadius, hex.SetTerrain, hex.SetString, hex.SetFlag, hex.TileMask,
           hex.FeatureMask, hex.SpecialMask, hex.Terrain);
    const auto number = [&](int32_t& entry) { Field(entry); };
    // An action's lists have counts of their own, so these differ from the map's 9 layers and 2
    // features.
    ListOf(hex.Tiles, 4, number);
    ListOf(hex.Features, 5, number);
    Fields(hex.Flag, hex.String, hex.SpecialValues);

    auto& unit = Add<SScnUnitAction>(actions, 10);
    Fields(unit.Side1, unit.Side2, unit.ExtraFlag1, unit.ExtraFlag2, unit.ExtraFlag3, unit.UnitClass, unit.UnitFaction,
           unit.Core, unit.Aux, unit.UnitTag, unit.Zone, unit.HexX, unit.HexY, unit.HexRadius, unit.Param, unit.Action,
           unit.Value);
}

void CSampleFile::OldActions(SScnActionList& actions) {
    // Lies above any version, so Field leaves the value out of Bytes, but puts a 0 in Resaved.
    constexpr int Never = 99;
    // Code 1 is saved as 7 and code 6 below as 11, each with the one field that the old record
    // lacks.
    auto& weather = Add<SScnWeatherAction>(actions, 1, 7);
    Fields(weather.Cloudy, weather.Rain, weather.Snow);
    Field(weather.Sandstorm, Never);
    auto& tag = Add<SScnTagAction>(actions, 6, 11);
    Fields(tag.Action, tag.Tag);
    Field(tag.GlobalTag, Never);
}

void CSampleFile::Map() {
    Mark(Dimensions);
    Fixed(Document.Width = 3);
    Fixed(Document.Height = 2);
    // The terrain type count is never used, and the layer count only from version 48.
    Put(Numbers({m_Version >= 48 ? TileLayerCount : 77, 88}), Numbers({TileLayerCount, TerrainTypeCount}), 0);
    Fixed(FeatureCount);
    Document.Hexes.resize(6);
    for (SScnHex& hex : Document.Hexes)
        Hex(hex);
}

void CSampleFile::Hex(SScnHex& hex) {
    Mark(HexTiles);
    // Older versions have six tiles here. All are empty, so the nine layers load as -1.
    if (m_Version < 48)
        Bytes += Numbers({-1, -1, -1, -1, -1, -1});
    hex.Tiles.resize(TileLayerCount);
    for (int32_t& tile : hex.Tiles)
        Field(tile, 48, -1);
    hex.Features.resize(FeatureCount);
    for (int32_t& feature : hex.Features)
        Field(feature);
    Mark(HexTerrain);
    Fields(hex.Terrain, hex.BaseTerrain, hex.OverlayTerrain);
    Field(hex.Elevation, 41, 1);
    Fields(hex.StringIndex, hex.Flag, hex.SpecialMask, hex.ZoneMask);
    int32_t handPlaced = ++m_Next;
    // Before version 48 any stored mask loads as -1, which is all 32 bits set once it is unsigned.
    Converted(handPlaced, handPlaced, m_Version < 48 ? -1 : handPlaced);
    hex.HandPlacedMask = static_cast<uint32_t>(handPlaced);
}

void CSampleFile::Unit(int32_t hexIndex, int32_t slot, bool veteran) {
    Mark(Placement);
    Fixed(hexIndex);
    Fixed(slot);
    SScnUnit& unit = *(Document.Hexes[hexIndex].Units[slot] = SScnUnit());
    Field(unit.Name);
    Field(unit.Tags, 46);
    Fields(unit.Type, unit.OrganicTransport, unit.ExtraType, unit.Side, unit.Flag, unit.Auxiliary);
    Field(unit.ExtraFlag, 33);
    Field(unit.Unique, 35);
    Field(unit.Strength);
    Field(unit.MaxStrength, 22, -1);
    Field(unit.HitPoints, 44, -1);
    Field(unit.Morale, 44, -1);
    Field(unit.ExtraValue1);
    // An experience of 0 loads as -1 before version 49 while other values stay, so the two kinds
    // of unit cover both.
    if (veteran)
        Field(unit.Experience);
    else
        Converted(unit.Experience, 0, m_Version < 49 ? -1 : 0);
    Fields(unit.Entrenchment, unit.ExtraValue2, unit.ExtraValue3);
    Field(unit.AIBehavior, 9);
    Field(unit.AIZone, 27);
    Field(unit.RandRadius, 29, -1);
    Field(unit.RandZone, 29, -1);
    // Before version 37 there is no orientation and 4 is used, in 37 to 39 a stored 64 loads as 0,
    // and from 40 on the number is kept.
    if (m_Version >= 37 && m_Version <= 39)
        Converted(unit.IconOrientation, 64, 0);
    else
        Field(unit.IconOrientation, 37, 4);
    Field(unit.StrengthPlate, 39);
    Mark(EmptyTrigger);
    if (veteran)
        Trigger(unit.Trigger, 14);
    else
        Fixed(0, 14);
    Mark(NoHeroes);
    Heroes(unit.Heroes, veteran ? 2 : 0);
}

void CSampleFile::Heroes(SScnHeroList& heroes, int count) {
    const auto fill = [&](SScnHero& hero) {
        Fields(hero.Name, hero.Image, hero.Attack, hero.Defense, hero.Initiative, hero.Movement, hero.Spotting,
               hero.Range);
    };
    ListOf(heroes, count, fill, 23);
}

CScenarioFileTest::CScenarioFileTest() {
    g_TerrainTypes.resize(CSampleFile::TerrainTypeCount);
    g_TerrainFeatures.resize(CSampleFile::FeatureCount);
    // The sides take these names in versions before 12, which store none.
    g_StringTable.Load(WriteFile("strings.kxdat", "IDS_SIDE_AXIS\tRaiders\nIDS_SIDE_ALLIES\tWardens\n"));
}

CScenario CScenarioFileTest::Loaded(const QByteArray& bytes) const {
    CScenario scenario;
    // ASSERT_TRUE would not compile here, as it can only leave a function that returns void. The
    // file name matters too: before version 12 it gives the image, sample.png.
    EXPECT_TRUE(Succeeded(scenario.Load(WriteFile("sample.kxscn", bytes))));
    return scenario;
}
