#include "mapview/canvas/patch_maker.h"

namespace {

// The full-scale pixels behind one reduced pixel.
struct SBlock {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
    int Alpha = 0;
    int MaxAlpha = 0;
    bool OnLaterEdge = false; // shared with a hex that is drawn later

    void Add(QRgb pixel) {
        Red += qRed(pixel);
        Green += qGreen(pixel);
        Blue += qBlue(pixel);
        Alpha += qAlpha(pixel);
        MaxAlpha = std::max(MaxAlpha, qAlpha(pixel));
    }

    QRgb Average(int area) const {
        if (Alpha == 0)
            return 0;
        // The later hex is expected to fill the rest of the block, as opaque as this picture ends.
        const int laterAlpha = OnLaterEdge ? area * MaxAlpha - Alpha : 0;
        const float scale = 255 / static_cast<float>(area * 255 - laterAlpha);
        const auto scaled = [scale](int sum) { return static_cast<int>(static_cast<float>(sum) * scale + 0.49F); };
        return qRgba(scaled(Red), scaled(Green), scaled(Blue), scaled(Alpha));
    }
};

} // namespace

CPatch CPatchMaker::Make(const QImage& picture, const SPatchPlacement& placement, const QImage& owner) const {
    const int divisor = placement.Divisor;
    if (divisor == 1 || picture.isNull())
        return {picture, placement.Offset, owner};

    const QRect full = picture.rect().translated(placement.Phase + placement.Offset);
    const QRect reducedArea(FloorDivide(full.topLeft(), divisor), FloorDivide(full.bottomRight(), divisor));
    QImage reduced(reducedArea.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < reduced.height(); ++y) {
        const QPoint firstPixel = (reducedArea.topLeft() + QPoint(0, y)) * divisor - placement.Phase;
        ReduceRow(picture, placement, firstPixel, reinterpret_cast<QRgb*>(reduced.scanLine(y)), reduced.width());
    }
    return {reduced, reducedArea.topLeft()};
}

// `firstPixel` is the corner of the row's first block, counted from the corner of the hex box.
void CPatchMaker::ReduceRow(const QImage& picture, const SPatchPlacement& placement, QPoint firstPixel, QRgb* out,
                            int width) const {
    const int divisor = placement.Divisor;
    std::vector<SBlock> blocks(width);
    std::vector<QRgb> line(static_cast<size_t>(width) * divisor);
    const auto inRow = [&](int x) { return std::clamp<ptrdiff_t>(x - firstPixel.x(), 0, std::ssize(line)); };

    for (int y = firstPixel.y(); y < firstPixel.y() + divisor; ++y) {
        std::ranges::fill(line, 0);
        if (const int row = y - placement.Offset.y(); row >= 0 && row < picture.height())
            std::copy_n(reinterpret_cast<const QRgb*>(picture.constScanLine(row)), picture.width(),
                        line.begin() + inRow(placement.Offset.x()));
        for (int block = 0; block < width; ++block)
            for (int x = block * divisor; x < (block + 1) * divisor; ++x)
                blocks[block].Add(line[x]);

        if (placement.Edges == EEdges::Joined)
            for (const SStretch edge : LaterEdgesInRow(y))
                for (ptrdiff_t x = inRow(edge.First); x < inRow(edge.End); ++x)
                    blocks[x / divisor].OnLaterEdge = true;
    }
    std::ranges::transform(blocks, out, [divisor](const SBlock& block) { return block.Average(divisor * divisor); });
}

// The pixels of a row of the hex box that lie along the hexagon's south-west side, and along its east or south-east
// side. They reach a little to both sides, since every artist rounds a slanted edge differently.
std::array<CPatchMaker::SStretch, 2> CPatchMaker::LaterEdgesInRow(int y) const {
    const int tipHeight = std::max(m_Layout.Height - m_Layout.StepY, 1);
    if (y < tipHeight || y > m_Layout.Height)
        return {};
    const auto inset = [&](int row) {
        return std::clamp(row - m_Layout.StepY, 0, tipHeight) * m_Layout.Width / 2 / tipHeight;
    };
    const SStretch southWest{inset(y - 1) - 1, inset(y + 2) + 1};
    const SStretch east{m_Layout.Width - southWest.End, m_Layout.Width - southWest.First};
    return {y < m_Layout.StepY ? SStretch() : southWest, east};
}
