// The frame of a scenario file: a version, a flag byte, and a body that may be scrambled.
#pragma once

#include <cstdint>
#include <span>

constexpr int32_t ScenarioFileVersion = 57;
constexpr int64_t FileHeadSize = 5;

// The first file version that holds a field. In older files the field is absent and keeps its default.
struct Since {
    int32_t Version;
};

// Scrambles a body, or unscrambles it.
void ScrambleBuffer(std::span<char> body);
