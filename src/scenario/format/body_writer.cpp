/*
 * Sends a scenario through the layouts to a CBodySink as little-endian bytes. A Layout names its
 * record's fields in file order and calls back Fields, Map or Units; Fields then picks a Write
 * overload by type, which either reaches the sink or opens the next record's Layout. The sink
 * holds bytes back, so the file is complete only after the final Flush.
 */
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
    explicit CBodyWriter(CBodySink& body) : m_Body(body) {}

    void Fields(const auto&... fields) { (Write(fields), ...); }
    // The written version is the newest, so a field with a first version is always present and the
    // version can be dropped.
    void Fields(Since, const auto&... fields) { Fields(fields...); }
    void OlderThan(Since, const auto&) {}

    void Map(const CScenario& scenario) {
        const SMapDimensions map{scenario, GetTileSetLayerCount(), CountOf(g_TerrainTypes), CountOf(g_TerrainFeatures)};
        Write(map);
        for (const SScnHex& hex : scenario.Hexes) {
            WriteNumbers(hex.Tiles);
            WriteNumbers(hex.Features);
            Write(hex);
        }
    }

    void Units(const CScenario& scenario) {
        // The count stands before the units, so the occupied slots are gathered first. Each unit
        // is then stored as hex index, slot and record.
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
            m_Body.Write(&stored, sizeof stored);
        } else {
            Layout(*this, value);
        }
    }

    void Write(const QString& text) {
        // The length counts the converted bytes, not the characters of the QString, and no
        // terminator follows.
        const QByteArray bytes = ToAnsi(text);
        Write(CountOf(bytes));
        m_Body.Write(bytes.constData(), bytes.size());
    }

    template <class Element>
    void Write(const std::vector<Element>& list) {
        Write(CountOf(list));
        for (const Element& element : list)
            Write(element);
    }

    // The kind goes first because it decides which fields follow. The pointer must hold a
    // condition, since it is dereferenced unchecked.
    void Write(const TClonePtr<SScnCondition>& condition) {
        Write(static_cast<int32_t>(condition->Kind));
        ConditionFamily::Visit(*condition, [this](const auto& record) { Write(record); });
    }

    void Write(const TClonePtr<SScnAction>& action) {
        Write(static_cast<int32_t>(action->Type));
        ActionFamily::Visit(*action, [this](const auto& record) { Write(record); });
    }

    // No count is stored here, so the span's length must agree with the SMapDimensions written
    // before the hexes. On a little-endian machine the memory already has the file's form and goes
    // out in one write.
    void WriteNumbers(std::span<const int32_t> numbers) {
        if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian)
            m_Body.Write(numbers.data(), static_cast<int64_t>(numbers.size_bytes()));
        else
            std::ranges::for_each(numbers, [this](int32_t number) { Write(number); });
    }

    CBodySink& m_Body;
};

} // namespace

void WriteScenarioFile(const CScenario& scenario, const ByteSink& file) {
    CBodySink body(file, /*scrambled=*/!scenario.Header.ContentPackageId.isEmpty());
    CBodyWriter(body).Fields(scenario);
    body.Flush();
}
