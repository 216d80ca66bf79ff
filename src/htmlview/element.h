// CElement: a handle on one element of a page.
//
// It may be empty, and it stays safe after its element has left the page or the view is gone. An empty handle reads as
// nothing and ignores every change.
#pragma once

#include <QRect>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>
#include <variant>
#include <vector>

class CNode;
class QWidget;

// What a control holds: nothing, a check state, a number or a text.
using HtmlValue = std::variant<std::monostate, bool, int32_t, QString>;

// A number, or a check state as 0 or 1.
std::optional<int32_t> ToInteger(const HtmlValue& value);

// Any value in its plain form; empty for nothing.
QString ToText(const HtmlValue& value);

namespace ElementState {

constexpr uint32_t Disabled = 0x80; // also disables what the element holds

} // namespace ElementState

class CElement {
public:
    CElement() = default;
    explicit CElement(std::shared_ptr<CNode> node) : m_Node(std::move(node)) {}

    explicit operator bool() const { return m_Node != nullptr; }
    bool operator==(const CElement&) const = default;

    // In lower case, as are attribute names.
    QString Tag() const;
    QStringList AttributeNames() const;
    std::optional<QString> Attribute(const QString& name) const;
    QString Id() const { return Attribute("id").value_or(QString()); }

    CElement Parent() const;

    // The descendants, at any depth and in document order, whose attribute has exactly that value.
    std::vector<CElement> FindByAttribute(const QString& name, const QString& value) const;

    // The descendants that match a CSS selector, in which ":root" is this element.
    std::vector<CElement> Select(const QString& selector) const;
    CElement SelectFirst(const QString& selector) const;

    uint32_t State() const;
    void SetState(uint32_t bitsToSet, uint32_t bitsToClear) const;

    // After SetInnerHtml, and until the content changes otherwise, this is exactly the markup that was given.
    QString InnerHtml() const;
    void SetInnerHtml(const QString& html) const;

    // Without markup. For a text or number control it is what the control shows now.
    QString InnerText() const;
    void SetInnerText(const QString& text) const;

    // A number field: its number, nothing when it is empty, or else its text. A text control: its text. A check box:
    // its state, or nothing in the third state. A radio button: the position of the checked one among those of its
    // name under its parent, or nothing; it is set with a check state, or a position. A drop-down or list: the selected
    // option's value, as a number if it is one. Setting a value sends no event.
    HtmlValue Value() const;
    void SetValue(const HtmlValue& value) const;

    // Sets one property of the element's own style; an empty value removes it.
    void SetStyle(const QString& property, const QString& value) const;

    // In the view's coordinates; empty if the element is not shown.
    QRect Box() const;

    // False if its own style or an ancestor's hides it. Within the panel of a tab that is not chosen it is displayed.
    bool IsDisplayed() const;

    // Completes an address that is relative to the element's page.
    QUrl CombineUrl(const QString& address) const;

    // The widget that shows the element, if it has one of its own.
    QWidget* Widget() const;

private:
    std::shared_ptr<CNode> m_Node;
};
