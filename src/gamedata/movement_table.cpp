/*
 * Reads the movement types and then their costs, in that order, because the number of types tells
 * how many cost columns a row has.
 */
#include "gamedata/movement_table.h"

#include "core/log.h"
#include "core/table_reader.h"
#include "platform/containers.h"

CStatus LoadMovementTypes(const QString& path) {
    g_MovementCosts.clear();
    g_MovementTypes.clear();
    CTableReader reader(path);
    if (CStatus status = reader.ReadVersion("movement", 1); !status)
        return g_Log.Report(status);

    reader.ReadSection([&] {
        g_MovementTypes.push_back({reader.GetField(0), reader.GetField(1), reader.GetField(2)});
    });
    reader.ReadSection([&] {
        // Column 0 is not stored. With 3 types, the cost in row 2 for type 1 lies at index 2 * 3 +
        // 1 = 7.
        for (int column = 1; column <= CountOf(g_MovementTypes); ++column)
            g_MovementCosts.push_back(reader.GetInt(column));
    });
    return CStatus::Success();
}
