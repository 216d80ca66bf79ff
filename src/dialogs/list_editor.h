// TListEditor: the commands that work on a list of conditions, actions or scripts shown in a list of a page.
#pragma once

#include "htmlui/view_control.h"

template <class Item>
class TListEditor {
public:
    using List = std::vector<Item>;

    // Opens the item's dialog. If that is cancelled, it gives false and has changed nothing.
    using EditItem = bool (*)(Item&);

    // The options must be valued by their rows.
    using Markup = QString (*)(const List&);

    TListEditor(const CMyHTMLViewCtrl& page, QString id, List& items, EditItem edit, Markup markup)
        : m_Page(page), m_Id(std::move(id)), m_Items(items), m_Edit(edit), m_Markup(markup) {}

    void Fill() const { m_Page.RefillList(m_Id, m_Markup(m_Items)); }

    void Add(Item item) const {
        if (m_Edit(item))
            m_Items.push_back(std::move(item));
        Fill();
    }

    void EditSelected() const {
        WithSelected([this](auto selected) { m_Edit(*selected); });
    }

    void DeleteSelected() const {
        WithSelected([this](auto selected) { m_Items.erase(selected); });
    }

    void CopySelected() const {
        WithSelected([this](auto selected) { m_Items.insert(selected + 1, Item(*selected)); });
    }

private:
    void WithSelected(const auto& change) const {
        if (const auto row = m_Page.SelectedRow(m_Id, m_Items.size())) {
            change(m_Items.begin() + *row);
            Fill();
        }
    }

    const CMyHTMLViewCtrl& m_Page;
    QString m_Id;
    List& m_Items;
    EditItem m_Edit;
    Markup m_Markup;
};
