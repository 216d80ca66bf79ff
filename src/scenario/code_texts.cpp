/*
 * Turns stored codes into text by using them as positions in lists of string-table keys.
 */
#include "scenario/code_texts.h"

#include "core/string_table.h"
#include "platform/containers.h"

QString DescribeCode(CodeKeys keys, int32_t code, int32_t firstCode) {
    // In 64 bits, since the largest code minus -1 would overflow.
    const auto* key = ElementAt(keys, int64_t{code} - firstCode);
    return key ? g_StringTable.Lookup(*key) : DescribeUnknownCode(code);
}

QString DescribeUnknownCode(int32_t code) {
    return Format("#%d", code);
}

QString DescribePlace(int32_t place) {
    // Place 3 shows as zone 1; negative places take the unknown-code text.
    return place < Place::FirstZone ? DescribeCode(WhereKeys, place)
                                    : g_StringTable.Format("IDS_WHERE_ZONE_X", place - Place::FirstZone + 1);
}

QString DefaultZoneName(int zone) {
    return g_StringTable.Format("IDS_FORMAT_ZONE", zone + 1);
}
