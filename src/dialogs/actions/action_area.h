// The fields with which the hex and unit actions name their hexes: a zone, or a hex and a radius around it.
#pragma once

#include "htmlui/field_binder.h"
#include "scenario/actions.h"

// Only the chosen form is filled and read; the other one keeps its values.
template <class Action>
void BindArea(const CFieldBinder& page, Action& action) {
    constexpr int32_t ZoneForm = 0;
    int32_t form = action.Zone == AroundHex ? 1 : ZoneForm;
    page.Choice({"TypeZone", "TypeHexRadius"}, form);
    if (form == ZoneForm) {
        page.Integer("Zone", action.Zone);
        return;
    }
    action.Zone = AroundHex;
    page.Integer("HexX", action.HexX);
    page.Integer("HexY", action.HexY);
    page.Integer("HexRadius", action.HexRadius, /*fallback=*/1);
}
