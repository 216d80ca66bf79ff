/*
 * Checks the text file that Save writes beside a scenario and that Load reads along with it.
 * ScenarioSaying puts one text into many places, and the fixture's Save and Reopened take it
 * through a round trip. A text in a row replaces the one in the scenario file, while a text with a
 * line break leaves its row empty and comes from the scenario file. Objectives have no copy there,
 * so their rows have to carry whatever they say.
 */
#include "tests/scenario/format/sample_file.h"

#include <QFile>

namespace {

SScnMessageAction Message(const QString& text) {
    SScnMessageAction action;
    action.Message = text;
    return action;
}

// Holds the text in every place that both files store, with a plain text after it.
CScenario ScenarioSaying(const QString& text) {
    CScenario scenario;
    scenario.Header = {.Name = text, .Description = text, .ImageFile = "a.png"};
    scenario.Sides[0].Name = scenario.Sides[1].Name = text;
    scenario.Sides[1].Objectives = scenario.Sides[1].ObjectivesLoc = "Hold the ford";
    scenario.Strings = {text, "", "Bridge"};
    scenario.Outcomes = {{}, {.Name = text}};
    scenario.ExtraOutcomes = {{.Name = "Extra"}};
    scenario.Scripts = {{.Actions = {Message(text), SScnPointsAction()}}, {.Actions = {Message(""), Message("Last")}}};
    return scenario;
}

class Localisation : public CScenarioFileTest {
protected:
    CScenario Reopened(const QString& name = "a.kxscn") const {
        CScenario scenario;
        EXPECT_TRUE(Succeeded(scenario.Load(PathOf(name))));
        return scenario;
    }

    void Save(const CScenario& scenario, const QString& name = "a.kxscn") const {
        EXPECT_TRUE(Succeeded(scenario.Save(PathOf(name))));
    }
};

TEST_F(Localisation, HasOneRowForEachVisibleText) {
    CScenario scenario = ScenarioSaying("5 €");
    scenario.Header.Description = "Two\nlines";
    scenario.Sides[1].Name = "Wardens";
    Save(scenario);
    // Byte 80 is the euro sign in Windows-1252. Numbers are positions in the list, so the empty
    // second string leaves a gap and the nameless first outcome has no row. Messages are counted
    // through all scripts, past other actions, and keep their row even when empty. The extra
    // outcome gets none.
    EXPECT_EQ(ReadBytes(PathOf("a.kxloc")), "IDS_SCEN_NAME\t5 \x80\r\n"
                                            "IDS_SCEN_DESCRIPTION\t\r\n"
                                            "IDS_SCEN_SIDE1\t5 \x80\r\n"
                                            "IDS_SCEN_SIDE2\tWardens\r\n"
                                            "IDS_SCEN_SIDE1_OBJECTIVES\t\r\n"
                                            "IDS_SCEN_SIDE2_OBJECTIVES\tHold the ford\r\n"
                                            "IDS_STRING0\t5 \x80\r\n"
                                            "IDS_STRING2\tBridge\r\n"
                                            "IDS_OUTCOME1\t5 \x80\r\n"
                                            "IDS_MESSAGE0\t5 \x80\r\n"
                                            "IDS_MESSAGE1\t\r\n"
                                            "IDS_MESSAGE2\tLast\r\n");
}

TEST_F(Localisation, ItsTextsReplaceThoseOfTheScenarioFile) {
    Save(ScenarioSaying("Old"));
    Save(ScenarioSaying("New"), "b.kxscn");
    // Now a.kxscn says Old and a.kxloc says New, so a place that the rows do not reach would still
    // say Old.
    WriteFile("a.kxloc", ReadBytes(PathOf("b.kxloc")));
    EXPECT_TRUE(Reopened() == ScenarioSaying("New"));
}

TEST_F(Localisation, WithoutItOnlyTheObjectivesAreMissing) {
    CScenario scenario = ScenarioSaying("Text");
    Save(scenario);
    QFile::remove(PathOf("a.kxloc"));
    // Loads into the document that still holds the objectives, so loading has to clear them.
    ASSERT_TRUE(Succeeded(scenario.Load(PathOf("a.kxscn"))));

    CScenario expected = ScenarioSaying("Text");
    expected.Sides[1].Objectives = expected.Sides[1].ObjectivesLoc = "";
    EXPECT_TRUE(scenario == expected);
}

TEST_F(Localisation, AwkwardTextsComeBackExactly) {
    // Written as it is, the fourth text would add a row of its own for the objectives. With 4080
    // letters the row of IDS_STRING0 would have 12 + 4080 + 1 = 4093 bytes with its carriage
    // return, just within the limit below, and that of IDS_MESSAGE0 4094, just beyond it.
    const QString texts[] = {"a\tb",
                             "a\r\n\r\nb",
                             "a\rb",
                             "a\nIDS_SCEN_SIDE1_OBJECTIVES\tFlee",
                             " a",
                             "a ",
                             " ",
                             "a\u00A0",
                             "\"a",
                             "say \"a\"",
                             "a\"\"b",
                             "\"",
                             "# 100%s %1",
                             QString(4080, 'x'),
                             QString(70000, 'x')};
    for (const QString& text : texts) {
        Save(ScenarioSaying(text));
        EXPECT_TRUE(Reopened() == ScenarioSaying(text)) << text.left(40).toStdString();
        for (const QByteArray& line : ReadBytes(PathOf("a.kxloc")).split('\n'))
            EXPECT_LT(line.size(), 4094);
    }
}

TEST_F(Localisation, WhateverObjectivesARowGaveSurviveASave) {
    // Outer quotes keep the spaces at the ends, and inside a field two quotes stand for one. The
    // 9000 letters are longer than the lines allowed in the test above, but must not be dropped,
    // as no other file has them.
    const std::pair<QByteArray, QString> cases[] = {
        {"\" padded \"", " padded "},
        {"a\"\"\"\"b", "a\"\"b"},
        {"\"Take \"\"Ford\"\" now\"", "Take \"Ford\" now"},
        {"a\rb", "a\rb"},
        {QByteArray(9000, 'x'), QString(9000, 'x')},
    };
    Save(ScenarioSaying("Text"));
    for (const auto& [field, text] : cases) {
        // This is now the only row, so the other texts come from a.kxscn.
        WriteFile("a.kxloc", "IDS_SCEN_SIDE1_OBJECTIVES\t" + field + "\r\n");
        Save(Reopened());
        EXPECT_EQ(Reopened().Sides[0].Objectives, text);
    }
}

TEST_F(Localisation, ItsNameAndTheDefaultImageFollowTheScenarioFile) {
    // Every .kxscn in the file name is replaced, in lower case only, and folder names are left
    // alone. Without a match .kxloc is added at the end, and the image is the bare file name.
    const std::array<QString, 3> cases[] = {
        {"maps/ford.kxscn", "maps/ford.kxloc", "ford.png"},
        {"maps/FORD.KXSCN", "maps/FORD.KXSCN.kxloc", "FORD.KXSCN"},
        {"maps/odd.kxloc", "maps/odd.kxloc.kxloc", "odd.kxloc"},
        {"maps/a.kxscn.kxscn", "maps/a.kxloc.kxloc", "a.png.png"},
        {"old.kxscn/ford", "old.kxscn/ford.kxloc", "ford"},
    };
    for (const auto& [name, localisationName, image] : cases) {
        CScenario scenario = ScenarioSaying("Text");
        scenario.Header.ImageFile.clear();
        WriteFile(name, "");
        Save(scenario, name);
        EXPECT_TRUE(ReadBytes(PathOf(localisationName)).startsWith("IDS_SCEN_NAME")) << name.toStdString();
        // The image was saved empty, so loading fills it in.
        scenario.Header.ImageFile = image;
        EXPECT_TRUE(Reopened(name) == scenario) << name.toStdString();
    }
}

} // namespace
