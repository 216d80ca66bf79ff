#include "ground/ground.h"
#include "kit/noise.h"
#include "landscape/landscape.h"

namespace {

struct SCover {
    const char* Pattern;
    ELayer Layer;
    void (*Paint)(CCanvas&);
    double Softness;
};

// Lava hides the coast that the generator gives it; shallows lie beneath theirs.
constexpr SCover Covers[] = {
    {"Covers/tile_lava_cover_%1", ELayer::Rivers, PaintLava, 7},
    {"Covers/tile_shallows_cover_%1", ELayer::Merges, PaintShallowWater, 18},
};

// How deep in the hex each variant's rim lies. Those that reach beyond it join their neighbours.
constexpr std::array Rims{-17.0, -17.0, -17.0, 26.0};

void PaintCover(CCanvas& canvas, const SCover& cover, double rim) {
    const CNoise bays(7, 21, canvas.Dice.Seed());
    cover.Paint(canvas);
    canvas.Mask([&](QPointF point) {
        const double depth = std::min(HexDepth(point), RoundedDepth(point) + 6);
        return Ramp(-cover.Softness, cover.Softness, depth - rim + 9 * bays(point));
    });
}

} // namespace

void AddCoverTiles(CTileCatalogue& tiles) {
    for (const SCover& cover : Covers)
        for (int i = 0; i < std::ssize(Rims); ++i)
            tiles.Add(cover.Layer, Numbered(cover.Pattern, i), With(PaintCover, cover, Rims[i]), HexBox(Overhang));
}
