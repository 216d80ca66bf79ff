// SEffectTables: the content of "attack.kxdat", which gives units their attack animations, impacts and sounds.
#pragma once

#include "platform/status.h"

#include <QPoint>

#include <array>
#include <vector>

// Facings count NE, E, SE, SW, W, NW. Only the first three have pictures of their own; the others are mirror images.
constexpr int FacingCount = 6;
constexpr int DrawnFacingCount = 3;

struct SWeaponAnim {
    QString Alias;
    int32_t FrameSize = 0;
    std::array<QString, DrawnFacingCount> Files;
    std::array<QPoint, DrawnFacingCount> Anchors;
    QString SoundFile;
    QString TenthColumn;
};

struct SImpactEffect {
    QString Alias;
    int32_t Number = 256;
    std::array<QString, DrawnFacingCount> Files;
    QString Sound1;
    QString Sound2;
};

struct SUnitEffect {
    QString Icon;
    int32_t Weapon = 0;
    std::array<QPoint, FacingCount> Offsets; // the point of the unit's sprite that lies on the animation's anchor
    std::array<QString, FacingCount> AnimAliases;
};

struct SEffectTables {
    static constexpr const char* FileName = "attack.kxdat";

    // A failure leaves the tables as they were.
    CStatus Load(const QString& path);
    CStatus Save(const QString& path) const;

    // The first row with exactly that alias, or -1.
    int32_t FindAnim(const QString& alias) const;

    std::vector<SWeaponAnim> Anims;
    std::vector<SImpactEffect> Impacts;
    std::vector<SUnitEffect> Units;
};
