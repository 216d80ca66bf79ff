/*
 * Moves single fields between a record and page elements, in the direction fixed when the binder
 * was made.
 */
#include "htmlui/field_binder.h"

#include "platform/containers.h"

// Prefixes add up: "a" and then "b" looks for ids that begin with "ab". The original binder keeps
// its own.
CFieldBinder CFieldBinder::WithPrefix(const QString& prefix) const {
    CFieldBinder binder = *this;
    binder.m_Prefix += prefix;
    return binder;
}

void CFieldBinder::Integer(const QString& id, int32_t& field, int32_t fallback) const {
    if (IsFilling())
        Element(id).SetValue(field);
    else
        field = ToInteger(Element(id).Value()).value_or(fallback);
}

// A blank element reads back as `unset`, which closes the round trip.
void CFieldBinder::OptionalInteger(const QString& id, int32_t& field, int32_t unset) const {
    if (!IsFilling() || field != unset)
        Integer(id, field, unset);
}

void CFieldBinder::CheckBox(const QString& id, uint8_t& field) const {
    if (IsFilling())
        Element(id).SetValue(field != 0);
    else
        field = ToInteger(Element(id).Value()).value_or(0) != 0 ? 1 : 0;
}

void CFieldBinder::Text(const QString& id, QString& field) const {
    if (IsFilling())
        Element(id).SetInnerText(field);
    else
        field = Element(id).InnerText();
}

// Reading asks only the first id, whose value stands for the whole group, so the list must not be
// empty.
void CFieldBinder::Choice(const QStringList& ids, int32_t& choice) const {
    if (!IsFilling())
        Integer(ids.front(), choice);
    else if (IsIndexOf(ids, choice))
        Element(ids[choice]).SetValue(true);
}
