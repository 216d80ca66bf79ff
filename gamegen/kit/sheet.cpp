/*
 * Paints each frame as a picture of its own, named by the sheet's name and index, then copies them
 * side by side: three 256-pixel frames start at 0, 256 and 512.
 */
#include "kit/sheet.h"

QImage PaintedSheet(const QString& name, const std::vector<Painting>& frames, QSize frameSize) {
    const int count = static_cast<int>(frames.size());
    const auto paint = [&](CCanvas& canvas) {
        for (int i = 0; i < count; ++i)
            canvas.Painter.drawImage(i * frameSize.width(), 0,
                                     Painted(name + QString::number(i), frames[i], frameSize));
    };
    return Painted(name, paint, {frameSize.width() * count, frameSize.height()});
}
