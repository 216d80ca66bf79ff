// An element whose children name panels: a tab bar that shows one of those panels at a time.
#include "htmlview/dom/text.h"
#include "htmlview/page.h"
#include "htmlview/widgets/factory.h"
#include "htmlview/widgets/widget_tree.h"

#include <QTabBar>

namespace {

class CTabs : public CPresenterOf<QTabBar> {
public:
    CTabs(CNode& node, QWidget* parent) : CPresenterOf(node, parent) {
        Control()->setExpanding(false);
        connect(Control(), &QTabBar::currentChanged, this, &CTabs::OnChosen);
    }

    void Fill() override {
        // While the bar is refilled, its index and m_Tabs do not match, so currentChanged must not
        // reach OnChosen. Link is called by hand at the end instead.
        const QSignalBlocker quiet(Control());
        while (Control()->count() > 0)
            Control()->removeTab(0);
        // Only direct children count. Their order gives the tab indexes, which is why m_Tabs can
        // be indexed with the bar's current index.
        m_Tabs = m_Node.Descendants([this](const CNode& node) { return node.Parent == &m_Node && node.Has(u"panel"); });
        for (const auto& tab : m_Tabs) {
            const int index = Control()->addTab(WithoutMnemonics(ShownText(tab->Children)));
            if (tab->Has(u"selected"))
                Control()->setCurrentIndex(index);
        }
        Link();
    }

    void Restyle() override {
        // Qt moves on to another tab when the current one is disabled. That move is silent here,
        // and the Link at the end brings the panels into step.
        const QSignalBlocker quiet(Control());
        for (int index = 0; const auto& tab : m_Tabs)
            Control()->setTabEnabled(index++, (tab->State & ElementState::Disabled) == 0);
        CPresenter::Restyle();
        Link();
    }

    // If two tabs name the same panel, the later one decides whether it shows.
    void Link() override {
        m_Shown = Control()->currentIndex();
        for (int index = 0; const auto& tab : m_Tabs)
            ShowPanel(tab->Attribute(u"panel"), index++ == m_Shown);
    }

    HtmlValue Value() const override { return m_Shown; }

    void SetValue(const HtmlValue& value) override {
        const QSignalBlocker quiet(Control());
        // A value that is no integer becomes -1, which QTabBar ignores, so the current tab stays.
        Control()->setCurrentIndex(ToInteger(value).value_or(-1));
        Link();
    }

private:
    // The bar has already moved, but m_Shown still names the old tab. So the collapse goes to the
    // old tab, Link updates m_Shown, and the expansion goes to the new one.
    void OnChosen() {
        if (!SendForShown(EPageEvent::ElementCollapsed))
            return;
        Link();
        SendForShown(EPageEvent::ElementExpanded);
    }

    bool SendForShown(EPageEvent kind) { return m_Shown < 0 || Send(kind, *m_Tabs[m_Shown]); }

    void ShowPanel(const QString& name, bool isShown) const {
        m_Node.Page->Root()->ForEachDescendant([&](CNode& panel) {
            // Without the check for an empty name, elements that lack an id or a name would match
            // it.
            if (name.isEmpty() || (panel.Attribute(u"id") != name && panel.Attribute(u"name") != name))
                return;
            panel.IsCollapsed = !isShown;
            if (panel.Presenter) {
                panel.Presenter->UpdateVisibility();
                ForgetSizesAround(*panel.Presenter->Widget());
            }
        });
    }

    NodeList m_Tabs;
    int m_Shown = -1;
};

} // namespace

std::unique_ptr<CPresenter> MakeTabs(CNode& node, QWidget* parent) {
    return Make<CTabs>(node, parent);
}
