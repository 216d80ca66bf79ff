/*
 * Reads damaged scenario files and checks that they are refused, or else give a document that
 * survives writing and reading again. The damage is of three kinds: chosen numbers at a named
 * place of the sample, a cut at each length, and random bytes. The chosen cases go through
 * CScenario::Load, which also logs the reason; the other two read from memory through TryToRead.
 */
#include "file/array_stream.h"
#include "file/exception.h"
#include "platform/random.h"
#include "scenario/format/body_reader.h"
#include "scenario/format/body_writer.h"
#include "tests/scenario/format/sample_file.h"

namespace {

using DamagedScenario = CScenarioFileTest;

// An empty result stands for a refusal by CException. An exception of another kind passes through
// and fails the test.
std::optional<CScenario> TryToRead(const QByteArray& bytes) {
    try {
        CRvArrayStream file(bytes);
        return ReadScenarioFile(file, file.Length(), g_Random);
    } catch (const CException&) {
        return std::nullopt;
    }
}

QByteArray Written(const CScenario& scenario) {
    QByteArray bytes;
    WriteScenarioFile(scenario, [&](QByteArrayView piece) { bytes.append(piece); });
    return bytes;
}

TEST_F(DamagedScenario, IsRefusedWithItsReasonAndTheDocumentUntouched) {
    using enum CSampleFile::EPlace;
    const auto with = [](CSampleFile::EPlace place, const std::vector<int32_t>& numbers) {
        return CSampleFile().Overwrite(place, numbers).Bytes;
    };
    // The numbers overwrite the place from its start, so {3, 2, -1} damages the third one. On a
    // map of 3 by 2 the hexes run from 0 to 5, which makes 6 the first refused. The product of
    // 65536 and 65536 is 2^32, which would wrap to 0 in 32 bits, and INT32_MAX by 0 is refused
    // although its product is 0.
    const std::pair<QByteArray, const char*> cases[] = {
        {with(Version, {58}), "Unsupported version of the map file: 58"},
        {{}, "ends early"},
        {CSampleFile().Resaved.left(5), "ends early"},
        {CSampleFile().Bytes.chopped(1), "ends early"},
        {with(TextLength, {-1}), "negative"},
        {with(FactionCount, {-1}), "negative"},
        {with(Dimensions, {-3, -2}), "negative"},
        {with(Dimensions, {3, 2, -1}), "negative"},
        {with(Dimensions, {3, 2, 9, 3, -1}), "negative"},
        {with(TextLength, {INT32_MAX}), "cannot hold"},
        {with(ScriptCount, {INT32_MAX}), "cannot hold"},
        {with(EmptyTrigger, {INT32_MAX}), "cannot hold"},
        {with(NoHeroes, {INT32_MAX}), "cannot hold"},
        {with(UnitCount, {INT32_MAX}), "cannot hold"},
        {with(Dimensions, {65536, 65536}), "cannot hold"},
        {with(Dimensions, {INT32_MAX, INT32_MAX, INT32_MAX, 3, INT32_MAX}), "cannot hold"},
        {with(Dimensions, {3, 2, INT32_MAX, 3, INT32_MAX}), "cannot hold"},
        {with(Dimensions, {INT32_MAX, 0}), "cannot hold"},
        {with(Placement, {6, 0}), "hex 6, slot 0"},
        {with(Placement, {-1, 0}), "hex -1, slot 0"},
        {with(Placement, {0, 2}), "hex 0, slot 2"},
        {with(Placement, {0, -1}), "hex 0, slot -1"},
        {with(ActionCode, {12}), "unknown type: 12"},
        {with(ActionCode, {-1}), "unknown type: -1"},
    };
    const CScenario before = CSampleFile(30).Document;
    CScenario scenario = before;
    QString log;
    for (const auto& [bytes, reason] : cases) {
        const CStatus status = scenario.Load(WriteFile("damaged.kxscn", bytes));
        EXPECT_THAT(status.Reason().toStdString(), testing::HasSubstr(reason));
        // The expected log grows within the comparison, so each case must add exactly one line to
        // those before it.
        ASSERT_EQ(LogText(), log += "ERROR: " + status.Reason() + "\r\n");
        ASSERT_TRUE(scenario == before) << reason;
    }
}

TEST_F(DamagedScenario, AMissingFileIsRefusedWithoutALogLine) {
    CScenario scenario = CSampleFile().Document;
    EXPECT_FALSE(scenario.Load(PathOf("missing.kxscn")));
    EXPECT_TRUE(scenario == CSampleFile().Document);
    EXPECT_EQ(LogText(), "");
}

TEST_F(DamagedScenario, IsRefusedWhereverItIsCut) {
    for (const QByteArray& bytes : {CSampleFile().Resaved, CSampleFile(8).Bytes})
        for (qsizetype length = 0; length < bytes.size(); ++length)
            ASSERT_FALSE(TryToRead(bytes.left(length))) << length;
}

TEST_F(DamagedScenario, RandomDamageIsRefusedOrGivesASoundDocument) {
    CRandom random(7);
    int loadedCount = 0;
    for (const int version : {8, 30, 47, 49, 57}) {
        const QByteArray intact = CSampleFile(version).Bytes;
        for (int round = 0; round < 400; ++round) {
            QByteArray bytes = intact;
            // Overwrites one to four bytes, possibly the same one twice. The fixed seed repeats
            // the same damage on each run.
            for (int hits = 1 + random.Next() % 4; hits > 0; --hits)
                bytes[random.Next() % bytes.size()] = static_cast<char>(random.Next());
            if (const std::optional<CScenario> scenario = TryToRead(bytes)) {
                ++loadedCount;
                ASSERT_EQ(std::ssize(scenario->Hexes), scenario->HexCount());
                ASSERT_TRUE(TryToRead(Written(*scenario)) == scenario) << version << ", round " << round;
            }
        }
    }
    // Five versions of 400 rounds make 2000 files. The bounds make sure that both outcomes occur
    // often enough for the test to mean something.
    EXPECT_GT(loadedCount, 200);
    EXPECT_LT(loadedCount, 1800);
}

} // namespace
