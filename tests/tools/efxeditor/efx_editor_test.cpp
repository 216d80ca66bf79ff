/*
 * These tests drive the effect editor's page as a user would and judge it by the pixels it shows,
 * the messages it gives and the table file it leaves. The fixture writes a page, two marked
 * pictures and a table into a folder of its own, and Edit runs the command with a step that acts
 * on the open window. Checks of a save come after Edit returns and read the file afresh through
 * Saved. Since each picture has a single coloured pixel, finding that pixel tells where the sprite
 * or the effect was drawn.
 */
#include "core/data_paths.h"
#include "tests/dialogs/sample_page_test.h"
#include "tools/efxeditor/effect_tables.h"

#include <QAbstractItemView>
#include <QTest>

namespace {

constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Blue = 0xFF0000FF;

// The sample's page in a game folder of the test's own. Each picture is clear but for one pixel.
class EfxEditor : public CSamplePageTest {
protected:
    EfxEditor() {
        g_GameFolder = PathOf("");
        for (const QString name : {"UI/editor_efxeditor.htm", "UI/editor.css"})
            WriteFile(name, ReadBytes(SAMPLE_GAME "/" + name));
        // The name is the first unit's ID followed by 05. The ID holds markup and percent
        // characters, so it is found and listed correctly only if they are taken literally.
        WritePicture("Graphics/Units/<b>) #%4105.png", {30, 5}, Red);
        WritePicture("Graphics/Animations/guns/e.png", {10, 20}, Blue, 3); // marked in its first frame
    }

    void WritePicture(const QString& name, QPoint mark, QRgb colour, int frames = 1) const {
        QImage picture(64 * frames, 64, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        picture.setPixel(mark, colour);
        picture.save(WriteFile(name, {}));
    }

    void Edit(const std::function<void(const CPageUser&)>& step) {
        // The step has to be registered before the command runs, as it works on the window which
        // that command opens.
        WillUsePage(m_User, step);
        Run(ECommand::EfxEditor);
    }

    // Loads the table from disk, so the result shows what was written and not what the window
    // held. A missing row makes at() throw.
    SUnitEffect Saved(size_t row) const {
        SEffectTables tables;
        EXPECT_TRUE(Succeeded(tables.Load(m_Table)));
        return tables.Units.at(row);
    }

    // Being a member initializer, this runs before the constructor's body, so the file is written
    // before g_GameFolder is set. In a unit's row, six offset fields follow the number and the
    // aliases come after them: (33,9) is Offsets[4] and "kept" is AnimAliases[1].
    const QString m_Table = WriteFile("Graphics/attack.kxdat", "FormatVersion\t1\n\n"
                                                               "gun\t64\t\t\tguns\\e.png\t(10,20)\n&amp;\n\nhit\n\n"
                                                               "<b>) #%41\t1\t(0,255)\t\t\t\t(33,9)\t\tnone\tkept\n"
                                                               "b\t1\t(-9,999)\t\t\t\t\t\t&amp;\nb\t1\nb\t1\nb\t2\n");
};

// Grabs only the contents rectangle, so a frame around the preview doesn't shift the coordinates.
// The scan goes row by row and returns the first exact match, or nullopt if the colour isn't
// shown.
std::optional<QPoint> PlaceOf(QRgb colour, const CPageUser& page) {
    QWidget* preview = page["Effect"].Widget();
    const QImage shown = preview->grab(preview->contentsRect()).toImage();
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) == colour)
                return QPoint(x, y);
    return std::nullopt;
}

void Press(const CPageUser& page, std::initializer_list<Qt::Key> keys) {
    for (const Qt::Key key : keys)
        QTest::keyClick(page["UnitList"].Widget(), key);
}

void Drag(QWidget* from, QPoint step) {
    QTest::mousePress(from, Qt::LeftButton, {}, {1, 1});
    QTest::mouseMove(from, QPoint(1, 1) + step);
    QTest::mouseRelease(from, Qt::LeftButton, {}, QPoint(1, 1) + step);
}

void ClickRow(const CPageUser& page, const QString& id, int row) {
    auto* list = qobject_cast<QAbstractItemView*>(page[id].Widget());
    // Item views take mouse input on their viewport, and visualRect is in its coordinates too.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 0)).center());
}

TEST_F(EfxEditor, AMirroredFacingFollowsKeysAndDrags) {
    Edit([](const CPageUser& page) {
        ExpectWellMade(page);
        page.Click("W");
        // The effect's mark at x 10 is mirrored within its 64-pixel frame: 63 - 10 = 53.
        EXPECT_EQ(PlaceOf(Blue, page), QPoint(53, 20));
        // The effect's anchor (10,20) mirrors to 64 - 10 = 54, the sprite's corner lies at the
        // anchor less the offset (33,9), and its mark is at (30,5) within it. That gives (51,16).
        EXPECT_EQ(PlaceOf(Red, page), QPoint(54 - 33 + 30, 20 - 9 + 5));
        Press(page, {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down});
        EXPECT_EQ(PlaceOf(Red, page), QPoint(52, 18));
        Drag(page["Effect"].Widget(), {-5, 3});
        // A drag that starts on the preview's parent must move nothing, so the mark stays where
        // the first drag left it: (52 - 5, 18 + 3).
        Drag(page["Effect"].Parent().Widget(), {9, 9});
        EXPECT_EQ(PlaceOf(Red, page), QPoint(47, 21));
        page.Click("cmd_save");
    });
    // Moving the sprite right or down lowers the offset. The keys turn (33,9) into (32,7), and the
    // drag by (-5,3) turns that into (37,4).
    EXPECT_EQ(Saved(0).Offsets[4], QPoint(37, 4));
    EXPECT_EQ(m_User.Messages, QStringList());
}

TEST_F(EfxEditor, ListsChooseTheRowAndItsFirstAnimationAndOffsetsStayOnTheSprite) {
    Edit([](const CPageUser& page) {
        EXPECT_EQ(page.Rows("UnitList"), (QStringList{"<b>) #%41 (1)", "b (1)", "b (1) #2", "b (1) #2", "b (2)"}));
        EXPECT_EQ(page["Anim"].Value(), HtmlValue(-1));
        ClickRow(page, "Anim", 2);
        // The offset starts at (0,255), so both keys push it past an end of its range and it has
        // to stay as it is.
        Press(page, {Qt::Key_Right, Qt::Key_Up});
        page.Click("SE");
        ClickRow(page, "UnitList", 1);
        EXPECT_EQ(page["Anim"].Value(), HtmlValue(1));
        ClickRow(page, "Anim", 0);
        Press(page, {Qt::Key_A});
        page.Click("cmd_save");
    });
    // An alias that names no listed animation, here "kept", survives the save.
    EXPECT_THAT(Saved(0).AnimAliases, testing::ElementsAre("&amp;", "kept", "", "", "", ""));
    EXPECT_EQ(Saved(1).AnimAliases[0], "");
    for (const size_t row : {0, 1})
        EXPECT_EQ(Saved(row).Offsets[0], QPoint(0, 255));
}

TEST_F(EfxEditor, EnterAndEscapeCloseWithoutSaving) {
    const QByteArray before = ReadBytes(m_Table);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape})
        Edit([&](const CPageUser& page) {
            // Makes a real change first, from (0,255) to (1,255), so that a save by mistake would
            // alter the file.
            Press(page, {Qt::Key_Left});
            QTest::keyClick(page["cmd_save"].Widget(), key);
            EXPECT_FALSE(page.Window().isVisible());
        });
    EXPECT_EQ(ReadBytes(m_Table), before);
}

TEST_F(EfxEditor, SaysWhyItCannotSave) {
    Edit([&](const CPageUser& page) {
        EXPECT_TRUE(QFile::remove(m_Table));
        page.Click("cmd_save");
    });
    const QByteArray newer = "FormatVersion\t2\n\nprecious\n";
    WriteFile("Graphics/attack.kxdat", newer);
    Edit([](const CPageUser& page) {
        // With a table that couldn't be read the lists are empty, and the keys and the click must
        // still do no harm.
        Press(page, {Qt::Key_Left});
        ClickRow(page, "Anim", 0);
        page.Click("cmd_save");
    });
    EXPECT_EQ(ReadBytes(m_Table), newer);
    ASSERT_EQ(m_User.Messages.size(), 3);
    EXPECT_TRUE(m_User.Messages[0].contains("none of the game's folders"));
    // Said once the window shows, and again when it refuses to save.
    const QStringList unread = m_User.Messages.filter("Unknown version");
    EXPECT_EQ(unread.size(), 2);
    EXPECT_EQ(unread.filter("could not be read, so this window starts empty").filter(m_Table).size(), 1);
}

} // namespace
