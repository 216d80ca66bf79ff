/*
 * Starts the editor on the private desktop and turns hexes, menu letters and field texts into
 * mouse moves and keys. Positions are computed from fixed pane corners, the hex size of the sample
 * game and the zoom last chosen here. The side bar's width is therefore stored in the settings
 * before the first start, and zoom must be changed through ChooseZoom.
 */
#include "tests/journey/editor_driver.h"

#include "platform/user_prompts.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <iostream>

namespace {

constexpr int SideBarWidth = 450;

// The corners of the panes in the frame. Other fonts move them by a few pixels, far less than half a hex.
constexpr QPoint SideBarOrigin(0, 60);
constexpr QPoint MapOrigin = SideBarOrigin + QPoint(SideBarWidth + 5, 0);

// Of the sample game.
constexpr int HexSide = 256;
constexpr int RowStep = 192;

} // namespace

CEditorDriver::CEditorDriver() {
    QSettings(HomePath(".config/Tollbridge/Cindervale.conf"), QSettings::IniFormat)
        .setValue("Editor/SplitterPos", SideBarWidth);
}

CEditorDriver::~CEditorDriver() {
    // The editor is ended here, before the base class takes the server away from under it.
    m_Editor.kill();
    m_Editor.waitForFinished();
    if (std::uncaught_exceptions() > 0 || testing::Test::HasFailure())
        std::cerr << "The editor's standard error:\n"
                  << m_Errors.toStdString() << m_Editor.readAllStandardError().data();
}

void CEditorDriver::Start(const QString& gameFolder) {
    Launch(m_Editor, EDITOR_PROGRAM, {"/game", gameFolder});
}

int CEditorDriver::WaitForExit() {
    // No event loop runs here, so waitForFinished(0) is what lets QProcess notice the end.
    WaitUntil("the editor to end",
              [this] { return m_Editor.state() == QProcess::NotRunning || m_Editor.waitForFinished(0); });
    // Appended, so the text covers the runs so far. StandardError shows a run's output only after
    // this call.
    m_Errors += m_Editor.readAllStandardError();
    return m_Editor.exitStatus() == QProcess::NormalExit ? m_Editor.exitCode() : -1;
}

bool CEditorDriver::IsRunning() {
    return m_Editor.state() != QProcess::NotRunning && !m_Editor.waitForFinished(0);
}

void CEditorDriver::WaitForFrame(const QString& document) const {
    WaitForWindow(document + " - Stonemark Cindervale Scenario Editor");
}

void CEditorDriver::Answer(const QString& key) const {
    WaitForWindow(ProductName);
    Press(key);
}

void CEditorDriver::FillIn(const QString& title, const QStringList& texts) const {
    WaitForWindow(title);
    Type(texts.join('\t'));
    Press("Return");
}

void CEditorDriver::Menu(char menu, char item) const {
    Press(QString("alt+%1 %2").arg(menu).arg(item));
}

void CEditorDriver::ChooseZoom(int divisor) {
    // The first item is divisor 1, so divisor 2 takes one Down.
    Press("alt+z " + QString("Down ").repeated(divisor - 1) + "Return");
    m_Zoom = divisor;
}

void CEditorDriver::ClickHex(SHexCoord hex, EButton button) const {
    MoveToHex(hex);
    Xdotool({"click", QString::number(static_cast<int>(button))});
}

void CEditorDriver::ShiftClickHex(SHexCoord hex) const {
    MoveToHex(hex);
    // A single command, so that shift is held during the click and released after it.
    Xdotool({"keydown", "shift", "click", "1", "keyup", "shift"});
}

void CEditorDriver::DragOverHexes(const std::vector<SHexCoord>& hexes) const {
    MoveToHex(hexes.front());
    Xdotool({"mousedown", "1"});
    // Begins with the first hex again, so that the mouse is also sent there with the button down.
    for (const SHexCoord hex : hexes)
        MoveToHex(hex);
    Xdotool({"mouseup", "1"});
}

void CEditorDriver::ClickSideBar(QPoint point) const {
    MoveMouse(SideBarOrigin + point);
    Xdotool({"click", "1"});
}

void CEditorDriver::MoveToHex(SHexCoord hex) const {
    // Odd rows lie half a hex to the right. Hex {4, 1} has its centre at (1024 + 256, 192 + 128) =
    // (1280, 320); at zoom 2 that is (640, 160), and with the map's corner (1095, 220).
    const QPoint centre(hex.X * HexSide + (hex.Y % 2 + 1) * HexSide / 2, hex.Y * RowStep + HexSide / 2);
    MoveMouse(MapOrigin + centre / m_Zoom);
}
