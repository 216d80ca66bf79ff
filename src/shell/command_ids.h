// ECommand: everything that the frame's menus, toolbar and keys can ask for.
#pragma once

enum class ECommand {
    SwitchUnitSlot = 32780, // reserves the Tab key; it does nothing
    About = 32805,
    Exit = 32806,
    SelectLayer = 32807, // one for each layer
    New = 32831,
    Save = 32833,
    SaveAs = 32834,
    Open = 32835,
    HexBorders = 32839,
    AddPadImage = 32841,
    RemovePadImage = 32843,
    InGameBoundaries = 32846,
    LimitPadImage = 32852,
    Zoom = 32853,        // one for each divisor
    ToggleLayer = 32858, // one for each layer
    MapStrings = 32881,
    GenerateTiles = 32882,
    PaletteFilter = 32886,
    ShowAllTiles = 32888,
    ScenarioParams = 32894,
    Transports = 32895,
    Validate = 32898,
    FogOfWar = 32900, // one for each EFogOfWar
    Statistics = 32903,
    RemoveAllUnits = 32904,
    CropMap = 32907,
    Manual = 32910,
    GenerateLayerTiles = 32913,
    UnitEditor = 32916,
    RemoveAllTiles = 32918,
    EfxEditor = 32919,
    ContentPackageId = 32920,
};

// Layers beyond these have no commands.
constexpr int MaxLayerCommands = 20;

// A member of the run of commands that begins with `first`.
constexpr ECommand operator+(ECommand first, int index) {
    return static_cast<ECommand>(static_cast<int>(first) + index);
}
