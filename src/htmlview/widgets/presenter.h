// CPresenter: shows one element as a widget, and holds its value.
#pragma once

#include "htmlview/css/style.h"
#include "htmlview/dom/node.h"
#include "htmlview/events.h"

#include <QPointer>
#include <QWidget>

class CPresenter : public QObject {
public:
    // The widget belongs to its parent widget.
    CPresenter(CNode& node, QWidget* widget) : m_Node(node), m_Widget(widget) {}

    QWidget* Widget() const { return m_Widget; }

    // The element's content is new.
    virtual void Fill() {}

    // The element's style, state or content is new.
    virtual void Restyle();

    // The elements around it have their widgets.
    virtual void Link() {}

    virtual HtmlValue Value() const { return {}; }
    virtual void SetValue(const HtmlValue&) {}
    virtual QString Text() const;

    // A label of the element was clicked.
    virtual void Activate() { m_Widget->setFocus(Qt::MouseFocusReason); }

    void UpdateVisibility();

protected:
    // Whether the widget has a face of its own that takes the element's colours.
    virtual bool HasFace() const { return true; }

    const SStyle& Style() const { return *m_Node.Style; }

    // False if the handlers have removed the element, and this presenter with it.
    bool Send(EPageEvent kind, CNode& target, CNode* source = nullptr);

    CNode& m_Node;

private:
    QPalette Palette() const;

    QPointer<QWidget> m_Widget;
};

// A presenter whose widget is a `TWidget`.
template <typename TWidget>
class CPresenterOf : public CPresenter {
public:
    CPresenterOf(CNode& node, QWidget* parent) : CPresenter(node, new TWidget(parent)) {}

protected:
    TWidget* Control() const { return static_cast<TWidget*>(Widget()); }
};

// A number if the text is one, or else the text.
HtmlValue NumberOrText(const QString& text);

// For captions in which Qt would take "&" for the mark of a shortcut.
QString WithoutMnemonics(QString text);
