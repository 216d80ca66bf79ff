// CMapView: shows the map, and turns the mouse's work on it into edits of the current layer.
#pragma once

#include "gamedata/sprite_image.h"
#include "mapview/edit_layer.h"
#include "mapview/scroll_pane.h"

class CMapView final : public CScrollPane {
    Q_OBJECT

public:
    static constexpr int MaxZoom = 4;

    // Starts the document afresh as a small empty map.
    explicit CMapView(QWidget* parent = nullptr);

    // For a new map size or zoom. Scrolls back to the top-left corner.
    void UpdateScrollBars();

    // Asks for the whole view to be painted again.
    void Invalidate() { viewport()->update(); }

    // The hex under a point of the viewport, if there is one.
    std::optional<SHexCoord> PixelToHex(QPoint point) const;

    // A hex's box in the viewport.
    QRectF HexToPixel(SHexCoord hex) const;

    // The part of the viewport that is painted again after an edit of the hex.
    QRect NeighbourhoodOf(SHexCoord hex) const;

    // The document as a file.
    bool Modified = false;
    QString FileName; // empty until the document is saved

    // Whoever changes one of these calls Invalidate, and UpdateScrollBars too for the zoom.
    int Zoom = 1; // the divisor, from 1 to MaxZoom
    bool ShowHexBorders = true;
    bool ShowMapBoundaries = true;
    bool LimitPadImage = false; // to the part of the map that the game shows
    CSpriteImage PadImage;      // a picture to trace, under the map
    QString PadImageFile;

signals:
    // The texts of the status bar's three parts, for the hex under the pointer.
    void StatusChanged(const QString& position, const QString& lineOfSight, const QString& unit);

private:
    void resizeEvent(QResizeEvent*) override { UpdateScrollBars(); }
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    QPoint ScrollPosition() const;
    QSize ScrollRanges() const;
    void DrawMap();
    void ShowEdit(SHexCoord hex, EEditResult result);

    CMapCanvas m_Canvas;
};
