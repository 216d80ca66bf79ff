// CSpriteImage: a picture cut into equal frames, which can be drawn at full size or reduced by a whole divisor.
#pragma once

#include <QImage>

#include <map>
#include <vector>

class QPainter;

class CSpriteImage {
public:
    // As a frame width or height: that of the sheet.
    static constexpr int WholeSheet = -1;

    // Decodes the file now. False if that fails; the sprite is then empty.
    bool Load(const QString& path, int frameWidth = WholeSheet, int frameHeight = WholeSheet);

    // Leaves the file unread until it is needed. A file that fails gives an empty sprite.
    void LoadOnFirstUse(const QString& path, QSize frameSize = {WholeSheet, WholeSheet});

    // Decodes those that are still unread, on all cores. A sprite may be listed more than once.
    static void DecodeTogether(std::vector<const CSpriteImage*> sprites);

    // Starts decoding pictures on other cores while the caller goes on. A sprite that is later read from one of these
    // paths takes the result, waiting for it if need be, until the rest are forgotten. Forgetting returns once none
    // of them is still being decoded.
    static void DecodeAhead(const QStringList& paths);
    static void ForgetDecodedAhead();

    // Premultiplied; null for an empty sprite.
    const QImage& Sheet() const;

    // Does not decode the picture if its header tells.
    QSize SheetSize() const;
    QSize FrameSize() const;
    int FrameCount() const;

    // Frames lie in rows, from left to right. Empty for a frame that lies beyond the sheet.
    QRect FrameRect(int frame) const;

    // The sheet with each block of `divisor` by `divisor` pixels averaged; built once for each divisor.
    const QImage& ReducedSheet(int divisor) const;

    // Draws a frame at 1/divisor of its size; a divisor below 1 counts as 1.
    void Draw(QPainter& painter, int frame, QPoint at, int divisor = 1) const;

private:
    QSize m_RequestedFrame{WholeSheet, WholeSheet};
    mutable QString m_UnreadPath;
    mutable QImage m_Sheet;
    mutable std::map<int, QImage> m_ZoomCopies;
};

using CSpriteImageArray = std::vector<CSpriteImage>;

// Decodes a picture by its content, whatever its name says; null if that fails.
QImage DecodeImage(const QString& path);
