/*
 * Collects tiles as two matching records: a drawing job in the shared picture list and a text row
 * in the tile's layer. Both use PathOf, so the table names the files that the list saves. Rows
 * keep the order in which tiles were added. WriteTable saves only the text; the pictures are drawn
 * when the list is written.
 */
#include "kit/tile_catalogue.h"

#include <QSaveFile>

#include <stdexcept>

namespace {

// The order must follow ELayer, because Table pairs keys and rows by index. The assertion checks
// only the number.
constexpr std::array LayerKeys{"GROUND", "MERGES",    "CLIFFS",     "COASTS", "RIVERS",
                               "ROADS",  "LANDSCAPE", "STRUCTURES", "PEAKS"};
static_assert(LayerKeys.size() == static_cast<size_t>(ELayer::Count));

constexpr std::pair<const char*, int> Header[] = {
    {"Version", 2},         {"NumberOfLayers", static_cast<int>(ELayer::Count)},
    {"HexWidth", HexSize},  {"HexHeight", HexSize},
    {"HexStepX", HexSize},  {"HexStepY", HexRowStep},
    {"TileWidth", HexSize}, {"TileHeight", HexSize},
    {"TileOffsetX", 0},     {"TileOffsetY", 0},
    {"UnitWidth", HexSize}, {"UnitHeight", HexSize},
    {"UnitOffsetX", 0},     {"UnitOffsetY", 0},
};

QString PathOf(const QString& name) {
    return "Tiles/" + name + ".png";
}

} // namespace

// Index 0 becomes 01 and 9 becomes 10; from 99 on the number takes three digits.
QString Numbered(QString pattern, int index) {
    return pattern.replace("%1", QString::number(index + 1).rightJustified(2, '0'));
}

void CTileCatalogue::Add(ELayer layer, const QString& name, const Painting& paint, QRect box) {
    // For a box with a margin of 10 the origin moves by (10, 10), so the painting still counts
    // from the hex's corner, and the row states -10, -10. Everything is captured by value, since
    // drawing happens after this call has returned.
    const Painting shifted = [=](CCanvas& canvas) {
        canvas.Painter.translate(-box.topLeft());
        paint(canvas);
    };
    m_Pictures.Add(PathOf(name), [=] { return Painted(name, shifted, box.size()); });
    AddRow(layer, name, box.topLeft());
}

// Nothing else may be added to the shared picture list in between, or the copy would show that
// picture.
void CTileCatalogue::AddCopy(ELayer layer, const QString& name) {
    m_Pictures.AddCopy(PathOf(name));
    AddRow(layer, name, {});
}

void CTileCatalogue::AddRow(ELayer layer, const QString& name, QPoint offset) {
    // A stated offset spares the editor a look into the picture at start-up.
    m_Rows[static_cast<size_t>(layer)] += QString("%1\t\t%2\t%3\n").arg(PathOf(name)).arg(offset.x()).arg(offset.y());
}

void CTileCatalogue::AddVariants(ELayer layer, const QString& pattern, int count, const Painting& paint) {
    for (int index = 0; index < count; ++index)
        Add(layer, Numbered(pattern, index), paint);
}

QString CTileCatalogue::Table() const {
    QString table = "# Made by gamegen: the next build may overwrite it.\n";
    for (const auto& [key, value] : Header)
        table += QString("%1\t%2\n").arg(key).arg(value);
    // A layer without tiles still gets its heading, so that the sections match NumberOfLayers.
    for (size_t layer = 0; layer < m_Rows.size(); ++layer)
        table += QString("\nName\tIDS_TILES_%1\n").arg(LayerKeys[layer]) + m_Rows[layer];
    return table + '\n';
}

void CTileCatalogue::WriteTable(const QString& path) const {
    // QSaveFile replaces the old table only on commit, so a failed write leaves it intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(Table().toLatin1()) < 0 || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}
