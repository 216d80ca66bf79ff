// CTextLabel: a run of text and inline elements. It asks for the width of its longest line and wraps if given less.
#pragma once

#include "htmlview/css/style.h"
#include "htmlview/dom/node.h"

#include <QLabel>

class CTextLabel : public QLabel {
public:
    CTextLabel(const NodeList& run, CNode& container, QWidget* parent);

    QSize sizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void ShowRichText(const NodeList& run);
    void FollowLink(const QString& position) const;

    std::weak_ptr<CNode> m_Container;
    NodeList m_Links;
    int m_UnwrappedWidth = 0;
};

// The control that a "label" element stands for, if any.
CNode* LabelledControl(const CNode& label);
