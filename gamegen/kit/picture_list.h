// CPictureList: the pictures to be made, drawn and saved on all cores.
#pragma once

#include <QImage>
#include <QStringList>

#include <functional>
#include <vector>

// Runs on any thread, so it shares nothing that changes.
using DrawPicture = std::function<QImage()>;

class CPictureList {
public:
    void Add(const QString& path, DrawPicture draw) { m_Pictures.push_back({{path}, std::move(draw)}); }
    // Saves the picture that was added last under this path too.
    void AddCopy(const QString& path) { m_Pictures.back().Paths << path; }

    // Throws when a picture cannot be saved.
    void Write(const QString& folder) const;

private:
    struct SPicture {
        QStringList Paths;
        DrawPicture Draw;
    };

    std::vector<SPicture> m_Pictures;
};
