// Push buttons, check boxes and radio buttons.
#include "htmlview/dom/text.h"
#include "htmlview/widgets/box.h"
#include "htmlview/widgets/factory.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>

namespace {

bool IsEnter(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// Enter clicks it while it has the focus. What Enter does elsewhere is the window's affair, so "default" is only a
// look.
class CButtonWidget : public QPushButton {
public:
    // In a dialog, Qt makes push buttons auto-default, and Enter pressed elsewhere could then
    // click this one.
    explicit CButtonWidget(QWidget* parent) : QPushButton(parent) { setAutoDefault(false); }

    bool LooksDefault = false;

protected:
    void initStyleOption(QStyleOptionButton* option) const override {
        QPushButton::initStyleOption(option);
        // This changes the painting only; setDefault would also have a dialog click the button on
        // Enter.
        option->features.setFlag(QStyleOptionButton::DefaultButton, LooksDefault);
    }

    void keyPressEvent(QKeyEvent* event) override {
        // Holding Enter down clicks once. The repeats are swallowed here, because QPushButton
        // would pass them on to the window.
        if (!IsEnter(*event))
            QPushButton::keyPressEvent(event);
        else if (!event->isAutoRepeat())
            click();
    }

    void keyReleaseEvent(QKeyEvent* event) override {
        if (!IsEnter(*event))
            QPushButton::keyReleaseEvent(event);
    }
};

class CPushButton : public CPresenterOf<CButtonWidget> {
public:
    CPushButton(CNode& node, QWidget* parent) : CPresenterOf(node, parent) {
        Control()->LooksDefault = node.Has(u"default") || node.Attribute(u"role") == u"default-button";
        connect(Control(), &QPushButton::clicked, this, [this] { Send(EPageEvent::ButtonClick, m_Node); });
    }

    void Fill() override {
        // An input has no children and shows its "value"; a button element shows its content. An
        // ampersand must not turn into a shortcut.
        Control()->setText(WithoutMnemonics(m_Node.Children.empty() ? Text() : ShownText(m_Node.Children)));
    }

    QString Text() const override { return m_Node.Children.empty() ? m_Node.Attribute(u"value") : RawText(m_Node); }
};

template <typename TButton>
class CToggle : public CPresenterOf<TButton> {
public:
    using CPresenterOf<TButton>::CPresenterOf;

    // The caption is read here and not in Fill, because a change inside the surrounding label
    // calls Fill on the label's presenter alone, while the restyling reaches each presenter below
    // it.
    void Restyle() override {
        const CNode* label = CaptionLabel(this->m_Node);
        this->Control()->setText(WithoutMnemonics(ShownText((label ? *label : this->m_Node).Children)));
        CPresenter::Restyle();
    }

    void Activate() override {
        CPresenter::Activate();
        this->Control()->click();
    }

protected:
    bool HasFace() const override { return false; }

    void SendChange() {
        // Handlers of the first event may remove this presenter, so the click follows only if Send
        // returns true, and nothing is touched after it.
        if (this->Send(EPageEvent::ButtonStateChanged, this->m_Node))
            this->Send(EPageEvent::ButtonClick, this->m_Node);
    }
};

class CCheckBox : public CToggle<QCheckBox> {
public:
    CCheckBox(CNode& node, QWidget* parent) : CToggle(node, parent) {
        // Tristate has to be set before the value: without "checked", SetValue then shows a
        // tristate box as partially checked and a plain one as unchecked.
        Control()->setTristate(node.Has(u"tristate"));
        CCheckBox::SetValue(node.Has(u"checked") ? HtmlValue(true) : HtmlValue());
        // Setting a check state from code does not emit clicked, so SetValue sends no events.
        connect(Control(), &QCheckBox::clicked, this, &CCheckBox::SendChange);
    }

    HtmlValue Value() const override {
        return Control()->checkState() == Qt::PartiallyChecked ? HtmlValue() : HtmlValue(Control()->isChecked());
    }

    void SetValue(const HtmlValue& value) override {
        // Zero unchecks and any other number checks. A value that gives no number means partially
        // checked, or unchecked if the box has only two states.
        const std::optional<int32_t> state = ToInteger(value);
        if (!state && Control()->isTristate())
            Control()->setCheckState(Qt::PartiallyChecked);
        else
            Control()->setCheckState(state.value_or(0) != 0 ? Qt::Checked : Qt::Unchecked);
    }
};

class CRadioButton : public CToggle<QRadioButton> {
public:
    CRadioButton(CNode& node, QWidget* parent) : CToggle(node, parent) {
        // Present stores the presenter only after this constructor returns, so Group finds just
        // the buttons made earlier. The first one creates the QButtonGroup and the others share
        // it, whatever their parent widgets are. If several have "checked", the one made last
        // wins. The signal is connected afterwards, so none of this sends an event.
        const std::vector<CRadioButton*> others = Group();
        m_Group = others.empty() ? std::make_shared<QButtonGroup>() : others.front()->m_Group;
        m_Group->addButton(Control());
        Control()->setChecked(node.Has(u"checked"));
        // The arrow keys check a button without clicking it.
        connect(Control(), &QRadioButton::toggled, this, [this](bool isChecked) {
            // A switch toggles two buttons; only the newly checked one reports it.
            if (isChecked)
                SendChange();
        });
    }

    // The value belongs to the group, so each of its buttons gives the same answer: 2 if the third
    // is checked, and an empty value if none is.
    HtmlValue Value() const override {
        const std::vector<CRadioButton*> group = Group();
        const auto checked = std::ranges::find_if(group, [](auto* each) { return each->Control()->isChecked(); });
        return checked == group.end() ? HtmlValue() : HtmlValue(int32_t(checked - group.begin()));
    }

    void SetValue(const HtmlValue& value) override {
        if (const bool* state = std::get_if<bool>(&value))
            return Check(*state);
        // Anything but a bool is a position in the group. With three buttons, 1 checks the second
        // and unchecks the others; a value that gives no number, or one out of range, unchecks
        // them all.
        for (int32_t position = 0; CRadioButton * each : Group())
            each->Check(ToInteger(value) == position++);
    }

private:
    void Check(bool isChecked) {
        // Keeps a value set by code from sending events. Other buttons that the group unchecks do
        // emit toggled, but their handlers ignore false.
        const QSignalBlocker quiet(Control());
        m_Group->setExclusive(isChecked); // an exclusive group lets no button be unchecked
        Control()->setChecked(isChecked);
        m_Group->setExclusive(true);
    }

    // A label around a button does not count as its parent.
    static const CNode* GroupParent(const CNode& node) {
        return node.Parent->Tag == u"label" ? node.Parent->Parent : node.Parent;
    }

    // Buttons belong together if they have the same name and the same GroupParent. One directly in
    // a div and one in a label in that div are a group; one in a deeper div is not.
    std::vector<CRadioButton*> Group() const {
        std::vector<CRadioButton*> group;
        const CNode* parent = GroupParent(m_Node);
        parent->ForEachDescendant([&](const CNode& node) {
            auto* radio = dynamic_cast<CRadioButton*>(node.Presenter.get());
            if (radio && GroupParent(node) == parent && node.Attribute(u"name") == m_Node.Attribute(u"name"))
                group.push_back(radio);
        });
        return group;
    }

    std::shared_ptr<QButtonGroup> m_Group;
};

} // namespace

std::unique_ptr<CPresenter> MakePushButton(CNode& node, QWidget* parent) {
    return Make<CPushButton>(node, parent);
}

std::unique_ptr<CPresenter> MakeCheckBox(CNode& node, QWidget* parent) {
    return Make<CCheckBox>(node, parent);
}

std::unique_ptr<CPresenter> MakeRadioButton(CNode& node, QWidget* parent) {
    return Make<CRadioButton>(node, parent);
}
