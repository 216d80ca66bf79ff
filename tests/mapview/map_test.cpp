#include "tests/mapview/map_test.h"

#include "core/data_paths.h"
#include "core/string_table.h"
#include "shell/game_data.h"

#include <QApplication>
#include <QBackingStore>
#include <QTest>

void CMapTest::SetUp() {
    g_GameFolder = SAMPLE_GAME;
    ASSERT_TRUE(g_StringTable.Load(ResolveDataPath(EDataFolder::Data, "strings_editor.kxdat")));
    ASSERT_TRUE(LoadGameData());

    m_SideBar = std::make_unique<CSideBar>();
    m_SideBar->setGeometry(800, 0, 320, 400);
    m_SideBar->show();
    m_View = std::make_unique<CMapView>();
    m_View->Zoom = CMapView::MaxZoom;
    m_View->setGeometry(0, 0, 760, 560);
    m_View->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_View.get()));
}

CEditLayer& CMapTest::Choose(ELayerKind kind, int item) {
    int index = 0;
    while (g_EditLayers.GetLayer(index).GetKind() != kind)
        ++index;
    g_EditLayers.SetCurrentLayer(index);
    g_EditLayers.SetSelectedItem(item);
    m_SideBar->SetLayer();
    return g_EditLayers.GetCurrentLayer();
}

bool CMapTest::Click(SHexCoord hex, Qt::MouseButton button, Qt::KeyboardModifiers keys) {
    m_View->Modified = false;
    QTest::mouseClick(m_View->viewport(), button, keys, CentreOf(hex));
    return m_View->Modified;
}

bool CMapTest::Drag(const std::vector<SHexCoord>& path, Qt::MouseButton button) {
    m_View->Modified = false;
    QTest::mousePress(m_View->viewport(), button, {}, CentreOf(path.front()));
    for (const SHexCoord hex : path)
        Hover(hex, button);
    QTest::mouseRelease(m_View->viewport(), button, {}, CentreOf(path.back()));
    return m_View->Modified;
}

void CMapTest::Hover(SHexCoord hex, Qt::MouseButtons held) {
    QMouseEvent move(QEvent::MouseMove, CentreOf(hex), m_View->viewport()->mapToGlobal(CentreOf(hex)), Qt::NoButton,
                     held, {});
    QApplication::sendEvent(m_View->viewport(), &move);
}

QImage CMapTest::Painted() const {
    return m_View->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage CMapTest::OnScreen() const {
    QApplication::processEvents();
    const auto* store = static_cast<const QImage*>(m_View->backingStore()->paintDevice());
    return store->copy(m_View->viewport()->geometry()).convertToFormat(QImage::Format_RGB32);
}
