// The bases of the layers whose palette is a list of texts.
#pragma once

#include "mapview/edit_layer.h"

class CListEditLayer : public CEditLayer {
public:
    QSize GetItemSize() const final { return {1000, 20}; }
    void DrawItem(QPainter& painter, const QRect& cell, int item) const final;

    virtual QString GetItemText(int item) const = 0;

protected:
    using CEditLayer::CEditLayer;
};

// Writes numbers over the map, but only while it is the current layer.
class CNumberEditLayer : public CListEditLayer {
public:
    void Notify(ELayerNotice notice) override;

protected:
    using CListEditLayer::CListEditLayer;

    virtual std::optional<int32_t> NumberOf(const SScnHex& hex) const = 0;

private:
    bool BeginDrawing(const SHexRange&) final;
    void DrawHex(CMapCanvas& canvas, QPoint box, SHexCoord hex) final;
};
