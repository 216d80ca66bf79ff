// CPictureList: the pictures to be made, drawn and saved on all cores.
#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

// Runs on any thread, so it shares nothing that changes.
using DrawPicture = std::function<QImage()>;

class CPictureList {
public:
    void Add(const QString& path, DrawPicture draw) { m_Pictures.push_back({path, std::move(draw)}); }

    // Throws when a picture cannot be saved.
    void Write(const QString& folder) const;

private:
    struct SPicture {
        QString Path;
        DrawPicture Draw;
    };

    std::vector<SPicture> m_Pictures;
};
