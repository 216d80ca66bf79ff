// CFlexLayout: a row or a column that places its items as CSS places those of a flex box.
#pragma once

#include "htmlview/widgets/flex_item.h"

#include <QHash>
#include <QLayout>

struct SFlow {
    Qt::Orientation Axis = Qt::Vertical;
    int Gap = 0;
    EAlign Justify = EAlign::Start;
    EAlign AlignItems = EAlign::Stretch;
};

class CFlexLayout : public QLayout {
public:
    explicit CFlexLayout(const SFlow& flow);

    // The widget must be a child of the layout's widget already.
    void Add(QWidget* widget, std::shared_ptr<const SStyle> style);
    void Add(CFlexLayout* layout);

    // A nested layout looks for itself among the items as it dies, so they must be out of reach by then.
    ~CFlexLayout() override { const auto dying = std::move(m_Items); }

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(m_Items.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return Height(width).Basis; }
    int minimumHeightForWidth(int width) const override { return Height(width).Min; }
    void setGeometry(const QRect& rect) override;
    void invalidate() override;

private:
    using Items = std::vector<const SFlexItem*>;
    using Shares = std::vector<SShare>;

    struct SSpan {
        int Start = 0;
        int Size = 0;
    };

    Items ShownItems() const;
    SShare Width() const;
    SShare Height(int width) const;
    SShare Total(Qt::Orientation axis, const Shares& shares, int margins) const;
    std::vector<SSpan> PlaceHorizontally(const Items& items, int room) const;
    std::vector<SSpan> Place(Qt::Orientation axis, const Items& items, Shares shares, int room) const;
    std::vector<SSpan> PlaceAlong(const Items& items, Shares shares, int room) const;
    SSpan PlaceAcross(Qt::Orientation axis, const SFlexItem& item, const SShare& share, int room) const;

    SFlow m_Flow;
    std::vector<SFlexItem> m_Items;

    // Without these, nested layouts would measure each other an exponential number of times.
    mutable std::optional<SShare> m_Width;
    mutable QHash<int, SShare> m_Heights;
};
