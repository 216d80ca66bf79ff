/*
 * Turns tables of side combinations into named tiles for a family of lines in two sizes. AddBlocks
 * numbers the shapes of a variant table, while AddOtherShapes and AddJunctions add further
 * combinations through AddComposite, whose names spell out the sides. The painter receives just a
 * list of exits, with the major ones first.
 */
#include "lines/line_tiles.h"

std::vector<int32_t> ShapesOf(std::span<const SLineVariant> variants) {
    std::vector<int32_t> shapes;
    // Several rows may share a variant; the first gives its shape. Variants must first appear in
    // the order 0, 1, 2, as a row that jumps ahead is skipped. Rows numbered 0, 0, 1 yield two
    // shapes.
    for (const SLineVariant& row : variants)
        if (row.Variant == std::ssize(shapes))
            shapes.push_back(row.Sides);
    return shapes;
}

Exits SLineFamily::ExitsOf(int32_t majorSides, int32_t minorSides) const {
    Exits exits = ExitsThrough(majorSides, MajorHalfWidth);
    std::ranges::copy(ExitsThrough(minorSides, MinorHalfWidth), std::back_inserter(exits));
    return exits;
}

QString SLineFamily::NameOf(int32_t majorSides, int32_t minorSides) const {
    QStringList parts;
    for (const auto& [type, sides] : {std::pair(MajorType, majorSides), std::pair(MajorType + 1, minorSides)})
        if (sides != NoDirection)
            parts << FeatureWords[type] << QString::number(sides);
    return Prefix + parts.join('_');
}

void SLineFamily::AddBlocks(CTileCatalogue& tiles, const QString& majorPattern, const QString& minorPattern,
                            std::span<const SLineVariant> variants) const {
    for (const auto& [pattern, width] : {std::pair(majorPattern, MajorHalfWidth), {minorPattern, MinorHalfWidth}})
        for (int index = 0; const int32_t sides : ShapesOf(variants))
            tiles.Add(Layer, Numbered(pattern, index++), With(Paint, ExitsThrough(sides, width)));
}

void SLineFamily::AddComposite(CTileCatalogue& tiles, int32_t majorSides, int32_t minorSides) const {
    tiles.Add(Layer, NameOf(majorSides, minorSides), With(Paint, ExitsOf(majorSides, minorSides)));
}

void SLineFamily::AddOtherShapes(CTileCatalogue& tiles, int mostSides, std::span<const SLineVariant> covered) const {
    for (const int32_t sides : MasksOf(2, mostSides)) {
        if (VariantFor(covered, sides))
            continue;
        AddComposite(tiles, sides, NoDirection);
        AddComposite(tiles, NoDirection, sides);
    }
}

void SLineFamily::AddJunctions(CTileCatalogue& tiles, int mostBranches,
                               std::span<const SLineVariant> majorShapes) const {
    // A major line with one side gets a single minor one to continue it. Pairs that share a side
    // are left out, as are major shapes missing from `majorShapes`.
    for (const int32_t major : MasksOf(1, 2))
        for (const int32_t minor : MasksOf(1, SidesIn(major).size() == 1 ? 1 : mostBranches))
            if ((major & minor) == 0 && VariantFor(majorShapes, major))
                AddComposite(tiles, major, minor);
}
