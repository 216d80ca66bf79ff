// CMapCanvas: the picture of a part of the map at one zoom.
//
// Callers draw in pixels at 100 %, counted from the map's corner, and never see the zoom. The result matches the
// full-scale picture reduced, but each sprite and stamp is reduced only once and kept.
#pragma once

#include "mapview/canvas/patch_maker.h"

#include <unordered_map>

class CSpriteImage;
class QPainter;

// What tells a drawing from every other: equal keys must mean equal drawings.
struct SStampKey {
    const void* Artist = nullptr; // any address that is the caller's own
    qint64 First = 0;
    qint64 Second = 0;
    QString Text;

    bool operator==(const SStampKey&) const = default;
};

// Something that a hex shows and that is drawn with a painter: lines or text.
struct SStamp {
    SStampKey Key;
    QRect Bounds; // counted from the corner of the hex box
    EEdges Edges = EEdges::Separate;
};

class CMapCanvas {
public:
    // Starts a black picture of an area, which is given in reduced pixels.
    void Begin(const SHexLayout& layout, const QRect& area, int divisor);

    // Lays what is still to be laid first.
    const QImage& Picture();
    const SHexLayout& Layout() const { return m_Layout; }

    // What the picture shows, at full scale.
    QRect FullScaleArea() const { return {m_Area.topLeft() * m_Divisor, m_Area.size() * m_Divisor}; }

    // `box` is the corner of a hex's box; the offset counts from there.
    void DrawSprite(const CSpriteImage& sprite, int frame, QPoint box, QPoint offset = {});

    // Calls `draw(painter)`, with the box's corner as origin, only if the stamp has not been drawn before.
    template <class Draw>
    void DrawStamp(const SStamp& stamp, QPoint box, const Draw& draw) {
        DrawPatch(stamp.Key, box, stamp.Bounds.topLeft(), stamp.Edges, [&] { return RenderStamp(stamp.Bounds, draw); });
    }

    // Replaces what lies in the rectangle by the whole picture, stretched.
    void DrawStretched(const CSpriteImage& picture, const QRect& rectangle);

    // The colour is opaque.
    void Fill(const QRect& rectangle, QRgb colour);

private:
    struct SPatchKey {
        SStampKey Source;
        SPatchPlacement Placement;

        bool operator==(const SPatchKey&) const = default;
    };
    struct SPatchKeyHash {
        size_t operator()(const SPatchKey& key) const;
    };

    struct SRecentPatch {
        SPatchKey Key;
        const CPatch* Patch;
    };

    struct SPendingPatch {
        const CPatch* Patch;
        QPoint At;
    };

    // A patch that is drawn before it is made: the picture, and the sheet that holds its pixels.
    struct SWaitingPatch {
        CPatch* Patch;
        QImage Picture;
        QImage Owner;
        SPatchPlacement Placement;
    };

    // `render` gives the picture to make the patch of. With an `owner`, which keeps its pixels, the patch is made
    // later, together with others. A picture without one is its own, and is made into a patch at once, so that its
    // memory serves the next.
    template <class Render>
    void DrawPatch(const SStampKey& source, QPoint box, QPoint offset, EEdges edges, const Render& render,
                   const QImage& owner = {}) {
        const QPoint anchor = FloorDivide(box, m_Divisor);
        SPatchKey key{source, {m_Divisor, box - anchor * m_Divisor, offset, edges}};
        const CPatch* patch = RecentPatch(key);
        if (!patch) {
            const auto found = m_Patches.find(key);
            patch = found != m_Patches.end() ? &found->second : &AddPatch(key, render(), owner);
            KeepRecent(std::move(key), *patch);
        }
        m_Pending.push_back({patch, anchor - m_Area.topLeft()});
    }

    // Patches are made and laid when the picture is asked for, or before anything else is drawn. New ones are made
    // together on all cores. They are laid band by band, each band on whichever core is free, and in each band in the
    // order in which they were drawn. So the pixels are those of laying them one after another.
    void LayPending();
    void MakeWaiting();

    // A picture that is painted again draws what it drew before, in the same order. The patches are then found
    // without a search.
    const CPatch* RecentPatch(const SPatchKey& key) {
        if (m_NextRecent < m_Recent.size() && m_Recent[m_NextRecent].Key == key)
            return m_Recent[m_NextRecent++].Patch;
        return nullptr;
    }
    void KeepRecent(SPatchKey key, const CPatch& patch);

    static QImage RenderStamp(const QRect& bounds, const std::function<void(QPainter&)>& draw);
    const CPatch& AddPatch(const SPatchKey& key, QImage picture, const QImage& owner);
    void ForgetPatches();

    // The reduced pixels of the picture that a full-scale rectangle touches.
    QRect Touched(const QRect& rectangle) const;
    QRgb& PixelAt(int x, int y);

    SHexLayout m_Layout;
    QRect m_Area;
    int m_Divisor = 1;
    std::vector<QRgb> m_Pixels; // kept from one picture to the next
    QImage m_Picture;
    std::unordered_map<SPatchKey, CPatch, SPatchKeyHash> m_Patches; // whose addresses stay
    std::vector<SRecentPatch> m_Recent;                             // as the last picture drew them
    std::vector<SPendingPatch> m_Pending;
    std::vector<SWaitingPatch> m_Waiting; // drawn, but not yet made
    size_t m_NextRecent = 0;
    size_t m_PatchBytes = 0;
};
