// CDraft: a scenario in the making, with the strokes by which a designer would compose it.
#pragma once

#include "scenario/scenario.h"

#include <span>
#include <string_view>

// Rows of the sample's faction table.
enum EFaction : int32_t { Wardens, Tuk, Saltreach, Kiln, Wild };

// Frames of the sample's special hex marks.
enum EMark : uint32_t { Plain = 0, Victory = VictoryHexMark, SecondSideDeploys = 1U << 3, Supply = 1U << 4 };

struct SLandmark {
    const char* Label;
    SHexCoord Hex;
    EHexDirection LabelSide; // on the hex itself, the label would hide what it names
    int32_t Flag = NoFlag;
    uint32_t Marks = Plain;
};

struct SPosting {
    SHexCoord Hex;
    const char* Type;
    const char* Transport = "";
};

// Whatever does not fit the sample game throws.
class CDraft : public CScenario {
public:
    // A hex is two signs, its ground and what stands on it, and odd rows are indented by one. A capital ground lies
    // one level higher.
    explicit CDraft(std::span<const std::string_view> rows);

    // The course is a list of directions, each with its number of steps: "E3 SE1". It may begin and end off the map.
    void Lay(int32_t feature, SHexCoord start, const QString& course);

    void AddLandmarks(std::initializer_list<SLandmark> landmarks);
    void AddZone(int zone, const QString& name, SHexCoord centre, int radius);

    // The units' factions must have been given their sides.
    void Post(int32_t behavior, std::initializer_list<SPosting> postings);
    SScnUnit& UnitAt(SHexCoord hex) { return *GetHex(hex).Units[0]; }

    void Brief(int side, const QString& objectives);

    // Generates the tiles, and saves.
    void Publish(const QString& path);

private:
    void Connect(SHexCoord hex, int32_t feature, EHexDirection side);
};

void Require(const CStatus& status);
