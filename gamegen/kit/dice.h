// CDice: seeded chance. Throw once per statement or inside braces: compilers order arguments as they please.
#pragma once

#include "platform/random.h"

#include <QPointF>
#include <QString>

#include <iterator>

// Turns neighbouring numbers into unrelated ones.
constexpr uint32_t Scramble(uint32_t value) {
    value = (value ^ (value >> 16)) * 0x7FEB352DU;
    value = (value ^ (value >> 15)) * 0x846CA68BU;
    return value ^ (value >> 16);
}

class CDice {
public:
    explicit CDice(uint32_t seed) : m_Random(Scramble(seed)) {}
    explicit CDice(const QString& name) : CDice(qChecksum(name.toUtf8())) {}

    uint32_t Seed() { return m_Random.Next(); }
    double Between(double low, double high) { return low + (high - low) * m_Random.Next() / CRandom::Limit; }
    bool Chance(double probability) { return Between(0, 1) < probability; }
    QPointF Offset(double x, double y) { return {Between(-x, x), Between(-y, y)}; }
    const auto& Pick(const auto& choices) { return choices[m_Random.Next() % std::size(choices)]; }

private:
    CRandom m_Random;
};
