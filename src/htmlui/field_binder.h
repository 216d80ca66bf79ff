// CFieldBinder: carries fields between a record and a page. A window lists its fields once, and that list both fills
// the page and reads it back. An element that the page lacks is skipped, and reads back as the fallback.
#pragma once

#include "htmlui/view_control.h"

class CFieldBinder {
public:
    enum class EDirection { Fill, ReadBack };

    CFieldBinder(const CMyHTMLViewCtrl& page, EDirection direction) : m_Page(page), m_Direction(direction) {}

    bool IsFilling() const { return m_Direction == EDirection::Fill; }

    // For a record whose ids all begin alike.
    CFieldBinder WithPrefix(const QString& prefix) const;

    CElement Element(const QString& id) const { return m_Page.GetElementByID(m_Prefix + id); }

    // A number field, or a list whose options are valued with numbers.
    void Integer(const QString& id, int32_t& field, int32_t fallback = 0) const;

    // The field is left blank while it holds the value `unset`.
    void OptionalInteger(const QString& id, int32_t& field, int32_t unset) const;

    void CheckBox(const QString& id, uint8_t& field) const;

    // Never trimmed.
    void Text(const QString& id, QString& field) const;

    // Radio buttons of one group, in their order. The choice is a position among them; one outside checks none.
    void Choice(const QStringList& ids, int32_t& choice) const;

private:
    const CMyHTMLViewCtrl& m_Page;
    EDirection m_Direction;
    QString m_Prefix;
};
