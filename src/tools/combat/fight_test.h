// The fight test: one engagement, predicted once and then fought a hundred times with dice.
#pragma once

#include "gamedata/terrain_table.h"
#include "platform/random.h"
#include "tools/combat/combat_status.h"
#include "tools/combat/combat_unit.h"

#include <span>

struct SFightSetup {
    SCombatUnit Attacker;  // must have a type
    SCombatUnit Defender;  // must have a type
    SCombatUnit Supporter; // gives defensive fire if it has a type
    int32_t AttackerTerrain = 0;
    int32_t DefenderTerrain = 0;
    int32_t Range = 1;
    int32_t DefensiveFireRange = 2;
    bool Assault = false;
};

struct SCombatTestRow {
    QString Name;
    int32_t AttackerModelsLost = 0;
    int32_t AttackerHitPointsLost = 0;
    int32_t DefenderModelsLost = 0;
    int32_t DefenderHitPointsLost = 0;
    QString LogText;
};

// The dice that all fights of the process share, seeded with the time of their first use.
CRandom& CombatDice();

// Replaces `rows` with the runs, the prediction first. A fight that cannot be simulated leaves none.
SCombatStatus RunFightTest(const SFightSetup& setup, std::span<const STerrainType> terrains, CRandom& dice,
                           std::vector<SCombatTestRow>& rows);

// The table of the runs. A row is the redder, the further its losses are from the prediction.
QString FightResultsMarkup(std::span<const SCombatTestRow> rows);

QString CombatLogMarkup(const QString& logText);
