/*
 * Loads pages into the view and lets callers read and change their elements by id. LoadPage turns
 * a file into UTF-8 and swaps its text keys before the engine gets the markup. Afterwards each
 * helper searches again from Root(), so no element is kept here between calls.
 */
#include "htmlui/view_control.h"

#include "core/string_table.h"
#include "htmlui/text_keys.h"

#include <QFile>
#include <QFileInfo>

CMyHTMLViewCtrl::CMyHTMLViewCtrl(QWidget* parent) : CHtmlView(parent) {
    AttachHost(*this);
}

bool CMyHTMLViewCtrl::LoadPage(const QString& path) {
    QFile file(path);
    // An empty path is not tried, as QFile would only warn about it and fail.
    const bool opened = !path.isEmpty() && file.open(QIODevice::ReadOnly);
    const QByteArray page = ReplaceTextKeys(opened ? PageAsUtf8(file.readAll()) : QByteArray(), g_StringTable);
    SetMediaType(CurrentMediaType());
    return LoadHtml(page, opened ? QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()) : QUrl()) && opened;
}

CElement CMyHTMLViewCtrl::GetElementByID(const QString& id) const {
    const std::vector<CElement> found = Root().FindByAttribute("id", id);
    return found.empty() ? CElement() : found.front();
}

void CMyHTMLViewCtrl::SetStateByID(const QString& id, uint32_t bitsToSet, uint32_t bitsToClear) const {
    for (const CElement& element : Root().FindByAttribute("id", id))
        element.SetState(bitsToSet, bitsToClear);
}

void CMyHTMLViewCtrl::SetInnerHTMLByID(const QString& id, const QString& html) const {
    for (const CElement& element : Root().FindByAttribute("id", id))
        UpdateInnerHtml(element, html);
}

void CMyHTMLViewCtrl::RefillList(const QString& id, const QString& html) const {
    const CElement list = GetElementByID(id);
    // The row has to be read before the options are replaced. A value that is no number, or a
    // negative one, becomes 0.
    const int32_t row = std::max(ToInteger(list.Value()).value_or(0), 0);
    SetInnerHTMLByID(id, html);
    list.SetValue(row);
}

std::optional<int32_t> CMyHTMLViewCtrl::SelectedRow(const QString& id, size_t rowCount) const {
    const auto row = ToInteger(GetElementByID(id).Value());
    // With a rowCount of 3, the values 0 to 2 pass, while 3 and -1 give nothing. cmp_less compares
    // the signed row with the unsigned count by value.
    return row && *row >= 0 && std::cmp_less(*row, rowCount) ? row : std::nullopt;
}

void UpdateInnerHtml(const CElement& element, const QString& html) {
    if (element.InnerHtml() != html)
        element.SetInnerHtml(html);
}

QString GetElementCommandName(const CElement& element) {
    for (const char* attribute : {"id", "name"})
        if (const auto value = element.Attribute(attribute))
            return *value;
    return '{' + element.InnerText() + '}';
}
