// CBox: shows an element that holds others, as a row or a column.
#pragma once

#include "htmlview/widgets/flex_layout.h"
#include "htmlview/widgets/presenter.h"

class CBox : public CPresenter {
public:
    CBox(CNode& node, QWidget* parent);

    void Restyle() override;
    void Link() override;

protected:
    struct SOwnWidget {
        QWidget* Widget;
    };

    CBox(CNode& node, SOwnWidget own);

    bool HasFace() const override { return false; }

    // A new layout for the content; elements keep the widgets they have.
    virtual QLayout* Arrange();

    QWidget* m_Content; // the box's widget, or the one that scrolls in it

private:
    SFlow Flow() const;
    void AddLine(CFlexLayout& column, const NodeList& line);
    void AddItems(CFlexLayout& layout, const NodeList& nodes);
    void AddText(CFlexLayout& layout, const NodeList& run);
    bool IsText(const CNode& node) const;

    std::vector<QPointer<QWidget>> m_Labels;
};

// The "label" whose text a check box or a radio button shows as its own, if any.
const CNode* CaptionLabel(const CNode& control);
