/*
 * Reads a scenario from a file's body in stored order, following the file's version. Read takes
 * integers, texts and lists itself and passes other records to Layout together with the reader.
 * Counts are checked against the bytes that remain before they are used, and older tiles, units
 * and settings are converted on the way. Bad data ends the reading with an exception, so the
 * caller gets a complete scenario or none.
 */
#include "scenario/format/body_reader.h"

#include "file/exception.h"
#include "platform/code_page.h"
#include "platform/containers.h"
#include "platform/large_buffer.h"
#include "platform/text_format.h"
#include "scenario/format/layout.h"
#include "scenario/format/legacy.h"

#include <QtEndian>

namespace {

// Also serves as the least size of a list entry when a count is checked.
constexpr int64_t NumberSize = sizeof(int32_t);

template <class... Arguments>
[[noreturn]] void Refuse(const char* format, const Arguments&... arguments) {
    throw CException(__FILE__, "ReadScenarioFile", __LINE__, Format(format, arguments...));
}

class CBodyReader {
public:
    CBodyReader(CBodySource& body, CRandom& random) : m_Body(body), m_Random(random), m_Version(body.Version()) {}

    // The comma fold reads strictly from left to right, so the order of the arguments is the order
    // in the file.
    void Fields(auto&... fields) { (Read(fields), ...); }

    // In an older file nothing is read, and the fields keep the values they already have.
    void Fields(Since since, auto&... fields) {
        if (Has(since))
            Fields(fields...);
    }

    void OlderThan(Since since, const auto& read) {
        if (!Has(since))
            read(*this);
    }

    void Skip(int64_t size) { m_Body.Skip(size); }

    void ReadThreeIdCounts(std::vector<SScnIdCount>& list) {
        std::array<SScnIdCount, 3> pairs;
        // The three counts are stored before the three ids. Counts 2, 0, 1 with ids 7, 8, -1 leave
        // one entry: id 7, count 2.
        Fields(pairs[0].Count, pairs[1].Count, pairs[2].Count, pairs[0].Id, pairs[1].Id, pairs[2].Id);
        std::ranges::copy_if(pairs, std::back_inserter(list),
                             [](const SScnIdCount& pair) { return pair.Count > 0 && pair.Id != -1; });
    }

    void Map(CScenario& scenario) {
        const SMapDimensions map = ReadDimensions();
        const CLegacyTiles legacyTiles(m_Version);
        // Each hex starts as a copy of this one, so whatever the file does not supply keeps its
        // fresh value.
        const SScnHex fresh = MakeFreshHex();
        static_cast<SHexGrid&>(scenario) = map.Grid;
        ReserveLarge(scenario.Hexes, map.Grid.HexCount());
        for (int64_t i = 0; i < map.Grid.HexCount(); ++i)
            ReadHex(scenario.Hexes.emplace_back(fresh), map, legacyTiles);
    }

    void Units(CScenario& scenario) {
        for (int64_t left = ReadLenientCount(); left > 0; --left) {
            const auto index = Next<int32_t>();
            const auto slot = Next<int32_t>();
            // The index refers to hexes that are already loaded, so Map has to run before Units.
            SScnHex* hex = ElementAt(scenario.Hexes, index);
            if (!hex || !IsIndexOf(hex->Units, slot))
                Refuse("The map file has a unit outside the map or its slots: hex %d, slot %d.", index, slot);
            hex->Units[slot] = Next<SScnUnit>();
            ConvertLegacyUnit(*hex->Units[slot], m_Version);
        }
    }

private:
    bool Has(Since since) const { return m_Version >= since.Version; }

    template <class Value>
    Value Next() {
        Value value{};
        Read(value);
        return value;
    }

    template <class Value>
    void Read(Value& value) {
        if constexpr (std::is_integral_v<Value>) {
            m_Body.Read(&value, sizeof value);
            value = qFromLittleEndian(value);
        } else {
            Layout(*this, value);
        }
    }

    // A text ends at its first zero byte.
    void Read(QString& text) {
        // The length is checked before the buffer is allocated. QByteArray keeps a zero after its
        // last byte, so a text without one of its own still ends there.
        QByteArray bytes(CheckedCount(Next<int32_t>(), /*elementSize=*/1), Qt::Uninitialized);
        m_Body.Read(bytes.data(), bytes.size());
        text = FromAnsi(bytes.constData());
    }

    // Lists grow as they are read, so a false count cannot claim memory that the file does not back.
    template <class Element>
    void Read(std::vector<Element>& list) {
        for (int64_t left = CheckedCount(Next<int32_t>(), NumberSize); left > 0; --left)
            Read(list.emplace_back());
    }

    void Read(SScnHeroList& heroes) {
        for (int64_t left = ReadLenientCount(); left > 0; --left)
            Read(heroes.emplace_back());
    }

    // A condition of an unknown kind is taken to have no fields, and is dropped.
    void Read(SScnConditionList& trigger) {
        for (int64_t left = ReadLenientCount(); left > 0; --left) {
            if (auto condition = ConditionFamily::Make(EConditionKind{Next<int32_t>()})) {
                ConditionFamily::Visit(*condition, [this](auto& record) { Read(record); });
                trigger.push_back(std::move(condition));
            }
        }
    }

    // The two old types are not in ActionFamily, so they are handled before Make and become their
    // current types; Sandstorm and GlobalTag keep their default of 0. An unknown type is refused,
    // unlike an unknown condition.
    void Read(TClonePtr<SScnAction>& action) {
        const EActionType type{Next<int32_t>()};
        if (type == EActionType::OldWeather) {
            SScnWeatherAction weather;
            Fields(weather.Cloudy, weather.Rain, weather.Snow);
            action = weather;
        } else if (type == EActionType::OldTag) {
            SScnTagAction tag;
            Fields(tag.Action, tag.Tag);
            action = tag;
        } else {
            action = ActionFamily::Make(type);
            if (!action)
                Refuse("The map file has an action of unknown type: %d", static_cast<int32_t>(type));
            ActionFamily::Visit(*action, [this](auto& record) { Read(record); });
        }
    }

    int64_t CheckedCount(int64_t count, int64_t elementSize) const {
        if (count < 0)
            Refuse("The map file has a negative length or size: %d", count);
        // Dividing avoids the overflow that multiplying a huge count could cause. With 100 bytes
        // left and 4 per entry, 25 entries pass and 26 are refused.
        if (count > m_Body.Remaining() / elementSize)
            Refuse("The map file ends early: %d bytes cannot hold %d entries.", m_Body.Remaining(), count);
        return count;
    }

    // For conditions, heroes and units a negative count has always meant none.
    int64_t ReadLenientCount() { return CheckedCount(std::max(Next<int32_t>(), 0), NumberSize); }

    SMapDimensions ReadDimensions() {
        constexpr int64_t FewestOtherNumbers = 8;
        auto map = Next<SMapDimensions>();
        // Older files have a fixed number of layers, which replaces whatever was read.
        if (!Has(CurrentTileLayers))
            map.TileLayerCount = LegacyLayerCount;
        const int32_t smallest = std::min({map.Grid.Width, map.Grid.Height, map.TileLayerCount, map.FeatureCount});
        if (smallest < 0)
            Refuse("The map file has a negative length or size: %d", smallest);
        if (!CScenario::CanHold(map.Grid.Width, map.Grid.Height))
            Refuse("The map file has a map of %d x %d hexes, which the editor cannot hold.", map.Grid.Width,
                   map.Grid.Height);
        // The body must be able to back every hex before Map reserves memory. With 2 tile layers
        // and 3 features a hex needs at least 8 + 2 + 3 = 13 numbers, or 52 bytes.
        CheckedCount(map.Grid.HexCount(), (FewestOtherNumbers + map.TileLayerCount + map.FeatureCount) * NumberSize);
        return map;
    }

    void ReadHex(SScnHex& hex, const SMapDimensions& map, const CLegacyTiles& legacyTiles) {
        if (Has(CurrentTileLayers)) {
            ReadNumbers(hex.Tiles, map.TileLayerCount);
        } else {
            for (int layer = 0; layer < LegacyLayerCount; ++layer)
                legacyTiles.PlaceTile(hex, layer, Next<int32_t>());
        }
        ReadNumbers(hex.Features, map.FeatureCount);
        Read(hex);
        // Terrain is settled after the tiles, features and other fields are in, and before the
        // legacy conversion sees the hex.
        if (hex.Terrain == Terrain::None)
            hex.SettleTerrain();
        legacyTiles.Convert(hex, m_Random);
    }

    // The file may hold more numbers than this game has room for, or fewer.
    void ReadNumbers(std::span<int32_t> numbers, int64_t storedCount) {
        // With room for 3 numbers and 5 stored, 3 are read and 8 bytes skipped, so that the next
        // field is read from its proper place. With fewer stored, the remaining entries are left
        // alone.
        const int64_t kept = std::min<int64_t>(std::ssize(numbers), storedCount);
        m_Body.Read(numbers.data(), kept * NumberSize);
        qFromLittleEndian<int32_t>(numbers.data(), kept, numbers.data());
        if (storedCount > kept)
            Skip((storedCount - kept) * NumberSize);
    }

    CBodySource& m_Body;
    CRandom& m_Random;
    int32_t m_Version;
};

} // namespace

CScenario ReadScenarioFile(CStream& file, int64_t size, CRandom& random) {
    CBodySource body(file, size);
    CScenario scenario;
    CBodyReader(body, random).Fields(scenario);
    // Settings are converted last, once the whole scenario has been read.
    ConvertLegacySettings(scenario, body.Version());
    return scenario;
}
