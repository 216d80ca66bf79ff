/*
 * Loads effect tables from text files and saves them again, checking that nothing is lost, that
 * rows reach the right table and that damaged input does no harm to the result. The fixture writes
 * the given bytes to a file in the test's own folder and loads that into m_Tables, which keeps its
 * content from one load to the next. The last test reads the sample game instead, and compares its
 * tables with the pictures they name.
 */
#include "platform/random.h"
#include "tests/support/game_test.h"
#include "tools/efxeditor/effect_tables.h"

#include <QImageReader>

namespace {

class EffectTables : public CGameTest {
protected:
    CStatus Load(const QByteArray& bytes) { return m_Tables.Load(WriteFile("attack.kxdat", bytes)); }

    std::vector<size_t> Sizes() const {
        return {m_Tables.Anims.size(), m_Tables.Impacts.size(), m_Tables.Units.size()};
    }

    SEffectTables m_Tables;
};

TEST_F(EffectTables, EveryColumnIsWrittenAsItWasRead) {
    // The bytes must come back exactly, with their CRLF line ends and the Latin-1 \xE9. The row of
    // the first table has a spare column, "more", and the unit has six animation aliases. The
    // blank before #hit makes that line a row and not a comment.
    const QByteArray file =
        "# This file is used to assign various effects to units\r\n\r\nFormatVersion\t1\r\n\r\n# Weapon animations\r\n"
        "# Alias\tFrame Size\tAnim file NE\tAnim offset NE\tAnim file E\tAnim offset E\tAnim file SE\tAnim offset SE"
        "\tSound file\r\n"
        "\xE9p\xE9\t64\ta\t(1,2)\tb\t(3,-4)\tc\t(5,6)\tbang\tmore\r\n\r\n"
        "# Impact table\r\n# Alias\tEffect file NE\tEffect file E\tEffect file SE\tSound1\tSound2\r\n"
        " #hit\t7\td\te\tf\tthud\tclang\r\n\r\n"
        "# Unit table\r\n"
        "# Unit icon\tWeapon\tOffsetNE\tOffsetE\tOffsetSE\tOffsetSW\tOffsetW\tOffsetNW\tWeapon anim alias\r\n"
        "tank\t2\t(1,1)\t(2,2)\t(3,3)\t(4,4)\t(5,5)\t(6,7)\tg\th\ti\tj\tk\tl\r\n\r\n";
    ASSERT_TRUE(Succeeded(Load(file)));
    ASSERT_TRUE(Succeeded(m_Tables.Save(PathOf("saved"))));
    EXPECT_EQ(ReadBytes(PathOf("saved")), file);
}

TEST_F(EffectTables, SectionsCountByTheirOrderAfterTheVersion) {
    // Blank lines part the sections, and a run of them counts once, even with a comment inside. In
    // the last case a is an animation; b and c are impacts, as a comment alone parts nothing; the
    // line with just a tab counts as blank and makes d a unit; e comes after the third section and
    // is ignored.
    const std::pair<const char*, std::vector<size_t>> cases[] = {
        {"formatversion\t1st", {0, 0, 0}},
        {"FormatVersion\t1\n\na\nb", {2, 0, 0}},
        {"\nFormatVersion\t1\na\n\n\n#\n\nb\n#\nc\n\t\nd\n\ne", {1, 2, 1}}};
    for (const auto& [file, sizes] : cases) {
        EXPECT_TRUE(Succeeded(Load(file)));
        EXPECT_EQ(Sizes(), sizes) << file;
    }
    // A refused file leaves the tables alone, so they still have the sizes of the last case above.
    // That case must stay last, or the sizes here must follow it.
    for (const char* file : {"", "FormatVersion\t2\n\na", "Version\t1\n\na"}) {
        EXPECT_FALSE(Load(file)) << file;
        EXPECT_THAT(Sizes(), testing::ElementsAre(1, 2, 1));
    }
}

TEST_F(EffectTables, MalformedAndMissingPointsAreZero) {
    // Blanks inside a point are dropped, so "1 2" is 12, and the closing bracket may be absent.
    // Without the opening one, or without a second number, the point is zero, as is the sixth,
    // which the row does not have.
    ASSERT_TRUE(Succeeded(Load("FormatVersion\t1\n\na\n\nb\n\nu\t1\t( 1 2 , -3 )\t(12,+3\t12,-3\t(12)\t(12,)")));
    EXPECT_EQ(m_Tables.Units.at(0).Offsets, (std::array<QPoint, FacingCount>{QPoint(12, -3), QPoint(12, 3)}));
}

// Damaged files, pieced together at random: whatever loads is written in a form that reads back as itself. (A text
// can hold what the writer cannot carry, a quoted blank or a lone CR; these pieces make none.)
TEST_F(EffectTables, ADamagedFileLoadsIntoTablesThatSaveSteadily) {
    const QByteArray pieces[] = {"\t",
                                 "\n",
                                 "\r\n",
                                 "#",
                                 " ",
                                 "\n #",
                                 "(",
                                 ")",
                                 ",",
                                 "-",
                                 "7",
                                 "2147483648",
                                 "x",
                                 "\xE9",
                                 QByteArray(1, '\0'),
                                 QByteArray(5000, 'w'),
                                 "\n\n",
                                 "FormatVersion\t1\n"};
    CRandom dice(5);
    for (int round = 0; round < 150; ++round) {
        // One round in four lacks the version line, so refusals are tried as well.
        QByteArray file = round % 4 == 0 ? "" : "FormatVersion\t1\n";
        for (int count = dice.Next() % 60; count > 0; --count)
            file += pieces[dice.Next() % std::size(pieces)];
        // Without this, a round would start with the tables of the one before.
        m_Tables = {};
        if (!Load(file))
            continue;
        // The first save may differ from the damaged file, since it puts the content in order;
        // from then on, loading and saving must change nothing.
        ASSERT_TRUE(Succeeded(m_Tables.Save(PathOf("first"))));
        ASSERT_TRUE(Succeeded(m_Tables.Load(PathOf("first"))));
        ASSERT_TRUE(Succeeded(m_Tables.Save(PathOf("second"))));
        ASSERT_EQ(ReadBytes(PathOf("second")), ReadBytes(PathOf("first"))) << file.toStdString();
    }
}

TEST_F(EffectTables, TheSampleHasEveryPictureItNames) {
    const QString graphics = SAMPLE_GAME "/Graphics/";
    ASSERT_TRUE(Succeeded(m_Tables.Load(graphics + SEffectTables::FileName)));
    // Reads the size without decoding the whole picture. A file that is absent or unreadable gives
    // a height of -1, which fails the checks below.
    const auto heightOf = [&](const QString& name) { return QImageReader(graphics + name).size().height(); };
    for (int facing = 0; facing < DrawnFacingCount; ++facing) {
        for (const SWeaponAnim& anim : m_Tables.Anims)
            EXPECT_EQ(heightOf("Animations/" + anim.Files[facing]), anim.FrameSize);
        for (const SImpactEffect& impact : m_Tables.Impacts)
            EXPECT_EQ(heightOf("Animations/" + impact.Files[facing]), impact.Number);
    }
    for (const SUnitEffect& unit : m_Tables.Units)
        EXPECT_TRUE(heightOf("Units/" + unit.Icon + "01.png") > 0 && m_Tables.FindAnim(unit.AnimAliases.back()) >= 0)
            << unit.Icon.toStdString();
}

} // namespace
