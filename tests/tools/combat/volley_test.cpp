#include "tests/support/game_test.h"
#include "tools/combat/volley.h"

TEST(Volley, AResultFallsIntoItsBand) {
    // Seed 1 rolls 56 to hit, and 19 for the result.
    const std::pair<int64_t, QString> cases[] = {
        {-10000, ""},  {50, "DEFLECT "}, {51, "1HP "},  {100, "1HP "},  {101, "2HP "},   {140, "2HP "}, {141, "3HP "},
        {170, "3HP "}, {171, "4HP "},    {190, "4HP "}, {191, "KILL "}, {9999, "KILL "}, {10000, ""},
    };
    for (const auto& [result, text] : cases) {
        CRandom dice(1);
        HitQueue hits;
        CCombatLog log(ELogging::On);
        RollVolley({.Shots = 1, .Accuracy = 56, .Efficiency = result - 19}, dice, hits, log);
        EXPECT_EQ(log.Text(), text) << result;
    }
}

TEST(Volley, APredictionSharesOutEveryHitOnce) {
    const std::pair<SVolley, QString> cases[] = {
        {{10, 100, 60}, "1HP 1HP 1HP 1HP 2HP 2HP 2HP 2HP 3HP 3HP "},
        {{1, 50, 1}, "DEFLECT "}, // two halves round up, but there is only one hit
        {{1, 100, 61}, "1HP "},   // the first of two equally wide bands
        {{1, 100, 62}, "2HP "},
        {{2, 0, 60}, "MISS MISS "},
    };
    for (const auto& [volley, text] : cases) {
        HitQueue hits;
        CCombatLog log(ELogging::On);
        PredictVolley(volley, hits, log);
        EXPECT_EQ(log.Text(), text);
    }
}
