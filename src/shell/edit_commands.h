// The commands that change the document as a whole.
#pragma once

class CMapView;
class CSideBar;

void OnGenerateTiles(CMapView& view, bool currentLayerOnly);
void OnScenarioParams(CMapView& view);
void OnCropMap(CMapView& view);
void OnEditMapStrings(CMapView& view, CSideBar& sideBar);
void OnUnitEditor(CMapView& view);
void OnEfxEditor();
void OnContentPackageId(CMapView& view);
void OnRemoveAllTiles(CMapView& view);
void OnRemoveAllUnits(CMapView& view);
