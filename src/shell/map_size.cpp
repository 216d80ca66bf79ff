/*
 * Shows the one refusal for map sizes, naming the largest side; callers judge the size and pass in
 * the verdict.
 */
#include "shell/map_size.h"

#include "core/string_table.h"
#include "platform/user_prompts.h"

void ShowMapSizeRefusal(QWidget& owner) {
    ShowError(&owner, Format(g_StringTable.Translate("IDS_MB_INVALID_MAP_SIZE"), MaxMapSide));
}

bool AcceptMapSize(QWidget& dialog, bool possible) {
    if (!possible)
        ShowMapSizeRefusal(dialog);
    return possible;
}
