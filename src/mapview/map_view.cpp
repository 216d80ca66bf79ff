/*
 * Shows the scenario through the edit layers and passes mouse events to the current one. Scroll
 * positions and the viewport are in pixels of the map divided by Zoom, while the layout works at
 * full scale, so each conversion applies both the scroll position and the zoom. Painting first
 * fills the canvas with the part of the map in view and then puts that picture on the widget. An
 * edit's result comes back through ShowEdit, which asks for the repaint.
 */
#include "mapview/map_view.h"

#include "gamedata/tile_set.h"
#include "mapview/edit_layer_list.h"
#include "mapview/hex_status.h"
#include "mapview/map_guides.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

constexpr int32_t FirstMapSide = 10;

SHexLayout Layout() {
    return SHexLayout::Of(g_TileSet);
}

} // namespace

CMapView::CMapView(QWidget* parent) : CScrollPane(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Without tracking, moves would arrive only while a button is held, and the status texts would
    // stand still.
    viewport()->setMouseTracking(true);
    connect(&g_EditLayers, &CEditLayerList::MapChanged, this, &CMapView::Invalidate);
    connect(&g_EditLayers, &CEditLayerList::DocumentChanged, this, [this] { Modified = true; });
    g_Scenario.New(FirstMapSide, FirstMapSide);
}

void CMapView::UpdateScrollBars() {
    const QSize ranges = ScrollRanges();
    ResetScrollBar(*horizontalScrollBar(), ranges.width(), viewport()->width(), Layout().Width);
    ResetScrollBar(*verticalScrollBar(), ranges.height(), viewport()->height(), Layout().Height);
}

std::optional<SHexCoord> CMapView::PixelToHex(QPoint point) const {
    const SHexCoord hex = Layout().HexAt(point + ScrollPosition(), Zoom);
    // During a drag the events go on outside the viewport; the first test keeps them from editing
    // hexes that are out of view.
    return viewport()->rect().contains(point) && g_Scenario.Contains(hex) ? std::optional(hex) : std::nullopt;
}

QRectF CMapView::HexToPixel(SHexCoord hex) const {
    return {QPointF(Layout().BoxOrigin(hex)) / Zoom - ScrollPosition(), QSizeF(Layout().BoxSize()) / Zoom};
}

QRect CMapView::NeighbourhoodOf(SHexCoord hex) const {
    const QRectF box = HexToPixel(hex);
    // One box is added on each side: a box of 60 by 50 becomes 180 by 150. The rounding goes
    // outwards, so that pixels covered in part are painted too.
    return box.adjusted(-box.width(), -box.height(), box.width(), box.height()).toAlignedRect();
}

void CMapView::paintEvent(QPaintEvent* event) {
    // A dense display has room for more detail than the zoom alone would leave.
    const int divisor = std::clamp(qRound(Zoom / devicePixelRatio()), 1, Zoom);
    // At zoom 4 on a display of ratio 2 the divisor is 2 and the scale 0.5: the picture has twice
    // the viewport's pixels each way, one for each pixel of the display.
    const double scale = static_cast<double>(divisor) / Zoom;
    const QRectF shown = event->rect().translated(ScrollPosition());
    // The margin gives smoothing its neighbours where the picture has to be scaled.
    const QRect area = QRectF(shown.topLeft() / scale, shown.size() / scale).toAlignedRect().adjusted(-1, -1, 1, 1);
    m_Canvas.Begin(Layout(), area, divisor);
    DrawMap();

    QPainter painter(viewport());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Brings the picture's corner from canvas pixels to viewport pixels. It stands before the
    // scaling, which would otherwise shrink this offset as well.
    painter.translate(QPointF(area.topLeft()) * scale - ScrollPosition());
    painter.scale(scale, scale);
    painter.drawImage(0, 0, m_Canvas.Picture());
}

void CMapView::DrawMap() {
    const SHexLayout& layout = m_Canvas.Layout();
    // ScrollRanges has rounded down, so at zoom 4 a map 1003 pixels wide gives 250 * 4 + 1 = 1001.
    const QRect wholeMap(QPoint(0, 0), ScrollRanges() * Zoom + QSize(1, 1));
    const QRect inGame = wholeMap.adjusted(layout.StepX / 2, layout.StepY, -layout.StepX / 2, -layout.StepY);
    const SHexRange range = layout.HexesNear(m_Canvas.FullScaleArea(), g_Scenario);

    // At once, the pictures keep every core busy; layer by layer, most would wait for the slowest.
    std::vector<const CSpriteImage*> pictures;
    for (int i = 0; i < g_EditLayers.GetCount(); ++i)
        if (const CEditLayer& layer = g_EditLayers.GetLayer(i); layer.IsShown())
            layer.ListPictures(range, pictures);
    CSpriteImage::DecodeTogether(std::move(pictures));

    // The order of drawing is the order of stacking: the traced picture at the bottom, the layers
    // as listed, and the guides on top.
    m_Canvas.DrawStretched(PadImage, LimitPadImage ? inGame : wholeMap);
    for (int i = 0; i < g_EditLayers.GetCount(); ++i)
        g_EditLayers.GetLayer(i).Draw(m_Canvas, range);
    if (ShowHexBorders)
        DrawHexBorders(m_Canvas, range, g_Scenario);
    if (ShowMapBoundaries)
        DrawBoundary(m_Canvas, inGame);
}

void CMapView::mousePressEvent(QMouseEvent* event) {
    const auto hex = PixelToHex(event->pos());
    if (!hex)
        return;
    CEditLayer& layer = g_EditLayers.GetCurrentLayer();
    if (event->button() == Qt::RightButton)
        ShowEdit(*hex, layer.Erase(*hex));
    else if (event->button() == Qt::LeftButton)
        ShowEdit(*hex, event->modifiers() & Qt::ShiftModifier ? layer.ApplySecondary(*hex) : layer.Apply(*hex));
}

void CMapView::mouseMoveEvent(QMouseEvent* event) {
    const auto hex = PixelToHex(event->pos());
    if (!hex)
        return;
    CEditLayer& layer = g_EditLayers.GetCurrentLayer();
    // Dragging repeats the edit on each hex it meets. Units are left out, because Apply there
    // selects and moves by turns, and a drag would pick up one unit after another.
    if (event->buttons() & (Qt::LeftButton | Qt::RightButton) && layer.GetKind() != ELayerKind::Units)
        ShowEdit(*hex, event->buttons() & Qt::RightButton ? layer.Erase(*hex) : layer.Apply(*hex));
    // Comes after the edit, so that the texts describe its outcome.
    emit StatusChanged(PositionStatus(*hex), LineOfSightStatus(*hex), UnitStatus(*hex));
}

QPoint CMapView::ScrollPosition() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

QSize CMapView::ScrollRanges() const {
    const QSize map = Layout().MapSize(g_Scenario);
    return {map.width() / Zoom, map.height() / Zoom};
}

void CMapView::ShowEdit(SHexCoord hex, EEditResult result) {
    if (result == EEditResult::Unchanged)
        return;
    Modified = true;
    // A change of one hex repaints its neighbourhood; MapChanged, as after a unit's move, takes
    // the whole viewport.
    viewport()->update(result == EEditResult::HexChanged ? NeighbourhoodOf(hex) : viewport()->rect());
}
