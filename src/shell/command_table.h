// The frame's commands as data: their texts, keys and icons, and their places in the menus and on the toolbar.
#pragma once

#include "shell/command_ids.h"

#include <QString>

#include <vector>

enum class EMark { None, Check, Radio };

struct SCommandRow {
    ECommand Id;
    QString Text; // a string-table key or a fixed text
    QString Keys;
    QString Icon;
    EMark Mark = EMark::None;
    bool NeedsText = false; // disabled unless the string table has its key
};

// Separators stand between groups. The radio items of a group exclude one another.
using CommandGroup = std::vector<SCommandRow>;

struct SMenuRow {
    const char* Title;
    std::vector<CommandGroup> Groups;
};

// With items for the edit layers as they are now.
std::vector<SMenuRow> MenuTable();

CommandGroup CommandsWithoutMenu();
std::vector<std::vector<ECommand>> ToolBarTable();

// How many edit layers have commands.
int LayerCommandCount();
