// The commands that choose what is shown and which layer is edited. None of them changes the document.
#pragma once

class CCommands;
class CMapView;
class CSideBar;

void BindViewCommands(CCommands& commands, CMapView& view, CSideBar& sideBar);
