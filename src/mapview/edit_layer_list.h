// CEditLayerList: the edit layers in painting order, the one that the mouse edits, and its selected palette item.
#pragma once

#include "mapview/edit_layer.h"

#include <QObject>

class CEditLayerList : public QObject {
    Q_OBJECT

public:
    // Starts decoding the palette pictures that no table names, so that CreateLayers waits less for them. The game
    // folder must be known.
    static void DecodeSteadyPalettesAhead();

    // Builds the layers for the loaded game, with the first one current. A failure leaves the list empty.
    CStatus CreateLayers();

    int GetCount() const { return static_cast<int>(m_Layers.size()); }
    CEditLayer& GetLayer(int index) const { return *m_Layers.at(index); }

    int GetCurrentIndex() const { return m_Current; }
    CEditLayer& GetCurrentLayer() const { return GetLayer(m_Current); }

    // Also selects the first item. Ignores an index that names no layer.
    void SetCurrentLayer(int index);

    // Never beyond the current palette, and so -1 for an empty one.
    int GetSelectedItem() const;
    void SetSelectedItem(int item);

    // Hides all the tile layers if the first is shown, and shows them otherwise.
    void ToggleTileLayers();

    void NotifyAll(ELayerNotice notice);

signals:
    // A layer's change shows outside the edited hex. The side bar and the map view listen to these themselves.
    void PaletteChanged();
    void MapChanged();

    // A layer changed the document other than by answering a click on the map.
    void DocumentChanged();

private:
    template <class Layer, class... Arguments>
    void Add(const Arguments&... arguments) {
        m_Layers.push_back(std::make_unique<Layer>(*this, arguments...));
    }

    std::vector<std::unique_ptr<CEditLayer>> m_Layers;
    int m_Current = -1;
    int m_SelectedItem = 0;
};

extern CEditLayerList g_EditLayers;
