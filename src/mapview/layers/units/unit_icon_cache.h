// CUnitIconCache: the pictures of unit types, each looked for and decoded once.
#pragma once

#include "gamedata/sprite_image.h"

#include <map>

class CUnitIconCache {
public:
    // Null if the picture is missing, or if the number is no direction.
    const CSpriteImage* GetIcon(const QString& icon, int32_t direction);

    // The same picture, which is decoded only when it is first drawn; null only if the number is no direction.
    const CSpriteImage* FindIcon(const QString& icon, int32_t direction);

    // Lets pictures that have been added since be found.
    void ForgetMissing();

private:
    std::map<std::pair<QString, int>, CSpriteImage> m_Icons;
};
