// CMapTest: the sample game's layers in a real map view and side bar, worked with the mouse.
#pragma once

#include "mapview/edit_layer_list.h"
#include "mapview/map_view.h"
#include "mapview/side_bar.h"
#include "tests/support/game_test.h"

inline void PrintTo(SHexCoord hex, std::ostream* out) {
    *out << '(' << hex.X << ',' << hex.Y << ')';
}

class CMapTest : public CGameTest {
protected:
    // Starts on the empty 10 x 10 map, all of which is in view.
    void SetUp() override;

    // Makes the first layer of a kind current, as the frame does, and selects an item.
    CEditLayer& Choose(ELayerKind kind, int item = 0);

    // Each tells whether it marked the document modified.
    bool Click(SHexCoord hex, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = {});
    bool RightClick(SHexCoord hex) { return Click(hex, Qt::RightButton); }
    bool ShiftClick(SHexCoord hex) { return Click(hex, Qt::LeftButton, Qt::ShiftModifier); }
    bool Drag(const std::vector<SHexCoord>& path, Qt::MouseButton button = Qt::LeftButton);
    void Hover(SHexCoord hex, Qt::MouseButtons held = {});

    QPoint CentreOf(SHexCoord hex) const { return m_View->HexToPixel(hex).center().toPoint(); }
    static SScnHex& Hex(int32_t x, int32_t y) { return g_Scenario.GetHex({x, y}); }

    // The view painted afresh, and as its own repaints have left it.
    QImage Painted() const;
    QImage OnScreen() const;

    std::unique_ptr<CMapView> m_View;
    std::unique_ptr<CSideBar> m_SideBar;
};
