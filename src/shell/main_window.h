// CMainWindow: the editor's frame, with the side bar and the map view between its toolbar and its status bar.
#pragma once

#include "mapview/map_view.h"
#include "mapview/side_bar.h"
#include "shell/commands.h"
#include "shell/file_commands.h"

#include <QMainWindow>
#include <QSplitter>

class CMainWindow final : public QMainWindow {
public:
    // The game must be loaded. Takes up where the last run ended.
    CMainWindow();

    CMapView& View() const { return *m_View; }
    CSideBar& SideBar() const { return *m_SideBar; }
    CCommands& Commands() { return m_Commands; }
    CFileCommands& Files() { return m_Files; }

    // The side bar's width.
    int SplitterPos() const { return m_Splitter->sizes().front(); }
    void SetSplitterPos(int position) { m_Splitter->setSizes({position, 1}); }

    // Brings the commands' marks and the caption up to date; runs whenever the program has nothing else to do.
    void OnIdle();

private:
    void closeEvent(QCloseEvent* event) override;
    void LayOutPanes();
    void AddStatusBar();
    void BindFileCommands();
    void BindEditCommands();
    void BindReadingCommands();

    QSplitter* m_Splitter = new QSplitter(this);
    CSideBar* m_SideBar = new CSideBar(m_Splitter);
    CMapView* m_View = new CMapView(m_Splitter);
    CCommands m_Commands{*this};
    CFileCommands m_Files{*m_View};
};
