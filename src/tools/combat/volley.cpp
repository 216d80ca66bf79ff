/*
 * Turns the shots of one weapon into hits, either by rolling for accuracy and then for damage, or
 * by splitting the expected number of hits among the damage bands. Both ways share the band table
 * and Score, so their logs and queues have the same form. Hits are appended to the queue, and what
 * it already holds stays.
 */
#include "tools/combat/volley.h"

#include <algorithm>

namespace {

constexpr int32_t HighestRoll = 100;
constexpr QStringView MissText = u"MISS ";

struct SHitBand {
    int64_t Lowest;
    int64_t Highest;
    int32_t Damage;
    QStringView Text;

    // How many of the possible result rolls fall into the band.
    int64_t Overlap(int64_t efficiency) const {
        // The rolls run from `efficiency` to `efficiency` + 100, which makes 101 results. With an
        // efficiency of 20 they are 20 to 120, so the band from 51 to 100 covers 50 of them and
        // the one from 101 to 140 covers 20.
        return std::max<int64_t>(std::min(Highest, efficiency + HighestRoll) - std::max(Lowest, efficiency) + 1, 0);
    }
};

constexpr SHitBand HitResultTable[] = {
    {-9999, 50, 0, u"DEFLECT "}, {51, 100, 1, u"1HP "},  {101, 140, 2, u"2HP "},
    {141, 170, 3, u"3HP "},      {171, 190, 4, u"4HP "}, {191, 9999, 100, u"KILL "},
};

// To the nearest whole number, halves upwards; neither argument is negative.
int32_t PercentOf(int64_t count, int64_t percent) {
    return static_cast<int32_t>((count * percent + 50) / 100);
}

void Score(const SHitBand& band, int32_t count, HitQueue& hits, CCombatLog& log) {
    log.Repeat(band.Text, count);
    if (band.Damage > 0)
        std::fill_n(std::back_inserter(hits), count, SCombatHit{band.Damage});
}

void ScoreResult(int64_t result, HitQueue& hits, CCombatLog& log) {
    for (const SHitBand& band : HitResultTable)
        if (result >= band.Lowest && result <= band.Highest)
            Score(band, 1, hits, log);
}

void ShareOut(int32_t count, int64_t efficiency, HitQueue& hits, CCombatLog& log) {
    const auto overlap = [=](const SHitBand& band) { return band.Overlap(efficiency); };
    int32_t left = count;
    for (const SHitBand& band : HitResultTable) {
        // The overlaps are counts out of 101 but are used as percentages, and each share is
        // rounded by itself, so the sum can miss `count`. Three hits at efficiency 20 give 1, 2
        // and 1, and the cap cuts the last to 0. One hit at efficiency 80 rounds to 0 in every
        // band, and the widest band, 2HP, takes it.
        const int32_t share = std::min(PercentOf(count, overlap(band)), left);
        Score(band, share, hits, log);
        left -= share;
    }
    // Beyond the table's ends a hit does nothing, as with dice.
    if (const SHitBand& widest = *std::ranges::max_element(HitResultTable, {}, overlap); overlap(widest) > 0)
        Score(widest, left, hits, log);
}

} // namespace

void RollVolley(const SVolley& volley, CRandom& dice, HitQueue& hits, CCombatLog& log) {
    for (int32_t shot = 0; shot < volley.Shots; ++shot) {
        dice.Next(); // every shot begins with a draw that decides nothing
        // A miss uses two draws and a hit three, so changing the rolls here shifts all later
        // results from the same dice.
        if (RollDie(dice, HighestRoll) > volley.Accuracy)
            log.Repeat(MissText, 1);
        else
            ScoreResult(RollDie(dice, HighestRoll) + volley.Efficiency, hits, log);
    }
}

void PredictVolley(const SVolley& volley, HitQueue& hits, CCombatLog& log) {
    if (volley.Shots <= 0)
        return;
    const int32_t onTarget = PercentOf(volley.Shots, volley.Accuracy);
    // The misses are what the rounded hits leave over, so both always add up to the number of
    // shots.
    log.Repeat(MissText, volley.Shots - onTarget);
    ShareOut(onTarget, volley.Efficiency, hits, log);
}
