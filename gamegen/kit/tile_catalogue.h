// CTileCatalogue: the tile set in the making. Families add their tiles to it, layer by layer.
#pragma once

#include "kit/canvas.h"
#include "kit/picture_list.h"

#include <array>

// The tile generator expects cliffs in layer 2, peaks in layer 8 and the hive's peaks in layer 7.
enum class ELayer { Ground, Merges, Cliffs, Coasts, Rivers, Roads, Landscape, Structures, Peaks, Count };

// The pattern with 01 for index 0, 02 for index 1 and so on in place of "%1", if it has one.
QString Numbered(QString pattern, int index);

class CTileCatalogue {
public:
    explicit CTileCatalogue(CPictureList& pictures) : m_Pictures(pictures) {}

    // Appends "Tiles/<name>.png" to a layer. Both the box and the painting count from the corner of the hex's box.
    void Add(ELayer layer, const QString& name, const Painting& paint, QRect box = HexBox());

    // Appends the hex-sized tile that was added last once more, under another name.
    void AddCopy(ELayer layer, const QString& name);

    // Appends hex-sized tiles, each painted with dice of its own; "%1" in the pattern becomes 01, 02 and so on.
    void AddVariants(ELayer layer, const QString& pattern, int count, const Painting& paint);

    // Throws when the file cannot be written.
    void WriteTable(const QString& path) const;

private:
    void AddRow(ELayer layer, const QString& name, QPoint offset);
    QString Table() const;

    CPictureList& m_Pictures;
    std::array<QString, static_cast<size_t>(ELayer::Count)> m_Rows;
};
