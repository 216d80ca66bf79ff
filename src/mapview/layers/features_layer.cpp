/*
 * Edits and draws features that run from hex to hex. Each hex holds, for each feature type, a mask
 * of the sides that the feature crosses, and a link is stored twice, once in each of the two hexes
 * that share the side. Apply therefore works on pairs: it remembers the hex it was given and links
 * the next one to it. Drawing turns a mask into lines from the hex's centre to its sides, so two
 * neighbours each contribute half of a link.
 */
#include "mapview/layers/features_layer.h"

#include "gamedata/terrain_table.h"
#include "mapview/layers/palette_drawing.h"
#include "platform/containers.h"

namespace {

constexpr QSize FrameSize(128, 112);

struct SFeatureStyle {
    const char* Name;
    int Width;
    QRgb Colour;
};

// The row number is the feature type, which is also the palette item and the index into a hex's
// Features, so the rows cannot be reordered on their own.
constexpr std::array<SFeatureStyle, Feature::Count> g_FeatureStyles = {{
    {"Major river", 20, qRgb(65, 119, 166)},
    {"Minor river", 12, qRgb(76, 142, 197)},
    {"Major toxic river", 20, qRgb(105, 125, 24)},
    {"Minor toxic river", 12, qRgb(124, 148, 29)},
    {"Major lava river", 20, qRgb(180, 79, 79)},
    {"Minor lava river", 12, qRgb(213, 92, 92)},
    {"Major thermal river", 20, qRgb(166, 106, 1)},
    {"Minor thermal river", 12, qRgb(191, 122, 1)},
    {"Highway", 20, qRgb(128, 128, 128)},
    {"Road", 12, qRgb(128, 128, 128)},
    {"Dirt road/Trail", 4, qRgb(128, 128, 128)},
    {"Monorail", 8, qRgb(0, 0, 0)},
}};

// Those that the game has and that we can draw.
int TypeCount() {
    return std::min(CountOf(g_TerrainFeatures), Feature::Count);
}

void PaintFeature(QPainter& painter, QSize box, const SFeatureStyle& style, int32_t sides) {
    const int w = box.width();
    const int h = box.height();
    const QPoint centre(w / 2, h / 2);
    // In the order of g_HexDirections, since the loop below pairs the two by index. In a box of
    // 128 by 112 the first point is (96, 14), the middle of the upper right side, and the second
    // is (128, 56).
    const std::array<QPoint, 6> midpoints = {
        {{3 * w / 4, h / 8}, {w, h / 2}, {3 * w / 4, 7 * h / 8}, {w / 4, 7 * h / 8}, {0, h / 2}, {w / 4, h / 8}}};

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(style.Colour), style.Width, Qt::SolidLine, Qt::RoundCap));
    // With a round cap a point becomes a disc as wide as the line, which fills the notches where
    // lines meet at an angle. The lines themselves have flat caps, or they would stick out of the
    // hex by half their width.
    painter.drawPoint(centre);
    painter.setPen(QPen(QColor(style.Colour), style.Width, Qt::SolidLine, Qt::FlatCap));
    for (size_t i = 0; i < midpoints.size(); ++i) {
        // Slanted lines overlap a little, or the soft ends of two halves would leave a hairline between them.
        QLineF line(centre, midpoints[i]);
        line.setLength(line.length() + (line.dy() != 0 ? 1 : 0));
        if (sides & g_HexDirections[i])
            painter.drawLine(line);
    }
}

} // namespace

std::vector<SPalettePicture> CTerrainFeaturesEditLayer::PalettePictures() {
    return {{&m_Image, PictureFile, FrameSize, "terrain_features.png"}};
}

int CTerrainFeaturesEditLayer::GetItemCount() const {
    // An item must have both a frame in the picture and a row in the style table, since DrawItem
    // uses its number for both without checking.
    return std::min(m_Image.FrameCount(), TypeCount());
}

void CTerrainFeaturesEditLayer::DrawItem(QPainter& painter, const QRect& cell, int item) const {
    DrawPaletteSprite(painter, m_Image, item, cell.topLeft());
    DrawCaption(painter, cell.adjusted(0, FrameSize.height(), 0, 0), g_FeatureStyles[item].Name);
}

EEditResult CTerrainFeaturesEditLayer::Apply(SHexCoord hex) {
    // Remembered even when nothing gets linked, so that a first click, or one far from the last,
    // starts a new line. Clicking A and then its neighbour B sets the side towards B in A and the
    // opposite side in B.
    const SHexCoord last = std::exchange(m_LastHex, hex);
    const EHexDirection direction = g_Scenario.Contains(last) ? GetDirectionTo(last, hex) : NoDirection;
    const int type = SelectedItem();
    if (direction == NoDirection || type < 0)
        return EEditResult::Unchanged;
    g_Scenario.GetHex(last).Features[type] |= direction;
    g_Scenario.GetHex(hex).Features[type] |= Opposite(direction);
    return EEditResult::HexChanged;
}

EEditResult CTerrainFeaturesEditLayer::Erase(SHexCoord hex) {
    const int type = SelectedItem();
    if (type < 0)
        return EEditResult::Unchanged;
    // The neighbours' halves go too, or they would keep lines that end at the border of the
    // emptied hex. At the map's edge there is no neighbour to clear.
    for (const EHexDirection direction : g_HexDirections)
        if (const SHexCoord neighbour = GetNeighbourHex(g_Scenario, hex, direction); neighbour != NoHex)
            g_Scenario.GetHex(neighbour).Features[type] &= ~Opposite(direction);
    g_Scenario.GetHex(hex).Features[type] = NoDirection;
    return EEditResult::HexChanged;
}

void CTerrainFeaturesEditLayer::Notify(ELayerNotice notice) {
    // An old position may also exist on the new map, and the next click beside it would then draw
    // a link that nobody started.
    if (MapWasRebuilt(notice))
        m_LastHex = NoHex;
}

void CTerrainFeaturesEditLayer::DrawHex(CMapCanvas& canvas, QPoint box, SHexCoord hex) {
    const SScnHex& content = g_Scenario.GetHex(hex);
    const QSize size = canvas.Layout().BoxSize();
    for (int type = 0, count = TypeCount(); type < count; ++type) {
        const int32_t sides = content.Features[type];
        if (sides == NoDirection)
            continue;
        const SFeatureStyle& style = g_FeatureStyles[type];
        // Widened by the line's width on each side, as thick strokes and the overlap of slanted
        // lines reach past the box: a width of 20 turns 128 by 112 into 168 by 152.
        const QRect bounds = QRect({0, 0}, size).adjusted(-style.Width, -style.Width, style.Width, style.Width);
        // What PaintFeature draws depends only on the style, the sides and the box size. Anything
        // else that it comes to depend on must also go into the stamp's key. The edges are joined
        // because the lines go on in the next hex.
        canvas.DrawStamp({{&style, type, DirectionMaskToIndex(sides)}, bounds, EEdges::Joined}, box,
                         [&](QPainter& painter) { PaintFeature(painter, size, style, sides); });
    }
}
