// CEditLayer: one aspect of the map that the designer paints. It offers a palette, writes the selected item into
// hexes, and draws its share of each hex.
#pragma once

#include "gamedata/sprite_image.h"
#include "mapview/canvas/map_canvas.h"
#include "scenario/flood_fill.h"

class CEditLayerList;
class QWidget;

enum class ELayerKind {
    Tile = 0,
    Terrain = 1,
    TerrainFeatures = 2,
    Strings = 3,
    Flags = 4,
    SpecialHexes = 5,
    Units = 6,
    Zones = 7,
    Elevation = 8,
};

enum class EEditResult { Unchanged = 0, HexChanged = 1, MapChanged = 2 };

enum class ELayerNotice {
    DocumentReplaced = 0,
    ItemSelected = 1,
    Activated = 2,
    Deactivated = 3,
    MapResized = 4,
    UnitsRemoved = 5,
    UnitTypesChanged = 6,
};

// Whether hex positions from before the notice have lost their meaning.
constexpr bool MapWasRebuilt(ELayerNotice notice) {
    return notice == ELayerNotice::DocumentReplaced || notice == ELayerNotice::MapResized;
}

struct SPalettePicture {
    CSpriteImage* Sprite;
    QString FileName; // in the Graphics folder
    QSize FrameSize;
    const char* Group; // what the log calls it if it fails
};

// One picture for each sprite, whose file is `fileName(index)`.
template <class FileName>
std::vector<SPalettePicture> PicturesOf(CSpriteImageArray& sprites, FileName fileName, QSize frameSize,
                                        const char* group) {
    std::vector<SPalettePicture> pictures;
    pictures.reserve(sprites.size());
    for (size_t i = 0; i < sprites.size(); ++i)
        pictures.push_back({&sprites[i], fileName(static_cast<int>(i)), frameSize, group});
    return pictures;
}

class CEditLayer {
public:
    virtual ~CEditLayer() = default;
    Q_DISABLE_COPY_MOVE(CEditLayer)

    ELayerKind GetKind() const { return m_Kind; }
    QString GetName() const { return m_Name; }
    bool IsShown() const { return m_Shown; }
    void SetShown(bool shown) { m_Shown = shown; }

    // What the layer cannot do without, for its list to load.
    virtual std::vector<SPalettePicture> PalettePictures() { return {}; }

    virtual int GetItemCount() const = 0;
    virtual QSize GetItemSize() const;

    // The painter's pen has the colour for text in that cell.
    virtual void DrawItem(QPainter& painter, const QRect& cell, int item) const = 0;

    // For the left button, the right button, and the left one with Shift. The hex lies on the map.
    virtual EEditResult Apply(SHexCoord hex) = 0;
    virtual EEditResult Erase(SHexCoord hex) = 0;
    virtual EEditResult ApplySecondary(SHexCoord) { return EEditResult::Unchanged; }

    // Draws the range's hexes, unless the layer is hidden.
    void Draw(CMapCanvas& canvas, const SHexRange& range);

    // The pictures that drawing the range would decode, so that those of all layers can be decoded together.
    virtual void ListPictures(const SHexRange&, std::vector<const CSpriteImage*>&) const {}

    virtual void Notify(ELayerNotice) {}
    virtual bool HasOptions() const { return false; }
    virtual void ShowOptions() {}
    virtual void OnItemContextMenu(QWidget* /*sideBar*/, QPoint /*screenPoint*/) {}

protected:
    CEditLayer(CEditLayerList& list, ELayerKind kind, QString name)
        : m_List(list), m_Kind(kind), m_Name(std::move(name)) {}

    // Comes before the hexes of each range. False if there is nothing to draw.
    virtual bool BeginDrawing(const SHexRange&) { return true; }

    // `box` is the top-left corner of the hex's box.
    virtual void DrawHex(CMapCanvas& canvas, QPoint box, SHexCoord hex) = 0;

    CEditLayerList& List() const { return m_List; }

    // -1 while the palette is empty.
    int SelectedItem() const;

    template <class Value>
    static EEditResult Assign(Value& field, std::type_identity_t<Value> value) {
        return std::exchange(field, value) == value ? EEditResult::Unchanged : EEditResult::HexChanged;
    }

    static EEditResult AssignBits(uint32_t& mask, uint32_t bits, bool set) {
        return Assign(mask, set ? mask | bits : mask & ~bits);
    }

    // Applies `edit(hex)` to all the connected hexes that have the same value in a field as the start.
    template <class Edit>
    static EEditResult EditRegion(SHexCoord start, int32_t SScnHex::*field, Edit edit) {
        const auto belongs = [field, value = g_Scenario.GetHex(start).*field](const SScnHex& hex) {
            return hex.*field == value;
        };
        const auto paint = [&](SScnHex& hex) { return edit(hex) != EEditResult::Unchanged; };
        return FloodFill(g_Scenario, start, belongs, paint) ? EEditResult::MapChanged : EEditResult::Unchanged;
    }

private:
    CEditLayerList& m_List;
    ELayerKind m_Kind;
    QString m_Name;
    bool m_Shown = true;
};
