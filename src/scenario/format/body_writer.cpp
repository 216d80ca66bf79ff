#include "scenario/format/body_writer.h"

#include "gamedata/terrain_table.h"
#include "gamedata/tile_set.h"
#include "platform/code_page.h"
#include "platform/containers.h"
#include "scenario/format/layout.h"

#include <QtEndian>

namespace {

class CBodyWriter {
public:
    explicit CBodyWriter(CRvArrayStream& stream) : m_Stream(stream) {}

    void Fields(const auto&... fields) { (Write(fields), ...); }
    void Fields(Since, const auto&... fields) { Fields(fields...); }
    void OlderThan(Since, const auto&) {}

    void Map(const CScenario& scenario) {
        const SMapDimensions map{scenario, GetTileSetLayerCount(), CountOf(g_TerrainTypes), CountOf(g_TerrainFeatures)};
        Write(map);
        // Generous, so that the units after the hexes seldom make the stream move.
        const int64_t valuesPerHex = map.TileLayerCount + map.FeatureCount + 16;
        m_Stream.Reserve(m_Stream.Position() + scenario.HexCount() * valuesPerHex * int64_t{sizeof(int32_t)});
        for (const SScnHex& hex : scenario.Hexes) {
            WriteNumbers(hex.Tiles);
            WriteNumbers(hex.Features);
            Write(hex);
        }
    }

    void Units(const CScenario& scenario) {
        std::vector<std::pair<int32_t, int32_t>> placements;
        for (int32_t index = 0; index < CountOf(scenario.Hexes); ++index)
            for (int32_t slot = 0; slot < UnitSlotCount; ++slot)
                if (scenario.Hexes[index].Units[slot])
                    placements.emplace_back(index, slot);
        Write(CountOf(placements));
        for (const auto& [index, slot] : placements)
            Fields(index, slot, *scenario.Hexes[index].Units[slot]);
    }

private:
    template <class Value>
    void Write(const Value& value) {
        if constexpr (std::is_integral_v<Value>) {
            const Value stored = qToLittleEndian(value);
            m_Stream.Write(&stored, sizeof stored);
        } else {
            Layout(*this, value);
        }
    }

    void Write(const QString& text) {
        const QByteArray bytes = ToAnsi(text);
        Write(CountOf(bytes));
        m_Stream.Write(bytes.constData(), bytes.size());
    }

    template <class Element>
    void Write(const std::vector<Element>& list) {
        Write(CountOf(list));
        for (const Element& element : list)
            Write(element);
    }

    void Write(const TClonePtr<SScnCondition>& condition) {
        Write(static_cast<int32_t>(condition->Kind));
        ConditionFamily::Visit(*condition, [this](const auto& record) { Write(record); });
    }

    void Write(const TClonePtr<SScnAction>& action) {
        Write(static_cast<int32_t>(action->Type));
        ActionFamily::Visit(*action, [this](const auto& record) { Write(record); });
    }

    void WriteNumbers(std::span<const int32_t> numbers) {
        if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian)
            m_Stream.Write(numbers.data(), static_cast<int64_t>(numbers.size_bytes()));
        else
            std::ranges::for_each(numbers, [this](int32_t number) { Write(number); });
    }

    CRvArrayStream& m_Stream;
};

} // namespace

CRvArrayStream WriteScenarioFile(const CScenario& scenario) {
    const uint8_t scrambled = scenario.Header.ContentPackageId.isEmpty() ? 0 : 1;
    CRvArrayStream stream;
    CBodyWriter(stream).Fields(ScenarioFileVersion, scrambled, scenario);
    if (scrambled)
        ScrambleBuffer({stream.Data() + FileHeadSize, stream.Data() + stream.Position()});
    return stream;
}
