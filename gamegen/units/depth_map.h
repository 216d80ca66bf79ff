// CDepthMap: the surface of a model that lies nearest to one viewer, pixel by pixel.
#pragma once

#include "units/model.h"

class CDepthMap {
public:
    struct SPixel {
        const STriangle* Triangle = nullptr; // of the model, which must outlive the map
        float Nearness = -1e6;
        float Second = 0, Third = 0; // the weights of these corners

        SVertex Surface() const;
    };

    // Takes a place in the model to a pixel (x, y) and its nearness (z).
    using Projection = Vec (*)(Vec);

    CDepthMap(const CModel& model, Projection project, int size);

    // Beyond the edge, the edge goes on.
    const SPixel& At(QPoint point) const {
        return m_Pixels[std::clamp(point.y(), 0, m_Size - 1) * m_Size + std::clamp(point.x(), 0, m_Size - 1)];
    }

    // Around all that the model covers.
    QRect Covered() const { return m_Covered.toAlignedRect(); }

private:
    void Draw(const STriangle& triangle, Vec a, Vec b, Vec c);

    int m_Size;
    QRectF m_Covered;
    std::vector<SPixel> m_Pixels;
};
