// TRecordTab: a panel that lists the records of a table and edits one of them, in place, in its fields.
#pragma once

#include "dialogs/failure_message.h"
#include "htmlui/field_binder.h"

#include <span>

template <class Record>
struct TNumberField {
    const char* Id; // after the panel's prefix
    int32_t Record::*Member;
    int32_t Fallback = 0; // for a field that holds no number
};

// What sets one table's panel apart from the other's.
template <class Record>
struct TRecordTabInfo {
    const char* Prefix; // of the ids of its list and its fields; also ends the names of its commands
    const char* NewName;
    const char* SaveFailureKey;
    std::span<const TNumberField<Record>> Numbers;
};

template <class Table>
class TRecordTab {
public:
    using Record = typename Table::RecordType;

    virtual ~TRecordTab() = default;

    CElement List() const { return Field("List"); }

    // Lists the records and selects the first.
    void Init() {
        FillList();
        if (m_Table.GetCount() > 0)
            List().SetValue(0);
    }

    // Makes the selected record the current one.
    void ShowSelected() { Show(SelectedRow()); }

    // Stores the fields into the current record, after which there is none.
    void Store() {
        if (Record* record = m_Table.GetAt(std::exchange(m_Current, NoRow)))
            BindFields(Binder(CFieldBinder::EDirection::ReadBack), *record);
    }

    void OnSelectionChanged(const CElement& option) {
        // A drop-down has its popup between itself and its options.
        if (option.Parent() != List() && option.Parent().Parent() != List())
            return;
        Store();
        ShowSelected();
    }

    // False if the name holds none of the commands that add, delete and move.
    bool RunListCommand(const QString& name) {
        const auto holds = [&](const QString& verb) {
            return name.contains(verb + m_Info.Prefix, Qt::CaseInsensitive);
        };
        if (holds("add"))
            Add();
        else if (holds("delete"))
            Delete();
        else if (holds("up"))
            Move(-1);
        else if (holds("down"))
            Move(+1);
        else
            return false;
        return true;
    }

    // The current record stays current, so that what is typed next is not lost.
    void Save() {
        if (const int row = m_Current; row != NoRow) {
            Store();
            Show(row);
        }
        if (const CStatus status = m_Table.Save(); !status)
            ShowFileFailure(m_Page.window(), m_Info.SaveFailureKey, Table::FileName, status.Reason());
    }

protected:
    static constexpr int NoRow = -1;

    TRecordTab(const CMyHTMLViewCtrl& page, Table& table, const TRecordTabInfo<Record>& info)
        : m_Page(page), m_Table(table), m_Info(info) {}

    CElement Field(const QString& id) const { return m_Page.GetElementByID(m_Info.Prefix + id); }

    virtual void FillList() const = 0;

    virtual void BindFields(const CFieldBinder& page, Record& record) const {
        for (const auto& [id, member] : Texts)
            page.Text(id, record.*member);
        for (const auto& number : m_Info.Numbers)
            page.Integer(number.Id, record.*number.Member, number.Fallback);
    }

    virtual void ClearFields() const {
        for (const auto& text : Texts)
            Field(text.first).SetInnerText({});
        for (const auto& number : m_Info.Numbers)
            Field(number.Id).SetValue({});
    }

private:
    static constexpr std::pair<const char*, QString Record::*> Texts[] = {
        {"ID", &Record::ID}, {"ShortName", &Record::ShortName}, {"LongName", &Record::LongName}};

    CFieldBinder Binder(CFieldBinder::EDirection direction) const {
        return CFieldBinder(m_Page, direction).WithPrefix(m_Info.Prefix);
    }

    int SelectedRow() const { return m_Page.SelectedRow(List().Id(), m_Table.GetCount()).value_or(NoRow); }
    int LastRow() const { return m_Table.GetCount() - 1; }

    void Show(int row) {
        m_Current = row;
        List().SetValue(row);
        if (Record* record = m_Table.GetAt(row))
            BindFields(Binder(CFieldBinder::EDirection::Fill), *record);
        else
            ClearFields();
    }

    // Before the selected record, or else before the last.
    void Add() {
        Store();
        const int row = SelectedRow() != NoRow ? SelectedRow() : std::max(LastRow(), 0);
        m_Table.Insert(row, {.ShortName = m_Info.NewName});
        FillList();
        Show(row);
    }

    void Delete() {
        const int row = SelectedRow();
        if (row == NoRow)
            return;
        m_Current = NoRow;
        m_Table.Remove(row);
        FillList();
        if (m_Table.GetCount() > 0)
            Show(std::min(row, LastRow()));
    }

    void Move(int step) {
        const int row = SelectedRow();
        if (row == NoRow || !m_Table.GetAt(row + step))
            return;
        Store();
        m_Table.Swap(row, row + step);
        FillList();
        Show(row + step);
    }

    const CMyHTMLViewCtrl& m_Page;
    Table& m_Table;
    TRecordTabInfo<Record> m_Info;
    int m_Current = NoRow; // the record that the fields are stored into
};
