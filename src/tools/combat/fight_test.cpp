#include "tools/combat/fight_test.h"

#include <QDateTime>

CRandom& CombatDice() {
    static CRandom dice(static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch()));
    return dice;
}
