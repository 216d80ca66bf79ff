// The drop-down. A value that no option has is shown as an extra last item until another is picked.
#include "htmlview/dom/text.h"
#include "htmlview/widgets/factory.h"
#include "htmlview/widgets/options.h"

#include <QComboBox>

namespace {

class CDropDown : public CPresenterOf<QComboBox> {
public:
    CDropDown(CNode& node, QWidget* parent) : CPresenterOf(node, parent) {
        Control()->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        Control()->setMinimumContentsLength(4);
        Control()->setMaxVisibleItems(20);
        // The methods below block signals while they change the list themselves, so their changes
        // do not reach OnPicked.
        connect(Control(), &QComboBox::currentIndexChanged, this, &CDropDown::OnPicked);
    }

    void Fill() override {
        m_Options = COptions(m_Node);
        m_Unlisted = {};
        QStringList texts;
        for (int position = 0; position < m_Options.Count(); ++position)
            texts += ShownText(m_Options[position].Children);
        const QSignalBlocker quiet(Control());
        Control()->clear();
        Control()->addItems(texts);
        // Without a preselected option the first one is shown.
        Control()->setCurrentIndex(std::max(0, m_Options.Preselected()));
    }

    HtmlValue Value() const override {
        const int position = Control()->currentIndex();
        // With three options, position 3 is the extra item, whose value is m_Unlisted. With no
        // current item m_Unlisted is empty, and so is the answer.
        return m_Options.Contains(position) ? m_Options.ValueAt(position) : m_Unlisted;
    }

    void SetValue(const HtmlValue& value) override {
        // The old extra item goes first, so there is at most one and it sits right behind the
        // options.
        DropUnlisted();
        const QSignalBlocker quiet(Control());
        int position = m_Options.Find(value);
        // An empty value that no option has gets no extra item; the negative position leaves the
        // box without a selection.
        if (position < 0 && !std::holds_alternative<std::monostate>(value)) {
            m_Unlisted = value;
            position = m_Options.Count();
            Control()->addItem(ToText(value));
        }
        Control()->setCurrentIndex(position);
    }

private:
    void DropUnlisted() {
        const QSignalBlocker quiet(Control());
        m_Unlisted = {};
        // Qt ignores a position out of range, so this may run when there is no extra item.
        Control()->removeItem(m_Options.Count());
    }

    void OnPicked(int position) {
        if (!m_Options.Contains(position))
            return;
        // The list is put in order before Send, because handlers may read or set the value, or
        // remove this presenter.
        DropUnlisted();
        Send(EPageEvent::SelectionChanged, m_Node, &m_Options[position]);
    }

    COptions m_Options;
    HtmlValue m_Unlisted;
};

} // namespace

std::unique_ptr<CPresenter> MakeDropDown(CNode& node, QWidget* parent) {
    return Make<CDropDown>(node, parent);
}
