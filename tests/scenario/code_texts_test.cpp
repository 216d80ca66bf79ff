/*
 * Checks the texts that Describe gives for map conditions and actions, and those that
 * DescribeConditions joins for a trigger. The fixture first loads a small string table with short
 * texts of its own, so each expected line shows which entry was used and where each value went.
 * Codes without a meaning are expected as # and their number.
 */
#include "core/string_table.h"
#include "scenario/code_texts.h"
#include "scenario/scripts.h"
#include "tests/support/game_test.h"

namespace {

// A function that makes a record from the values of these fields.
template <class Record, class... Values>
constexpr auto MakerOf(Values Record::*... fields) {
    // The maker takes one value for each field, in the order of the fields, and leaves the others
    // as the record's constructor set them. The fold assigns them one by one: MapCondition(4, 2,
    // 4, -3) sets What, Where, Comparision and Number.
    return [=](const Values&... values) {
        Record record;
        ((record.*fields = values), ...);
        return record;
    };
}

constexpr auto TagCondition = MakerOf(&SScnTagCondition::Tag);
constexpr auto RandomCondition = MakerOf(&SScnRandomCondition::Prob);
constexpr auto PointsAction = MakerOf(&SScnPointsAction::Axis, &SScnPointsAction::Allied);
constexpr auto WeatherAction = MakerOf(&SScnWeatherAction::Cloudy, &SScnWeatherAction::Rain, &SScnWeatherAction::Snow,
                                       &SScnWeatherAction::Sandstorm);
constexpr auto AiAction =
    MakerOf(&SScnAiAction::UnitSide, &SScnAiAction::UnitBranch, &SScnAiAction::Where, &SScnAiAction::AIBehavior);
constexpr auto VHAction = MakerOf(&SScnVHAction::MakeHexes, &SScnVHAction::Where);
constexpr auto MessageAction = MakerOf(&SScnMessageAction::Message);
constexpr auto CenterAction = MakerOf(&SScnCenterAction::HexX, &SScnCenterAction::HexY);
constexpr auto TagAction = MakerOf(&SScnTagAction::Action, &SScnTagAction::Tag);
constexpr auto MapCondition = MakerOf(&SScnMapCondition::What, &SScnMapCondition::Where, &SScnMapCondition::Comparision,
                                      &SScnMapCondition::Number);

class Descriptions : public CGameTest {
protected:
    Descriptions() {
        // Each line holds an id, a tab and the text. The map condition's text has named
        // placeholders, with %NUMBER% twice so that both must be replaced; the other templates are
        // printf formats.
        g_StringTable.Load(WriteFile("s", "IDS_NONE\tnone\nIDS_AND\tand\n"
                                          "IDS_FORMAT_TURN_COND\tturns %d..%d\n"
                                          "IDS_FORMAT_TAG_COND\ttag %s\n"
                                          "IDS_FORMAT_RANDOM_CONDITION\t%d%%\n"
                                          "IDS_FORMAT_MAP_COND\t%WHAT%|%WHERE%|%COMPARISION%|%NUMBER%|%NUMBER%\n"
                                          "IDS_FORMAT_PRESTIGE_ACTION\tgive %d %d\n"
                                          "IDS_FORMAT_WEATHER_ACTION\tsky %d %d %d %d\n"
                                          "IDS_FORMAT_VH_ACTION\tzone %d %s\n"
                                          "IDS_FORMAT_MESSAGE_ACTION\tsay %s%n\n"
                                          "IDS_FORMAT_CENTER_ACTION\tlook %d %d\n"
                                          "IDS_FORMAT_TAG_ACTION\t%s %s\n"
                                          "IDS_WHAT_ALLIED_UNITS\tunits\nIDS_WHERE_ZONE_X\tzone %d\n"
                                          "IDS_WHERE_SECONDARY_OBJECTIVES\tsecondary\n"
                                          "IDS_COMPARISION_MORE_THAN\tover\nIDS_SIDE_ALLIES\tsecond\n"
                                          "IDS_BRANCH_ALL\tall\nIDS_AI_BERSERK\tberserk\n"
                                          "IDS_MAKE_NORMAL\tnormal\nIDS_ACTION_REMOVE\tremove\n"));
    }
};

} // namespace

TEST_F(Descriptions, OfMapConditions) {
    // Zones start at Where 3 and are shown less 2, so 35 reads as zone 33. What 5 and 6 have no
    // place, so even Where -9 reads as two dashes. The second case has an id that the table lacks,
    // which appears itself, and Comparision 0, which gives an empty text.
    const std::pair<SScnMapCondition, const char*> cases[] = {
        {MapCondition(4, 2, 4, -3), "units|secondary|over|-3|-3"},
        {MapCondition(0, 3, 0, 1), "IDS_WHAT_AXIS_FLAGS|zone 1||1|1"},
        {MapCondition(4, 35, 4, 0), "units|zone 33|over|0|0"},
        {MapCondition(5, 3, 4, 0), "axis prestige|--|over|0|0"},
        {MapCondition(6, -9, 4, 0), "allied prestige|--|over|0|0"},
        {MapCondition(7, -1, 5, 0), "#7|#-1|#5|0|0"},
    };
    for (const auto& [condition, expected] : cases)
        EXPECT_EQ(condition.Describe(), expected);
}

TEST_F(Descriptions, OfTriggers) {
    EXPECT_EQ(DescribeConditions({}), "none");
    // The tag is %s to show that inserted text is not read as a format again.
    EXPECT_EQ(DescribeConditions({SScnTimeCondition{}, TagCondition("%s"), RandomCondition(40)}),
              "turns 1..-1 and tag %s and 40%");
}

TEST_F(Descriptions, OfActions) {
    // A VH action counts zones from 0 and shows one more, so INT32_MAX gives 2147483648, which no
    // longer fits 32 bits. The AI action subtracts 2 as map conditions do: Where 4 is zone 2. A
    // message's own text does not appear in its description, and the conversions of that template
    // stay as they are.
    const std::pair<TClonePtr<SScnAction>, const char*> cases[] = {
        {PointsAction(1, -2), "give 1 -2"},
        {WeatherAction(1, 2, 3, 4), "sky 1 2 3 4"},
        {AiAction(1, -1, 4, 11), "Set AI behaviour of second all units in zone 2 to berserk"},
        {AiAction(2, INT32_MAX, -1, 12), "Set AI behaviour of #2 #2147483647 units in #-1 to #12"},
        {VHAction(2, 0), "zone 1 normal"},
        {VHAction(3, INT32_MAX), "zone 2147483648 #3"},
        {MessageAction("unseen"), "say %s%n"},
        {CenterAction(5, 6), "look 5 6"},
        {TagAction(1, "gate"), "remove gate"},
        {TagAction(-1, "gate"), "#-1 gate"},
        {SScnHexAction{}, "Hex Action"},
        {SScnParamAction{}, "Param Action"},
        {SScnUnitAction{}, "Unit Action"},
    };
    for (const auto& [action, expected] : cases)
        EXPECT_EQ(action->Describe(), expected);
}
