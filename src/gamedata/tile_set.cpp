/*
 * Loads a tile set from a text file made of blocks: a header with the geometry and the number of
 * layers, then one block for each layer. The header has to come first, because it sizes the layer
 * list and its hex box serves to centre tiles that state no offset. Pictures are only given their
 * paths here and are decoded when first used. A failure inside a block is remembered while the
 * remaining rows are passed over, and Load logs the result.
 */
#include "gamedata/tile_set.h"

#include "core/data_paths.h"
#include "core/log.h"
#include "core/string_table.h"
#include "core/table_reader.h"
#include "platform/containers.h"
#include "platform/paths.h"

#include <QStringMatcher>

namespace {

constexpr int32_t NewestVersion = 2;
constexpr int DefaultLayerCount = 9;

// Far beyond any real tile set. They keep a damaged file from exhausting memory or overflowing pixel positions.
constexpr int32_t MaxLayerCount = 1000;
constexpr int32_t MaxPixels = 8192;

// The order is that of CTileSet::Overlays: the name at index i gives the picture for overlay i.
constexpr std::array<const char*, CTileSet::OverlayCount> OverlayNames = {
    "grid",          "stronggrid", "fow",      "victoryhex", "selected",      "move",      "movetruck",
    "movehalftrack", "danger",     "attack",   "deploy",     "disembark",     "land",      "derail",
    "paradrop",      "unitglow",   "sm_axis",  "sm_allied",  "sm_victoryhex", "canattack", "canmove",
    "lowfuel1",      "lowfuel2",   "lowammo1", "lowammo2",   "hero1",         "hero2",     "hero3"};

// Ties each header key to the member it sets, so that a single loop in ReadHeaderRow serves them
// all.
constexpr std::pair<const char*, int32_t CTileSet::*> GeometryKeys[] = {
    {"HexWidth", &CTileSet::HexWidth},       {"HexHeight", &CTileSet::HexHeight},
    {"HexStepX", &CTileSet::HexStepX},       {"HexStepY", &CTileSet::HexStepY},
    {"TileWidth", &CTileSet::TileWidth},     {"TileHeight", &CTileSet::TileHeight},
    {"TileOffsetX", &CTileSet::TileOffsetX}, {"TileOffsetY", &CTileSet::TileOffsetY},
    {"UnitWidth", &CTileSet::UnitWidth},     {"UnitHeight", &CTileSet::UnitHeight},
    {"UnitOffsetX", &CTileSet::UnitOffsetX}, {"UnitOffsetY", &CTileSet::UnitOffsetY},
};

class CTileSetReader {
public:
    explicit CTileSetReader(CTileSet& tileSet)
        : m_TileSet(tileSet), m_Graphics(EDataFolder::Graphics), m_Reader(m_Graphics.Find(CTileSet::FileName)) {}

    CStatus Read() {
        if (CStatus status = m_Reader.CheckOpen("tileset"); !status)
            return status;
        // The tile box of version 1 is set after the whole header, since the hex size may stand
        // below the version row and tile keys in such a file must not win.
        ReadBlock([&] { ReadHeaderRow(); });
        if (m_Version == 1)
            UseHexBoxForTiles();
        for (STileSetLayer& layer : m_TileSet.Layers)
            ReadBlock([&] { ReadLayerRow(layer); });
        AddOverlaysAndPlates();
        return m_Status;
    }

private:
    // A block that is missing altogether is empty, but one that begins must be closed by a blank row.
    template <class OnRow>
    void ReadBlock(OnRow onRow) {
        // Tells a missing block from one that was cut off: both end without a blank row, but only
        // the second has called back.
        bool begun = false;
        const bool closed = m_Reader.ReadSection([&] {
            begun = true;
            // After a failure the rows are still consumed, but no longer change the tile set.
            if (m_Status)
                onRow();
        });
        if (begun && !closed)
            Fail("Unexpected end of tileset file.");
    }

    void ReadHeaderRow() {
        const QString key = m_Reader.GetField(0);
        if (key == "Version")
            SetVersion(m_Reader.GetInt(1));
        else if (key == "NumberOfLayers")
            SetLayerCount(m_Reader.GetInt(1));
        for (const auto& [name, value] : GeometryKeys)
            if (key == name)
                m_TileSet.*value = Pixels(1);
    }

    // Only newer versions are refused. A file without a version row counts as the newest.
    void SetVersion(int32_t version) {
        m_Version = version;
        if (version > NewestVersion)
            Fail(Format("Wrong version of the tileset file. Supported version is %d or less.", NewestVersion));
    }

    void SetLayerCount(int32_t count) {
        if (count < 1)
            Fail("NumberOfLayers must be >0.");
        else if (count > MaxLayerCount)
            Fail(Format("NumberOfLayers must be %d or less.", MaxLayerCount));
        else
            m_TileSet.Layers.resize(count);
    }

    void UseHexBoxForTiles() {
        m_TileSet.TileWidth = m_TileSet.HexWidth;
        m_TileSet.TileHeight = m_TileSet.HexHeight;
        m_TileSet.TileOffsetX = m_TileSet.TileOffsetY = 0;
    }

    // A row that starts with "Name" names the layer; any other row adds a tile. Images, Offsets
    // and FilePaths grow together, so one index means the same tile in all three.
    void ReadLayerRow(STileSetLayer& layer) {
        if (m_Reader.GetField(0) == "Name") {
            layer.Name = g_StringTable.Translate(m_Reader.GetField(1));
            return;
        }
        const QString name = WithForwardSlashes(m_Reader.GetField(0));
        const QString path = m_Graphics.Find(name);
        CSpriteImage& image = layer.Images.emplace_back();
        image.LoadOnFirstUse(path);
        // An offset that has to be worked out needs the picture's size, which usually comes from
        // its header without decoding. A file that was not found keeps its entry with an empty
        // path, so that later tiles keep their numbers.
        layer.Offsets.push_back(TileOffset(image));
        // Searches must not depend on the case in which this file system happens to hold the name.
        layer.FilePaths.push_back(path.isEmpty() ? path : path.left(path.size() - name.size()) + name);
    }

    QPoint TileOffset(const CSpriteImage& image) const {
        // Both columns must be filled; a single one is ignored and the tile is centred.
        if (!m_Reader.GetField(2).isEmpty() && !m_Reader.GetField(3).isEmpty())
            return {Pixels(2), Pixels(3)};
        const QSize picture = image.SheetSize();
        return {Centred(m_TileSet.HexWidth, picture.width()), Centred(m_TileSet.HexHeight, picture.height())};
    }

    // A picture's header may claim any size.
    static int32_t Centred(int32_t box, int32_t picture) {
        // A box of 78 and a picture of 100 give (78 - 100) / 2 = -11, so the picture sticks out
        // equally on both sides. The difference is taken in 64 bits because it may not fit in 32.
        return static_cast<int32_t>(std::clamp<int64_t>((int64_t{box} - picture) / 2, -MaxPixels, MaxPixels));
    }

    void AddOverlaysAndPlates() {
        for (int i = 0; i < CTileSet::OverlayCount; ++i)
            m_TileSet.Overlays[i].LoadOnFirstUse(m_Graphics.Find(Format("Overlays/%s.png", OverlayNames[i])));
        // Plate 7 is looked up as "Overlays/StrPlates/07.png".
        for (int i = 0; i < CTileSet::StrengthPlateCount; ++i)
            m_TileSet.StrengthPlates.emplace_back().LoadOnFirstUse(
                m_Graphics.Find(Format("Overlays/StrPlates/%02d.png", i)));
    }

    int32_t Pixels(int column) const { return std::clamp(m_Reader.GetInt(column), -MaxPixels, MaxPixels); }

    void Fail(const QString& reason) {
        // Keeps the first reason; later ones may only follow from it.
        if (m_Status)
            m_Status = CStatus::Failure(reason);
    }

    CTileSet& m_TileSet;
    // Must be declared before the reader, whose construction already uses it to find the file.
    CDataFolders m_Graphics;
    CTableReader m_Reader;
    int32_t m_Version = NewestVersion;
    CStatus m_Status = CStatus::Success();
};

} // namespace

CStatus CTileSet::Load() {
    *this = {};
    return g_Log.Report(CTileSetReader(*this).Read());
}

// Gives the first tile whose path contains the text, matching case, with lower layers searched
// first. The matcher is prepared once for all paths.
std::optional<STileRef> CTileSet::FindTile(const QString& text) const {
    const QStringMatcher matcher(text);
    for (int32_t layer = 0; layer < CountOf(Layers); ++layer) {
        const std::vector<QString>& paths = Layers[layer].FilePaths;
        const auto found = std::ranges::find_if(paths, [&](const QString& path) { return matcher.indexIn(path) >= 0; });
        if (found != paths.end())
            return STileRef{layer, static_cast<int32_t>(found - paths.begin())};
    }
    return std::nullopt;
}

int GetTileSetLayerCount() {
    // The default stands in while no layers are loaded.
    return g_TileSet.Layers.empty() ? DefaultLayerCount : CountOf(g_TileSet.Layers);
}
