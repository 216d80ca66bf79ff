// CListWidget: a flat list whose columns share its width and whose cells wrap their text.
#pragma once

#include "htmlview/css/values.h"

#include <QTreeWidget>

class CListWidget : public QTreeWidget {
public:
    explicit CListWidget(QWidget* parent);

    // Without titles there is no header.
    void SetColumns(std::vector<SLength> widths, const QStringList& titles);

    QSize sizeHint() const override;

    int PreferredRows = 6;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void FitColumns();

    std::vector<SLength> m_Widths;
};
