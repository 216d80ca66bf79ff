// CFactionTable: the game's factions, from "factions.kxdat". Everything else names a faction by its position here.
#pragma once

#include "platform/status.h"

#include <vector>

struct SFaction {
    QString Name;
    QString SecondText;
    QString ThirdText;
    QString FourthText;
};

class CFactionTable : public std::vector<SFaction> {
public:
    // A failure is logged and leaves the table empty.
    CStatus Load(const QString& path);
};

inline CFactionTable g_Factions;
