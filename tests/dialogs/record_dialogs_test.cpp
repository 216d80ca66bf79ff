/*
 * Runs the condition and action dialogs against records. Each case gives the values to enter on a
 * new record's page and the record that must result, and Check puts it through Cancel, OK and a
 * reopening without changes. Two further tests cover what the table cannot: data that a page does
 * not show must survive an edit, and fields must be enabled to suit the choice made.
 */
#include "dialogs/actions/action_dialogs.h"
#include "dialogs/conditions/condition_dialogs.h"
#include "tests/dialogs/sample_page_test.h"

namespace {

using Values = std::vector<std::pair<QString, HtmlValue>>;

// A value that holds nothing; entering it empties a field.
const HtmlValue Blank;

// Base is the condition or action type that the dialog takes. The clone pointers let records of
// different types stand in one list, and they are compared by content.
template <class Base>
struct TCase {
    Values Entered;           // on the page of a new record
    TClonePtr<Base> Expected; // after OK
    TClonePtr<Base> NewRecord;
};

template <class Base, class Record>
TCase<Base> Case(Values entered, void (*expect)(Record&)) {
    // Starts from the defaults, so expect names only the members that the entries should change.
    // Any other member that the dialog alters makes the comparison fail.
    Record record;
    expect(record);
    return {std::move(entered), record, Record()};
}

class RecordDialogs : public CSamplePageTest {
protected:
    // Cancel changes nothing, OK stores what was entered, and the page then shows it again.
    template <class Base>
    void Check(const std::vector<TCase<Base>>& cases, bool (*edit)(Base&)) {
        for (const TCase<Base>& each : cases) {
            // Names the record in a failure message, since all cases share the same checks.
            SCOPED_TRACE(each.Expected->Describe().toStdString());
            TClonePtr<Base> record = each.NewRecord;
            // Cancel comes first, while the record is still new: it must stay equal to NewRecord.
            // The second pass enters the same values and must give Expected.
            for (const bool confirm : {false, true}) {
                WillUsePage(m_User, [&](const CPageUser& page) {
                    page.Enter(each.Entered);
                    page.Click(confirm ? "cmd_ok" : "cmd_cancel");
                });
                EXPECT_EQ(edit(*record), confirm);
                EXPECT_TRUE(record == (confirm ? each.Expected : each.NewRecord));
            }
            // Nothing is entered this time. A value that was stored but is shown wrongly, or not
            // at all, would be read back differently and spoil the record.
            WillUsePage(m_User, [](const CPageUser& page) {
                ExpectWellMade(page);
                page.Confirm();
            });
            EXPECT_TRUE(edit(*record) && record == each.Expected);
        }
    }
};

TEST_F(RecordDialogs, EveryCondition) {
    using C = SScnCondition;
    // Blank times leave the record at its defaults. The tag's spaces and markup must come back as
    // typed, and a Prob of 150 is stored without being limited.
    Check<C>(
        {
            Case<C, SScnTimeCondition>({{"From", 4}, {"To", 9}}, [](auto& c) { c.From = 4, c.To = 9; }),
            Case<C, SScnTimeCondition>({{"From", Blank}, {"To", Blank}}, [](auto&) {}),
            Case<C, SScnTagCondition>({{"Tag", " <b>&amp; "}}, [](auto& c) { c.Tag = " <b>&amp; "; }),
            Case<C, SScnRandomCondition>({{"Prob", 150}}, [](auto& c) { c.Prob = 150; }),
            Case<C, SScnMapCondition>({{"What", 4},
                                       {"Where", 35},
                                       {"Comparision", 3},
                                       {"Number", -2},
                                       {"UnitClass", 7},
                                       {"UnitFaction", 1},
                                       {"UnitTag", "x"},
                                       {"UnitAux", 1}},
                                      [](auto& c) {
                                          c.What = 4, c.Where = 35, c.Comparision = 3, c.Number = -2;
                                          c.UnitClass = 7, c.UnitFaction = 1, c.UnitTag = "x", c.UnitAux = 1;
                                      }),
        },
        EditCondition);
}

TEST_F(RecordDialogs, EveryAction) {
    using A = SScnAction;
    // The lowest 32-bit number must survive the page. Line breaks are dropped from a message, so
    // "AB\r\nCD" becomes "ABCD", and a blank HexY gives 0. Ticked boxes are stored as 1.
    Check<A>(
        {
            Case<A, SScnPointsAction>({{"Axis", INT32_MIN}, {"Allied", 5}},
                                      [](auto& a) { a.Axis = INT32_MIN, a.Allied = 5; }),
            Case<A, SScnWeatherAction>({{"Cloudy", 1}, {"Rain", 2}, {"Snow", 3}, {"Sandstorm", 4}},
                                       [](auto& a) { a.Cloudy = 1, a.Rain = 2, a.Snow = 3, a.Sandstorm = 4; }),
            Case<A, SScnAiAction>({{"UnitSide", 1}, {"Where", 34}, {"AIBehavior", 11}, {"AIZone", 31}},
                                  [](auto& a) { a.UnitSide = 1, a.Where = 34, a.AIBehavior = 11, a.AIZone = 31; }),
            Case<A, SScnVHAction>({{"MakeHexes", 2}, {"Where", 6}}, [](auto& a) { a.MakeHexes = 2, a.Where = 6; }),
            Case<A, SScnMessageAction>({{"ShowToAllies", true}, {"Message", "AB\r\nCD"}},
                                       [](auto& a) { a.ShowToAllies = 1, a.Message = "ABCD"; }),
            Case<A, SScnCenterAction>({{"ShowToAxis", true}, {"HexX", 3}, {"HexY", Blank}},
                                      [](auto& a) { a.ShowToAxis = 1, a.HexX = 3, a.HexY = 0; }),
            Case<A, SScnTagAction>({{"Action", 1}, {"Tag", "t "}, {"GlobalTag", true}},
                                   [](auto& a) { a.Action = 1, a.Tag = "t ", a.GlobalTag = 1; }),
            Case<A, SScnParamAction>({{"Param", 1}, {"Action", 2}, {"Value", 3}},
                                     [](auto& a) { a.Param = 1, a.Action = 2, a.Value = 3; }),
            Case<A, SScnUnitAction>({{"Side2", true},
                                     {"UnitClass", 3},
                                     {"UnitFaction", 4},
                                     {"Aux", true},
                                     {"UnitTag", "u"},
                                     {"Zone", 9},
                                     {"HexX", 8},
                                     {"Param", 2},
                                     {"Action", 1},
                                     {"Value", 7}},
                                    [](auto& a) {
                                        // HexX was entered as 8 but is not named here: with this
                                        // choice of place the record must keep its default HexX.
                                        a.Side2 = a.Aux = 1, a.UnitClass = 3, a.UnitFaction = 4, a.UnitTag = "u";
                                        a.Zone = 9, a.Param = 2, a.Action = 1, a.Value = 7;
                                    }),
            Case<A, SScnHexAction>({{"TypeHexRadius", true},
                                    {"HexX", 2},
                                    {"HexY", 3},
                                    {"HexRadius", Blank},
                                    {"Terrain", 14},
                                    {"Flag", -2},
                                    {"Tile8", 0},
                                    {"Feature11", 68},
                                    {"Neutral", false},
                                    {"AlliesExitZone", true}},
                                   [](auto& a) {
                                       // Entering a terrain or a flag also switches on its Set
                                       // member. The blank HexRadius leaves the default.
                                       a.Zone = AroundHex, a.HexX = 2, a.HexY = 3, a.SetTerrain = a.SetFlag = 1,
                                       a.Terrain = 14, a.Flag = -2;
                                       // The list grows just far enough to hold the entered index:
                                       // Tile8 needs 9 entries, the unused ones are -1, and only
                                       // bit 8 of the mask is set.
                                       a.Tiles.assign(9, -1), a.Tiles[8] = 0, a.TileMask = 1U << 8;
                                       // In the same way Feature11 makes 12 entries and sets bit
                                       // 11.
                                       a.Features.assign(12, -1), a.Features[11] = 68, a.FeatureMask = 1U << 11;
                                       // The mask tells which specials are set, and the values
                                       // tell to what. Neutral is bit 0 and was entered as false,
                                       // so it is in the mask only; AlliesExitZone is bit 9 and is
                                       // in both, which gives 0x201 and 0x200.
                                       a.SpecialMask = 0x201, a.SpecialValues = 0x200;
                                   }),
        },
        EditAction);
}

TEST_F(RecordDialogs, AHexActionKeepsWhatItsPageDoesNotShow) {
    SScnHexAction action;
    // Starts with more than the page offers, such as 40 tiles where the mask has 32 bits, so that
    // lost or shortened lists show up.
    action.Zone = AroundHex, action.HexX = 5, action.HexRadius = 2;
    action.SetTerrain = action.SetFlag = 1, action.Terrain = 7, action.Flag = 99;
    action.Tiles.assign(40, 3), action.Features.assign(13, 4);
    action.TileMask = UINT32_MAX, action.FeatureMask = 0x1FFF;
    action.SpecialMask = action.SpecialValues = 0x003;

    SScnHexAction expected = action;
    // "Zone 32" is stored as 31, as zones count from 0. An empty terrain clears only SetTerrain
    // and leaves Terrain at 7, while a blank tile becomes -1 and loses its mask bit.
    expected.Zone = 31, expected.SetTerrain = 0, expected.Tiles[0] = -1, expected.TileMask &= ~1U;
    // Blanking Neutral takes bit 0 out of both, so 0x003 becomes 0x002.
    expected.SpecialMask = expected.SpecialValues = 0x002;
    WillUsePage(m_User, [](const CPageUser& page) {
        // HexX is typed although a zone is chosen; the expected record still has 5, so the entry
        // must be ignored.
        page.Enter({{"TypeZone", true}, {"HexX", 6}, {"Terrain", QString()}, {"Tile0", Blank}, {"Neutral", Blank}});
        page.Pick("Zone", "Zone 32");
        page.Confirm();
    });
    EXPECT_TRUE(EditAction(action) && action == expected);
}

TEST_F(RecordDialogs, TheUnitFilterIsOfferedOnlyForCountsOfUnits) {
    SScnMapCondition condition;
    WillUsePage(m_User, [](const CPageUser& page) {
        // A new condition does not count units, so the filter starts disabled.
        EXPECT_FALSE(page["UnitTag"].Widget()->isEnabled());
        // The field must follow the choice at once, while the page is still open, and go back when
        // the choice no longer counts units.
        page.Pick("What", "Side 2 units");
        EXPECT_TRUE(page["UnitTag"].Widget()->isEnabled());
        page.Pick("What", "Side 1 prestige");
        EXPECT_FALSE(page["UnitTag"].Widget()->isEnabled());
    });
    // The result is not needed, as the checks run inside the page's script.
    EditCondition(condition);
}

} // namespace
