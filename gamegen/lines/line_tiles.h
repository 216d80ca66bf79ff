// Lists tiles of things that run from hex to hex in the order and under the names that the tile generator expects.
#pragma once

#include "kit/tile_catalogue.h"
#include "lines/network.h"
#include "mapview/tilegen/variants.h"

// The sides that each variant of a block joins.
std::vector<int32_t> ShapesOf(std::span<const SLineVariant> variants);

// One kind of line in its two sizes: a major and a minor river, or a highway and a road.
struct SLineFamily {
    ELayer Layer;
    QString Prefix; // of the composite tiles' names
    int MajorType;  // the minor feature type follows it
    double MajorHalfWidth;
    double MinorHalfWidth;
    std::function<void(CCanvas&, const Exits&)> Paint;

    Exits ExitsOf(int32_t majorSides, int32_t minorSides) const;
    QString NameOf(int32_t majorSides, int32_t minorSides) const;

    // "%1" in the patterns becomes the variant's number.
    void AddBlocks(CTileCatalogue& tiles, const QString& majorPattern, const QString& minorPattern,
                   std::span<const SLineVariant> variants) const;
    // Each size on its own, in the shapes of up to `mostSides` sides that `covered` lacks.
    void AddOtherShapes(CTileCatalogue& tiles, int mostSides, std::span<const SLineVariant> covered) const;
    // The major line going on as the minor one, or joined by it from up to `mostBranches` sides.
    void AddJunctions(CTileCatalogue& tiles, int mostBranches, std::span<const SLineVariant> majorShapes) const;
    void AddComposite(CTileCatalogue& tiles, int32_t majorSides, int32_t minorSides) const;
};
