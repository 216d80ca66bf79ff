// CMyHTMLViewCtrl: the engine's view as the editor uses it: translated pages, whose elements go by their ids.
#pragma once

#include "htmlui/host/html_view_host.h"
#include "htmlview/html_view.h"

class CMyHTMLViewCtrl final : private CHTMLViewHost, public CHtmlView {
public:
    explicit CMyHTMLViewCtrl(QWidget* parent = nullptr);

    // A file that cannot be read gives an empty page, and false.
    bool LoadPage(const QString& path);

    // The first element with that id, or an empty one.
    CElement GetElementByID(const QString& id) const;

    // Both change every element with that id.
    void SetStateByID(const QString& id, uint32_t bitsToSet, uint32_t bitsToClear) const;
    void SetInnerHTMLByID(const QString& id, const QString& html) const;

    // For lists whose options are valued by their row. The selection stays on its row number, or starts on the first.
    void RefillList(const QString& id, const QString& html) const;
    std::optional<int32_t> SelectedRow(const QString& id, size_t rowCount) const;
};

// Leaves an element alone that already holds the markup.
void UpdateInnerHtml(const CElement& element, const QString& html);

// The element's id, else its name, else its text in braces.
QString GetElementCommandName(const CElement& element);
