// TRecordTable: an ordered table of records with an `ID`, each of which keeps its address for the table's life.
#pragma once

#include "platform/containers.h"

#include <QString>

#include <algorithm>
#include <deque>
#include <vector>

template <class Record>
class TRecordTable {
public:
    using RecordType = Record;

    TRecordTable() = default;
    Q_DISABLE_COPY(TRecordTable)
    TRecordTable(TRecordTable&&) noexcept = default;
    TRecordTable& operator=(TRecordTable&&) noexcept = default;
    ~TRecordTable() = default;

    int GetCount() const { return CountOf(m_Order); }

    // Null if the index names no record.
    Record* GetAt(int index) const { return IsIndexOf(m_Order, index) ? m_Order[index] : nullptr; }

    // IDs need not be unique: both find the first record with that ID, and give -1 and null without one.
    int IndexOf(const QString& id) const { return IndexAt(std::ranges::find(m_Order, id, &Record::ID)); }
    Record* FindById(const QString& id) const { return GetAt(IndexOf(id)); }

    // The index of that very record; -1 if it is not in the table.
    int PositionOf(const Record* record) const { return IndexAt(std::ranges::find(m_Order, record)); }

    Record& Append(Record record) { return Insert(GetCount(), std::move(record)); }
    Record& Insert(int index, Record record) {
        return **m_Order.insert(begin() + index, &m_Records.emplace_back(std::move(record)));
    }

    // The record lives on for those who still point to it.
    void Remove(int index) { m_Order.erase(begin() + index); }

    void Swap(int first, int second) { std::swap(m_Order[first], m_Order[second]); }

    void Clear() {
        m_Order.clear();
        m_Records.clear();
    }

    // Pointers to the records, in table order.
    auto begin() const { return m_Order.begin(); }
    auto end() const { return m_Order.end(); }

private:
    int IndexAt(auto found) const { return found == end() ? -1 : static_cast<int>(found - begin()); }

    std::deque<Record> m_Records;
    std::vector<Record*> m_Order;
};
