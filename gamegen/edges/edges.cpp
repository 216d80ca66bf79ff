/*
 * Paints the tiles that let one ground run into a neighbouring hex and adds them to the catalogue.
 * For every set of bordering sides, AddBlock makes a painting that builds a CBorder and asks a
 * shader for the colour of each point. Merge, Coast and Dock are these shaders, and they choose by
 * the point's distance from the border. Their early exits for points far from the line have to
 * agree with the ranges of the ramps below them, or a visible step appears.
 */
#include "edges/edges.h"

#include "edges/border.h"
#include "ground/ground.h"
#include "mapview/tilegen/variants.h"

namespace {

// Where ash meets grass, each hex gets the other's merge. The ash lies in the higher layer, and reaches this far back
// into its own hexes to bury the grass there.
constexpr int AshMargin = 68;

constexpr QColor Foam{244, 248, 240};
constexpr QColor Shoal{196, 222, 190};

using EdgeShader = std::function<QColor(const CBorder&, QPointF)>;

// The ground thins out into tufts and specks, over a faint stain of itself.
QColor Merge(const Shader& ground, const CBorder& border, QPointF point) {
    const double beyond = border.Beyond(point);
    if (beyond > 44)
        return Clear;
    // Here the ground is solid in any case: a fray of 1 still gives -24 + 17 = -7, beyond the -3
    // at which the ramp is full.
    if (beyond < -24)
        return ground(point);
    // The fray dies out towards the shared side. On the side itself the line lies at -12 or less,
    // so without fray the ground is solid there and meets the neighbour's tile without gaps.
    const double fray = border.Fray(point) * Ramp(0, 10, border.FromNeighbours(point));
    const double solid = Ramp(3, -3, beyond + 17 * fray);
    const double stain = 0.34 * Ramp(14, 8, beyond + 26 * fray) + 0.26 * Ramp(44, -4, beyond);
    // The stain fills only what the solid part leaves open: 0.5 solid with a stain of 0.4 gives
    // 0.7.
    return Faded(ground(point), solid + (1 - solid) * stain);
}

// Translucent, so that it suits every liquid.
QColor Surf(double offshore, double drift, double fray) {
    const double shoal = 0.36 * Ramp(64, -6, offshore) + 0.1 * Ramp(26, 20, offshore + 8 * drift);
    // A thin line of foam, broken up where the fray is low. With no drift it is centred 14 pixels
    // offshore and gone 2.2 pixels to either side.
    const double breaker = Ramp(2.2, 0.4, std::abs(offshore - 14 - 6 * drift)) * Ramp(-0.3, 0.4, fray);
    const double wash = Ramp(5 + 4 * drift, 2 + 3 * drift, offshore);
    return Over(Faded(Shoal, shoal), Faded(Foam, 0.5 * breaker + 0.6 * wash));
}

QColor Coast(const Shader& ground, const QColor& beach, const CBorder& border, QPointF point) {
    const double beyond = border.Beyond(point);
    // At 72 the offshore distance is 72 - 7 = 65, just past the 64 at which the shoal has faded
    // out.
    if (beyond > 72)
        return Clear;
    if (beyond < -24)
        return ground(point);
    // Fray is left out from 34 on. Even with a drift of 1 the breaker ends at 14 + 6 + 2.2 = 22.2
    // offshore, short of the 27 reached here, so nothing there depends on it.
    const double drift = border.Drift(point), fray = beyond < 34 ? border.Fray(point) : 0;
    const double offshore = beyond - 7 + 1.5 * fray;
    // Along the other sides may lie the land of another coast, on which surf would be a pale patch.
    const QColor surf = Faded(Surf(offshore, drift, fray), Ramp(0, 56, border.FromOthers(point)));
    if (offshore > 1)
        return surf;
    const QColor sand = Mix(beach, Lit(beach, -0.24), Ramp(-8, 0, offshore));
    const double inland = Ramp(-5, -11, beyond + 7 * fray + 5 * drift);
    // Within five pixels of the shared side the plain ground takes over from the beach, so that no
    // strip of sand separates it from the neighbour's tile.
    const QColor land = Mix(sand, ground(point), std::max(inland, Ramp(5, 0, border.FromNeighbours(point))));
    return Over(surf, Faded(land, Cover(offshore)));
}

// Measures from the neighbour's straight side rather than from the wandering line, so the quay is
// an even 24 pixels wide. Going outwards it is concrete, then stripes from 17 and a steel rim from
// 22.5, with a shadow that ends at 46.
QColor Dock(const CBorder& border, QPointF point) {
    constexpr double width = 24;
    const double out = border.FromNeighbours(point);
    if (out > width + 22)
        return Clear;
    // Points within 52 pixels of the centre's height count as lying on an upright side, where the
    // stripes follow y; elsewhere they follow x. They change every 16 pixels: 40 is gold, 50 is
    // soot.
    const bool upright = std::abs(point.y() - HexCentre.y()) < 52;
    const bool stripe = static_cast<int>(upright ? point.y() : point.x()) % 32 < 16;
    QColor quay = Lit(Colour::Concrete, -0.2 + 0.05 * border.Fray(point) - 0.3 * Ramp(3, 0, out));
    quay = Mix(quay, stripe ? Lit(Colour::Gold, -0.15) : Colour::Soot, Cover(width - 7 - out));
    quay = Mix(quay, Ink(Colour::Steel), Cover(width - 1.5 - out));
    // The quay's outline moved down by 9 pixels; what shows below the quay is its front wall.
    const double wall = Cover(border.FromNeighbours(point - QPointF(0, 9)) - width);
    const QColor shadow = Faded(Colour::Shadow, 0.4 * Ramp(width + 22, width, out));
    return Over(Over(shadow, Faded(Lit(Colour::Steel, -0.45), wall)), Faded(quay, Cover(out - width)));
}

void PaintEdge(CCanvas& canvas, int32_t sides, const EdgeShader& shader) {
    const CBorder border(sides, canvas.Dice.Seed());
    ShadeHex(canvas, [&](QPointF point) { return shader(border, point); });
}

void PaintBurial(CCanvas& canvas, int32_t sides, const Shader& ground) {
    // Only the plain distance to the neighbours is used here, which has no noise in it, so any
    // variant would do.
    const CBorder border(sides, 0);
    canvas.Shade([&](QPointF point) {
        // HexDepth is negative outside the hex. The cover starts 68 pixels out and is full from 56
        // pixels out inwards, which is why this shades the whole canvas and not just the hex.
        const double cover = Ramp(-AshMargin, 12 - AshMargin, HexDepth(point));
        return cover > 0 && border.FromNeighbours(point) < 2 ? Faded(ground(point), cover) : Clear;
    });
}

std::vector<int32_t> SidesByVariant() {
    std::vector<int32_t> masks = MasksOf(1, 6);
    // Sorted by variant number, so the tiles of a block are added in the order of the numbers in
    // their names.
    std::ranges::sort(masks, {}, EdgeVariant);
    return masks;
}

void AddBlock(CTileCatalogue& tiles, ELayer layer, const QString& stem, const EdgeShader& shader,
              const Shader& burial = {}) {
    for (const int32_t sides : SidesByVariant()) {
        const QString name = Numbered("Edges/" + stem + "_%1", EdgeVariant(sides));
        // Captures copies, so the painting does not depend on the loop's variables or on the
        // arguments of AddBlock.
        const Painting paint = [=](CCanvas& canvas) {
            // An empty function counts as false, so blocks without a burial skip this. The burial
            // goes first, as the edge is drawn over it.
            if (burial)
                PaintBurial(canvas, sides, burial);
            canvas.Painter.drawImage(0, 0, Painted(name, With(PaintEdge, sides, shader)));
        };
        // A burial paints outside the hex, so its box has to be wider by the same margin.
        tiles.Add(layer, name, paint, HexBox(burial ? AshMargin : 0));
    }
}

} // namespace

// The blocks are spread over three layers, so that a hex keeps its edge with each ground that it borders.
void AddEdgeTiles(CTileCatalogue& tiles) {
    const Shader sand = TextureOf(PaintWasteland), ash = TextureOf(PaintAsh), grass = TextureOf(PaintGrass);
    const QColor beach = Lit(Colour::Sand, 0.36);
    // bind_front fixes the grounds and colours, which leaves the border and the point that an
    // EdgeShader takes.
    AddBlock(tiles, ELayer::Merges, "tile_jungle_merge", std::bind_front(Merge, grass));
    AddBlock(tiles, ELayer::Merges, "tile_coast_desert", std::bind_front(Coast, sand, beach));
    AddBlock(tiles, ELayer::Cliffs, "tile_coast_grass", std::bind_front(Coast, grass, beach));
    AddBlock(tiles, ELayer::Cliffs, "tile_hive_dock", Dock);
    AddBlock(tiles, ELayer::Coasts, "tile_ashwaste_merge", std::bind_front(Merge, ash), ash);
    AddBlock(tiles, ELayer::Coasts, "tile_coast_ashwaste", std::bind_front(Coast, ash, Lit(Colour::Ash, 0.2)));
}
