/*
 * Works the main frame as a user would, by commands, keys, clicks and dialogs, and checks menus,
 * title, marks, scrolling and the document. Tests that need the texts, or the commands the sample
 * game enables, start on that game; the rest run on the small made-up one, whose new map is 10 x
 * 10. Dialogs are modal, so their answers or callbacks are handed to m_User before the command
 * runs. Where a test changes g_Scenario directly, View().Modified does not follow.
 */
#include "core/log.h"
#include "mapview/edit_layer_list.h"
#include "mapview/view_options.h"
#include "tests/support/editor_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>

namespace {

using Frame = CEditorTest;

// Goes down into submenus, each with a set of its own, because access keys need to differ only
// within one menu. A text that is missing from the table shows as its IDS_ name, which is how it
// is found here.
void ExpectLocalisedWithDistinctAccessKeys(const QWidget& menu) {
    QSet<QString> accessKeys;
    for (const QAction* item : menu.actions()) {
        SCOPED_TRACE(item->text().toStdString());
        EXPECT_FALSE(item->text().startsWith("IDS_"));
        const QString key = QKeySequence::mnemonic(item->text()).toString();
        // Items without an access key give an empty string, which may recur.
        EXPECT_TRUE(key.isEmpty() || !accessKeys.contains(key));
        accessKeys += key;
        if (const QMenu* submenu = QMenu::menuInAction(item))
            ExpectLocalisedWithDistinctAccessKeys(*submenu);
    }
}

TEST_F(Frame, TheSampleGameHasEveryTextAndIcon) {
    StartOnSampleGame();
    ExpectLocalisedWithDistinctAccessKeys(*m_Frame->menuBar());
    for (const QAction* button : m_Frame->findChild<QToolBar*>()->actions())
        EXPECT_TRUE(button->isSeparator() ||
                    (!button->icon().pixmap(24).isNull() && !button->toolTip().contains("IDS_")));
    // The counterpart is in the next test, where the same command is disabled on the other game.
    EXPECT_TRUE(Action(ECommand::Validate).isEnabled());
}

TEST_F(Frame, WorksOnAGameThatIsNotTheSample) {
    Start();
    EXPECT_EQ(Action(ECommand::Save).text(), "IDS_MENU_FILE_SAVE");
    EXPECT_FALSE(Action(ECommand::Validate).isEnabled());
    EXPECT_EQ(m_Frame->windowTitle(), "Untitled");

    // Shift fills the map, so hex (9,9), far from the click, has terrain in the saved file too.
    Click({3, 1}, Qt::ShiftModifier);
    EXPECT_EQ(m_Frame->windowTitle(), "Untitled *");
    m_User.WillPick(PathOf("map.kxscn"));
    // An untitled map has no path yet, so a plain save asks for one.
    PressKeys("Ctrl+S");
    EXPECT_EQ(m_Frame->windowTitle(), PathOf("map.kxscn"));

    CScenario saved;
    ASSERT_TRUE(Succeeded(saved.Load(PathOf("map.kxscn"))));
    EXPECT_EQ(saved.GetHex({9, 9}).Terrain, 0);
    // Two tiles, one for each layer of the fixture's tile set.
    EXPECT_EQ(saved.GetHex({9, 9}).Tiles.size(), 2);
}

TEST_F(Frame, SurvivesACaptionFormatThatDoesNotFit) {
    // Has to be written before Start(), which loads the table. The caption's arguments are texts,
    // so %d and %n do not suit them; what follows the name is left open.
    WriteFile("Data/strings_editor.kxdat", "IDS_FORMAT_CAPTION_MAIN\t%d%s%s%n\n");
    Start();
    EXPECT_TRUE(m_Frame->windowTitle().startsWith("Untitled"));
}

TEST_F(Frame, KeysAndMarksFollowTheState) {
    Start();
    // Hides layer 0, and the mark of its command must go with it.
    PressKeys("F1");
    EXPECT_FALSE(g_EditLayers.GetLayer(0).IsShown() || Action(ECommand::ToggleLayer).isChecked());
    g_EditLayers.SetSelectedItem(2);
    PressKeys("Tab");
    EXPECT_EQ(g_EditLayers.GetSelectedItem(), 2);
    // Selects the first layer, which also takes the selected item from 2 back to 0.
    PressKeys("1");
    EXPECT_EQ(g_EditLayers.GetSelectedItem(), 0);
    EXPECT_TRUE(Action(ECommand::SelectLayer).isChecked());
    EXPECT_FALSE(Action(ECommand::PaletteFilter).isEnabled());

    // Transports are shown by default, so one run turns them off. Like the layers, this is a
    // matter of view and leaves the document unmarked.
    Run(ECommand::Transports);
    EXPECT_FALSE(g_ShowTransports || Action(ECommand::Transports).isChecked());
    EXPECT_FALSE(View().Modified);
}

TEST_F(Frame, KeysRestWhileAnotherWindowIsActive) {
    Start();
    QDialog other(m_Frame.get());
    other.show();
    other.activateWindow();
    // Activation comes through the event loop. Without the wait the frame might still be active
    // and rightly take the key.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &other; }));
    QTest::keyClick(&other, Qt::Key_F1);
    EXPECT_TRUE(g_EditLayers.GetLayer(0).IsShown());
}

TEST_F(Frame, OnlyAnotherZoomScrollsBack) {
    StartOnSampleGame();
    View().verticalScrollBar()->setValue(50);
    // Chooses the zoom that is already set, so the position of 50 must survive; the next zoom
    // takes it back to 0.
    Run(ECommand::Zoom);
    EXPECT_EQ(View().verticalScrollBar()->value(), 50);
    Run(ECommand::Zoom + 1);
    EXPECT_EQ(View().Zoom, 2);
    EXPECT_EQ(View().verticalScrollBar()->value(), 0);
}

TEST_F(Frame, TheSideBarKeepsItsWidth) {
    Start();
    const int width = m_Frame->SplitterPos();
    EXPECT_EQ(m_Frame->SideBar().viewport()->width(), 2 * HexSide);
    m_Frame->resize(m_Frame->size() - QSize(200, 0));
    // Lets the layout settle before the position is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_Frame->SplitterPos(), width);
}

TEST_F(Frame, CropsWithinTheSizeLimit) {
    Start();
    // 10 + 991 is 1001, one column too many; the longer number does not even fit into 32 bits.
    // Each gives a message and leaves the map alone.
    for (const char* east : {"991", "99999999999"}) {
        m_User.WillEnter({"0", "0", east, "0"});
        Run(ECommand::CropMap);
    }
    EXPECT_EQ(m_User.Messages.size(), 2);
    EXPECT_FALSE(View().Modified);

    // The first field counts rows at the top and the third columns on the right: 10 - 2 = 8 rows
    // and 10 + 990 = 1000 columns, just within the limit.
    m_User.WillEnter({"-2", "0", "990", "0"});
    Run(ECommand::CropMap);
    EXPECT_EQ(QSize(g_Scenario.Width, g_Scenario.Height), QSize(1000, 8));
    EXPECT_TRUE(View().Modified);
    // The scroll range must follow the new width of 1000 * 40 pixels, less what the window shows.
    EXPECT_GT(View().horizontalScrollBar()->maximum(), 900 * HexSide);
}

TEST_F(Frame, ARefusedSizeKeepsItsDialogOpenWithWhatWasTyped) {
    Start();
    const struct {
        ECommand Command;
        QStringList Refused;
        int Mended;
        QString Mend;
        QSize Size;
    } cases[] = {
        {ECommand::New, {"2000", "10"}, 0, "1000", {1000, 10}},
        {ECommand::CropMap, {"0", "0", "1", "0"}, 2, "-990", {10, 10}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Refused.join(' ').toStdString());
        // Owners pile up from row to row, and the check below expects just the one of this row.
        m_User.MessageOwners.clear();
        m_User.WillUseDialog([&](QDialog& dialog) {
            const QList<QLineEdit*> edits = dialog.findChildren<QLineEdit*>();
            ASSERT_EQ(edits.size(), row.Refused.size());
            for (qsizetype i = 0; i < edits.size(); ++i)
                edits[i]->setText(row.Refused[i]);
            QTest::keyClick(&dialog, Qt::Key_Return);
            EXPECT_TRUE(dialog.isVisible());
            // The message must belong to the dialog and not to the frame, as the dialog stays open
            // beneath it.
            EXPECT_EQ(m_User.MessageOwners, QWidgetList{&dialog});
            EXPECT_EQ(edits[row.Mended]->text(), row.Refused[row.Mended]);
            edits[row.Mended]->setText(row.Mend);
            QTest::keyClick(&dialog, Qt::Key_Return);
            EXPECT_FALSE(dialog.isVisible());
        });
        Run(row.Command);
        EXPECT_EQ(QSize(g_Scenario.Width, g_Scenario.Height), row.Size);
    }
}

TEST_F(Frame, RemovesTilesAndUnitsOnlyAfterYes) {
    StartOnSampleGame();
    // Taken before the hex is filled, as the state that both removals together must restore,
    // HandPlacedMask included.
    const CScenario bare = g_Scenario;
    SScnHex& hex = g_Scenario.GetHex({9, 9});
    hex.Tiles.back() = 0;
    hex.HandPlacedMask = 1;
    hex.Units = {SScnUnit(), SScnUnit()};

    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        for (const ECommand command : {ECommand::RemoveAllTiles, ECommand::RemoveAllUnits}) {
            m_User.WillAnswer(answer);
            Run(command);
            // Reads the mark and clears it, so that the second command is judged by itself.
            EXPECT_EQ(std::exchange(View().Modified, false), answer == QMessageBox::Yes);
        }
        EXPECT_EQ(g_Scenario == bare, answer == QMessageBox::Yes);
    }
}

TEST_F(Frame, ANewContentPackageIdMarksTheDocument) {
    Start();
    m_User.WillEnter({"pack"});
    PressKeys("Ctrl+Alt+Shift+P");
    EXPECT_TRUE(std::exchange(View().Modified, false));

    // An empty entry does not erase the id, so nothing changes and the mark stays off.
    m_User.WillEnter({""});
    Run(ECommand::ContentPackageId);
    EXPECT_EQ(g_Scenario.Header.ContentPackageId, "pack");
    EXPECT_FALSE(View().Modified);
}

TEST_F(Frame, OnlyChangedMapStringsMarkTheDocument) {
    Start();
    m_User.WillUseDialog([](QDialog&) {});
    Run(ECommand::MapStrings);
    EXPECT_FALSE(View().Modified);
    // The button is found by its object name, which is the id of its text and so does not depend
    // on the language.
    m_User.WillUseDialog([](QDialog& dialog) { dialog.findChild<QAbstractButton*>("IDS_BUTTON_ADD")->click(); });
    Run(ECommand::MapStrings);
    EXPECT_TRUE(View().Modified);
}

TEST_F(Frame, OpensAReportOnlyIfItWasWritten) {
    StartOnSampleGame();
    const QString statistics = GetLogFolder() + "/statistics.txt";
    Run(ECommand::Statistics);
    EXPECT_TRUE(ReadBytes(statistics).startsWith("[Side 1]"));

    // A folder with something in it takes the place of the report, so the file cannot be written.
    // The command must then give a message and open nothing.
    QDir().mkpath(GetLogFolder() + "/scenario.txt/in the way");
    Run(ECommand::Validate);
    EXPECT_EQ(m_User.Opened, QList{QUrl::fromLocalFile(statistics)});

    // The report is written this time but no program shows it, so the message gives the full path
    // for the user to find it.
    m_User.HasPrograms = false;
    Run(ECommand::Statistics);
    ASSERT_EQ(m_User.Messages.size(), 2);
    EXPECT_TRUE(m_User.Messages[0].contains("scenario.txt") && m_User.Messages[1].contains(statistics));
}

TEST_F(Frame, OpensTheManualIfTheGameHasOne) {
    Start();
    // Without a manual the command does nothing, and silently. The file is looked for on each run,
    // so the second one finds it.
    Run(ECommand::Manual);
    const QString manual = WriteFile("Manual/EditorManual.pdf", "");
    Run(ECommand::Manual);
    EXPECT_EQ(m_User.Opened, QList{QUrl::fromLocalFile(manual)});
    EXPECT_TRUE(m_User.Messages.isEmpty());
}

} // namespace
