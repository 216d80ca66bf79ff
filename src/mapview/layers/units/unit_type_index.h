// CUnitTypeIndex: finds unit types without searching. It is a snapshot, made for one piece of work.
#pragma once

#include "gamedata/unit_type_table.h"

#include <QHash>

class CUnitTypeIndex {
public:
    explicit CUnitTypeIndex(const CUnitTypeTable& table) {
        for (const SUnitType* type : table) {
            if (!m_Types.contains(type->ID))
                m_Types.insert(type->ID, type);
            m_LongestSpotting = std::max(m_LongestSpotting, type->Spotting);
        }
    }

    // As CUnitTypeTable::FindById.
    const SUnitType* FindById(const QString& id) const { return m_Types.value(id); }

    int32_t LongestSpotting() const { return m_LongestSpotting; }

private:
    QHash<QString, const SUnitType*> m_Types;
    int32_t m_LongestSpotting = 0;
};
