// CSampleFile: a scenario file of any version that holds every kind of record, with a value of its own in each field.
//
// It spells the format out a second time on purpose. The reader and the writer share one layout, so a round trip
// through them cannot show that a field has moved.
#pragma once

#include "scenario/scenario.h"
#include "tests/support/game_test.h"

#include <map>

class CSampleFile {
public:
    static constexpr int TileLayerCount = 9;
    static constexpr int TerrainTypeCount = 3;
    static constexpr int FeatureCount = 2;

    // Places in the file that a test can overwrite. Of several alike, the first.
    enum EPlace {
        Version,
        TextLength,
        FactionCount,
        ScriptCount,
        ActionCode,
        EmptyTrigger,
        Dimensions,
        HexTiles,
        HexTerrain,
        UnitCount,
        Placement,
        NoHeroes,
    };

    explicit CSampleFile(int version = 57);

    CSampleFile& Overwrite(EPlace place, const std::vector<int32_t>& numbers);
    CSampleFile& Insert(EPlace place, const std::vector<int32_t>& numbers);

    QByteArray Bytes;   // in the given version, not scrambled
    CScenario Document; // what they load as, under the name "sample.kxscn"
    QByteArray Resaved; // what that is saved as

private:
    void Mark(EPlace place) { m_Places.emplace(place, Bytes.size()); }
    void Put(const QByteArray& stored, const QByteArray& resaved, int since);
    void Fixed(int32_t number, int since = 0);

    // Each gives its field a fresh value and puts it in the file. Before version `since` the field gets `otherwise`.
    void Field(uint8_t& flag, int since = 0);
    void Field(QString& text, int since = 0, const QString& otherwise = {});
    void Field(int32_t& number, int since = 0, int32_t otherwise = 0);
    void Field(uint32_t& mask);
    void Fields(auto&... fields) { (Field(fields), ...); }
    void FieldsSince(int since, auto&... fields) { (Field(fields, since), ...); }

    // A number that the file gives as `stored`, and that is read as `loaded`.
    void Converted(int32_t& number, int32_t stored, int32_t loaded, int since = 0);

    // A counted list. Versions before `since` lack it, and those before `keptSince` lose it on loading.
    template <class List>
    void ListOf(List& list, int count, const auto& fill, int since = 0, int keptSince = 0);
    template <class Record>
    Record& Add(auto& list, int32_t code, int32_t resavedCode = -1);

    void Header(SScnHeader& header);
    void Side(SScnSide& side, const QString& defaultName, int32_t defaultOrientation);
    void IdCounts(std::vector<SScnIdCount>& pairs);
    void Outcomes(std::vector<SScnOutcome>& outcomes, int keptSince);
    void Trigger(SScnConditionList& trigger, int since = 0);
    void Script(SScnScript& script);
    void SmallActions(SScnActionList& actions);
    void AreaActions(SScnActionList& actions);
    void OldActions(SScnActionList& actions);
    void Map();
    void Hex(SScnHex& hex);
    void Unit(int32_t hexIndex, int32_t slot, bool veteran);
    void Heroes(SScnHeroList& heroes, int count);

    int m_Version;
    int32_t m_Next = 1000;
    std::map<EPlace, qsizetype> m_Places;
};

// A game whose tables have the shape of the sample file's.
class CScenarioFileTest : public CGameTest {
protected:
    CScenarioFileTest();

    // Fails the test if the file is refused.
    CScenario Loaded(const QByteArray& bytes) const;
};
