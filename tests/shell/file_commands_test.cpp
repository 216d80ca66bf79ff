/*
 * Drives the file commands through the real frame and checks the document, its title and the files
 * on disk. Replies to dialogs are lined up in m_User before the command that asks for them. The
 * title serves as the state of the document: a path or "Untitled", with " *" while there are
 * unsaved changes. Most tests turn on what is kept when a step is refused or fails.
 */
#include "tests/support/editor_test.h"

#include <QDir>

namespace {

class FileCommands : public CEditorTest {
protected:
    FileCommands() { Start(); }

    void FillAndSaveAs(const QString& path) {
        // A click with Shift fills the whole map, so no hex lacks terrain and saving raises no
        // question about errors.
        Click({0, 0}, Qt::ShiftModifier);
        m_User.WillPick(path);
        Run(ECommand::SaveAs);
    }

    const QString m_Map = PathOf("map.kxscn");
};

TEST_F(FileCommands, NewMakesAnUnsavedMapOfAPossibleSize) {
    FillAndSaveAs(m_Map);
    const CScenario before = g_Scenario;
    // Blank, negative and one above the limit of 1000: one message each, and neither the map nor
    // its title may change.
    for (const QStringList& size : {QStringList{"", ""}, {"5", "-5"}, {"1001", "5"}}) {
        m_User.WillEnter(size);
        Run(ECommand::New);
    }
    EXPECT_EQ(m_User.Messages.size(), 3);
    EXPECT_TRUE(g_Scenario == before);
    EXPECT_EQ(m_Frame->windowTitle(), m_Map);

    m_User.WillEnter({"1000", "1"});
    Run(ECommand::New);
    EXPECT_EQ(QSize(g_Scenario.Width, g_Scenario.Height), QSize(1000, 1));
    EXPECT_EQ(m_Frame->windowTitle(), "Untitled *");
}

TEST_F(FileCommands, ChangesAreGivenUpOnlyAfterNoOrASave) {
    Click({0, 0}, Qt::ShiftModifier);
    for (const ECommand command : {ECommand::New, ECommand::Open, ECommand::Exit}) {
        m_User.WillAnswer(QMessageBox::Cancel);
        Run(command);
        // An empty path stands for a file dialog that was cancelled, the other for a save that
        // fails. Both must stop the command, or the changes would be lost after a Yes.
        for (const QString& path : {QString(), PathOf("no folder/map.kxscn")}) {
            m_User.WillAnswer(QMessageBox::Yes);
            m_User.WillPick(path);
            Run(command);
        }
        EXPECT_TRUE(m_User.Messages.back().contains("no folder/map.kxscn"));
        EXPECT_TRUE(m_Frame->isVisible());
        EXPECT_EQ(m_Frame->windowTitle(), "Untitled *");
    }

    m_User.WillAnswer(QMessageBox::No);
    // QueryClose() only gives leave to close and does not clear the changes, so close() below asks
    // again.
    EXPECT_TRUE(m_Frame->Files().QueryClose());
    m_User.WillAnswer(QMessageBox::Yes);
    m_User.WillPick(m_Map);
    EXPECT_TRUE(m_Frame->close());
    EXPECT_TRUE(QFile::exists(m_Map));
}

TEST_F(FileCommands, SaveAsksAboutAScenarioWithErrors) {
    FillAndSaveAs(m_Map);
    const QByteArray before = ReadBytes(m_Map);
    g_Scenario.GetHex({1, 1}) = MakeFreshHex();
    // The scenario was changed behind the view's back, so the mark is set by hand.
    View().Modified = true;

    // No has to come first: Yes rewrites the file and clears the mark, which would spoil the
    // comparison.
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        m_User.WillAnswer(answer);
        Run(ECommand::Save);
        EXPECT_EQ(View().Modified, answer == QMessageBox::No);
        EXPECT_EQ(ReadBytes(m_Map) == before, answer == QMessageBox::No);
    }
}

TEST_F(FileCommands, OpenReplacesTheDocumentOrSaysWhyNot) {
    // Saved past the commands, so the frame still counts its map as untitled. The file holds the
    // map as it was before the click, which the last check on the terrain relies on.
    ASSERT_TRUE(Succeeded(g_Scenario.Save(m_Map)));
    Click({0, 0});
    m_User.WillAnswer(QMessageBox::No);
    m_User.WillPick(WriteFile("Scenarios/damaged.kxscn", "rubbish"));
    Run(ECommand::Open);
    EXPECT_TRUE(m_User.Messages.back().contains("damaged.kxscn"));
    // The old document stays, changes and all, even though they had been given up: it goes only
    // once the new one has loaded.
    EXPECT_EQ(m_Frame->windowTitle(), "Untitled *");
    EXPECT_EQ(m_User.FileRequests.back().Folder, PathOf("Scenarios"));

    m_User.WillAnswer(QMessageBox::No);
    m_User.WillPick(m_Map);
    Run(ECommand::Open);
    EXPECT_EQ(m_Frame->windowTitle(), m_Map);
    EXPECT_EQ(g_Scenario.GetHex({0, 0}).Terrain, Terrain::None);

    // Nothing has changed since loading, so no answer is needed. The dialog now starts in the
    // folder of the open map instead of Scenarios.
    m_User.WillPick({});
    Run(ECommand::Open);
    EXPECT_EQ(m_User.FileRequests.back().Folder, QFileInfo(m_Map).path());
}

TEST_F(FileCommands, ThePadImageIsNoPartOfTheDocument) {
    // PNG data under a .bmp name: the content decides the format, not the ending.
    const QString picture = WriteFile("pad.bmp", ReadBytes(PathOf("Graphics/Editor/TerrainAsh.png")));
    // The second file is no picture and must leave the first in place, without a message.
    for (const QString& path : {picture, WriteFile("notes.png", "no picture")}) {
        m_User.WillPick(path);
        Run(ECommand::AddPadImage);
        EXPECT_EQ(View().PadImageFile, picture);
        EXPECT_FALSE(View().PadImage.Sheet().isNull());
    }
    Run(ECommand::RemovePadImage);
    EXPECT_TRUE(View().PadImageFile.isEmpty() && View().PadImage.Sheet().isNull());
    EXPECT_TRUE(m_User.Messages.isEmpty() && !View().Modified);
}

} // namespace
