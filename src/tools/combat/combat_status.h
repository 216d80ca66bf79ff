// SCombatStatus: whether a fight could be simulated and, if not, why.
#pragma once

#include <QString>

struct [[nodiscard]] SCombatStatus {
    static SCombatStatus Success() { return {}; }

    explicit operator bool() const { return RefusalKey == nullptr; }

    // A key of the string table, null after a success. Its text may name the attacker's and the defender's unit type
    // (in this order) and the most shots that one engagement may take.
    const char* RefusalKey = nullptr;
    QString Attacker;
    QString Defender;
};
