// Fill a drop-down or a list with choices from the scenario or the game's tables. Every option's value is a number.
#pragma once

#include "gamedata/unit_type_table.h"
#include "htmlview/element.h"

// Whether the list begins with a row that stands for no choice. Its value is -1, or 0 among directions.
enum class EBlankRow { Without, With };

// The rows are markup, as OptionRow makes it.
void FillOptions(const CElement& element, EBlankRow blank, const QString& rows, int32_t blankValue = -1);

void FillSideOptions(const CElement& element, EBlankRow blank);
void FillUnitClassOptions(const CElement& element, EBlankRow blank);
void FillDirectionOptions(const CElement& element, EBlankRow blank);

// Valued by their positions in the whole table.
void FillFactionOptions(const CElement& element, EBlankRow blank);
void FillTerrainOptions(const CElement& element, EBlankRow blank);
void FillWeaponOptions(const CElement& element, EBlankRow blank);
void FillUnitTypeOptions(const CElement& element, EBlankRow blank, std::optional<EUnitTrait> trait = std::nullopt,
                         int32_t unitClass = UnitClass::Any);

// The leading rows are markup, and come before the zones.
void FillZoneOptions(const CElement& element, EBlankRow blank, int32_t firstValue = 0, const QString& leadingRows = {});

// The markup of one option, whose label shows exactly as it is given.
QString OptionRow(int32_t value, const QString& label);

// The fixed name of a class; empty for a number that is none.
QString UnitClassName(int32_t unitClass);
