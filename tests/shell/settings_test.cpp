/*
 * Checks what the editor stores when it closes and takes up at the next start. Start() plays the
 * part of a new process: it drops the old frame, resets the view options and loads the game again,
 * so a value that is still there afterwards came from the store or the saved map. m_Store opens
 * the same settings as the editor, to read them or to plant bad ones.
 */
#include "mapview/edit_layer_list.h"
#include "mapview/view_options.h"
#include "tests/support/editor_test.h"

#include <QDir>
#include <QSettings>

namespace {

class Settings : public CEditorTest {
protected:
    // Everything that the next run would be told.
    QVariantMap CloseAndReadStore() {
        // Closing writes the store; the frame object itself lives on until the next Start().
        EXPECT_TRUE(m_Frame->close());
        QVariantMap values;
        for (const QString& name : m_Store.allKeys())
            values[name] = m_Store.value(name).toStringList();
        return values;
    }

    QSettings m_Store{"Tollbridge", "Cindervale"};
};

TEST_F(Settings, TheNextRunTakesUpWhereTheLastEnded) {
    // Over 400 characters long and with a comma, which a settings file also uses to separate the
    // items of a list. The path must come back whole.
    const QString map = WriteFile(QString(200, 'a') + '/' + QString(200, 'b') + "/one, two.kxscn", "");
    const QString pad = PathOf("Graphics/Editor/TerrainAsh.png");
    const QRect place(30, 40, 600, 400);
    const SUnitFilter filter{.Class = 3, .Flag = 1, .IconsOnly = true};
    Start();
    Click({2, 2});
    // SaveAs takes the first pick and AddPadImage the second, so the commands below must keep that
    // order.
    m_User.WillPick(map);
    m_User.WillPick(pad);
    for (const ECommand command :
         {ECommand::SaveAs, ECommand::AddPadImage, ECommand::Zoom + 2, ECommand::HexBorders, ECommand::LimitPadImage,
          ECommand::ToggleLayer, ECommand::SelectLayer + (LayerCommandCount() - 1)})
        Run(command);
    // Start() resets both globals, so the checks below cannot pass on leftovers.
    g_FogOfWar = EFogOfWar::Side2;
    g_UnitFilter = filter;
    m_Frame->setGeometry(place);
    m_Frame->SetSplitterPos(222);
    ASSERT_TRUE(m_Frame->close());

    Start();
    EXPECT_EQ(m_Frame->windowTitle(), map);
    EXPECT_EQ(g_Scenario.GetHex({2, 2}).Terrain, 0);
    EXPECT_EQ(View().PadImageFile, pad);
    EXPECT_EQ(m_Frame->geometry(), place);
    EXPECT_EQ(m_Frame->SplitterPos(), 222);
    EXPECT_EQ(g_UnitFilter, filter);
    EXPECT_EQ(g_EditLayers.GetCurrentIndex(), LayerCommandCount() - 1);
    // InGameBoundaries was never touched and shows that a default stays on. FogOfWar + 2 is the
    // command for Side2.
    for (const ECommand on :
         {ECommand::Zoom + 2, ECommand::FogOfWar + 2, ECommand::LimitPadImage, ECommand::InGameBoundaries})
        EXPECT_TRUE(Action(on).isChecked());
    for (const ECommand off : {ECommand::HexBorders, ECommand::ToggleLayer})
        EXPECT_FALSE(Action(off).isChecked());
}

TEST_F(Settings, SenselessValuesGiveTheDefaultsWithoutAMessage) {
    Start();
    // A first run without changes gives the values to compare with.
    const QVariantMap defaults = CloseAndReadStore();
    const QVariant senseless[] = {"gone.kxscn",
                                  -7,
                                  99999,
                                  1.5,
                                  QPoint(1, 1),
                                  QStringList{"99", "99", "7", "7"},
                                  QStringList{"30000", "0", "500", "500", "0"},
                                  QStringList{"2147483647", "0", "2147483647", "0", "0"}};
    // Each value goes into all keys at once, so each setting meets wrong types, numbers out of
    // range and lists of the wrong length. Closing must then have replaced every one with its
    // default.
    for (const QVariant& value : senseless) {
        for (const QString& name : defaults.keys())
            m_Store.setValue(name, value);
        m_Store.setValue("Editor/ZoomFactor", 0);
        Start();
        EXPECT_TRUE(CloseAndReadStore() == defaults) << value.toStringList().join(' ').toStdString();
    }
    EXPECT_TRUE(m_User.Messages.isEmpty());
    // A last map that is gone is worth a line in the log but no message.
    EXPECT_TRUE(LogText().contains("gone.kxscn"));
}

} // namespace
