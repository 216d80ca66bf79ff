/*
 * Reads and writes the effects file: a version row, then the animations, the impacts and the
 * units, in that order. Each record type has one ListColumns, which passes its fields to a visitor
 * in column order. Loading uses a visitor that fills the fields, and saving uses one that collects
 * headings and texts, so both follow the same list. Load and Save must also keep the same order of
 * tables.
 */
#include "tools/efxeditor/effect_tables.h"

#include "gamedata/record_file.h"
#include "platform/code_page.h"
#include "platform/safe_replace.h"
#include "platform/text_format.h"

#include <QRegularExpression>

namespace {

constexpr const char* VersionKey = "FormatVersion";
constexpr int32_t Version = 1;
// Marks columns that are read and written like the others but left out of the heading line of a
// saved table.
constexpr const char* NoHeading = "";

// `column` is either the reader, which assigns to the fields, or the row builder, which takes
// their values. Adding or moving a line here changes the file format in both directions.
void ListColumns(SWeaponAnim& anim, auto& column) {
    column("Alias", anim.Alias);
    column("Frame Size", anim.FrameSize);
    column("Anim file NE", anim.Files[0]);
    column("Anim offset NE", anim.Anchors[0]);
    column("Anim file E", anim.Files[1]);
    column("Anim offset E", anim.Anchors[1]);
    column("Anim file SE", anim.Files[2]);
    column("Anim offset SE", anim.Anchors[2]);
    column("Sound file", anim.SoundFile);
    column(NoHeading, anim.TenthColumn);
}

void ListColumns(SImpactEffect& impact, auto& column) {
    column("Alias", impact.Alias);
    column(NoHeading, impact.Number);
    column("Effect file NE", impact.Files[0]);
    column("Effect file E", impact.Files[1]);
    column("Effect file SE", impact.Files[2]);
    column("Sound1", impact.Sound1);
    column("Sound2", impact.Sound2);
}

void ListColumns(SUnitEffect& unit, auto& column) {
    constexpr std::array OffsetHeadings = {"OffsetNE", "OffsetE", "OffsetSE", "OffsetSW", "OffsetW", "OffsetNW"};
    column("Unit icon", unit.Icon);
    column("Weapon", unit.Weapon);
    // All six offsets come before the first alias, so the two loops cannot be merged without
    // changing the column order.
    for (int facing = 0; facing < FacingCount; ++facing)
        column(OffsetHeadings[facing], unit.Offsets[facing]);
    for (int facing = 0; facing < FacingCount; ++facing)
        column(facing == 0 ? "Weapon anim alias" : NoHeading, unit.AnimAliases[facing]);
}

// Spaces are removed first, so "( 12, -3 )" gives the point (12,-3). The pattern is tied to the
// start only and does not ask for the closing bracket. The field is taken by value because
// remove() changes it.
QPoint ParsePoint(QString field) {
    static const QRegularExpression Pattern(R"(^\(([+-]?\d+),([+-]?\d+))");
    const QRegularExpressionMatch match = Pattern.match(field.remove(' '));
    return {ParseLeadingInt(match.captured(1)), ParseLeadingInt(match.captured(2))};
}

struct SEffectReader : CColumnReader {
    using CColumnReader::CColumnReader;
    using CColumnReader::operator();

    void operator()(const char* heading, QPoint& point) {
        QString field;
        (*this)(heading, field);
        point = ParsePoint(field);
    }
};

struct SEffectRow : SRecordRow {
    using SRecordRow::operator();

    // Writes the form that ParsePoint reads, such as "(12,-3)", and hands it on to the inherited
    // overload for text.
    void operator()(const char* heading, QPoint point) { (*this)(heading, Format("(%d,%d)", point.x(), point.y())); }
};

template <class Record>
void ReadTable(CTableReader& reader, std::vector<Record>& table) {
    table.clear();
    reader.ReadSection([&] {
        // Each call appends a default record and fills it in place, one row of the section at a
        // time.
        SEffectReader columns(reader);
        ListColumns(table.emplace_back(), columns);
    });
}

// The record is a copy, because ListColumns wants a reference it may write through while the
// tables are const during saving.
SEffectRow RowOf(auto record) {
    SEffectRow row;
    ListColumns(record, row);
    return row;
}

template <class Record>
QString TableText(const char* title, const std::vector<Record>& table) {
    // The headings come from a default record, so an empty table still gets its heading line.
    QStringList headings = RowOf(Record()).Headings;
    headings.removeAll(NoHeading);
    QString text = Format("# %s\r\n# %s\r\n", title, headings.join('\t'));
    for (const Record& record : table) {
        // The blank, which reading trims, keeps such a row from becoming a comment.
        const QString row = RowOf(record).Fields.join('\t');
        text += (row.startsWith('#') ? " " : "") + row + "\r\n";
    }
    return text + "\r\n";
}

} // namespace

CStatus SEffectTables::Load(const QString& path) {
    CTableReader reader(path);
    if (CStatus status = reader.ReadVersion("effects", Version); !status)
        return status;
    if (reader.GetField(0).compare(VersionKey, Qt::CaseInsensitive) != 0)
        return CStatus::Failure(Format("The effects file does not begin with \"%s\".", VersionKey));
    // Every check that can fail lies above this line. ReadTable empties its table first, so a
    // failure after it would break the promise that the old tables survive.
    ReadTable(reader, Anims);
    ReadTable(reader, Impacts);
    ReadTable(reader, Units);
    return CStatus::Success();
}

CStatus SEffectTables::Save(const QString& path) const {
    const QString head =
        Format("# This file is used to assign various effects to units\r\n\r\n%s\t%d\r\n\r\n", VersionKey, Version);
    return ReplaceFile(path, ToAnsi(head + TableText("Weapon animations", Anims) + TableText("Impact table", Impacts) +
                                    TableText("Unit table", Units)));
}

int32_t SEffectTables::FindAnim(const QString& alias) const {
    const auto found = std::ranges::find(Anims, alias, &SWeaponAnim::Alias);
    return found == Anims.end() ? -1 : static_cast<int32_t>(found - Anims.begin());
}
