/*
 * Carries an element's style and state over to its widget, and its events to the page. Restyle()
 * can be repeated at will, since it sets everything from the element's present state.
 */
#include "htmlview/widgets/presenter.h"

#include "htmlview/dom/text.h"
#include "htmlview/page.h"

void CPresenter::Restyle() {
    const QString title = m_Node.Attribute(u"title");
    // The tag makes Qt treat the tip as rich text, which wraps long lines; escaping keeps markup
    // in the title literal.
    m_Widget->setToolTip(title.isEmpty() ? title : "<qt>" + title.toHtmlEscaped() + "</qt>");
    if (m_Widget->objectName().isEmpty()) // a host may have named its control
        m_Widget->setObjectName(m_Node.Attribute(u"id"));
    m_Widget->setFont(Style().Font);
    m_Widget->setPalette(Palette());
    m_Widget->setEnabled(!m_Node.IsDisabled());
    UpdateVisibility();
}

void CPresenter::UpdateVisibility() {
    const bool isHidden = Style().Display == EDisplay::None || m_Node.IsCollapsed;
    if (isHidden || m_Widget->isHidden())
        m_Widget->setHidden(isHidden);
}

// The disabled colours are left alone, so that a disabled control still looks it.
QPalette CPresenter::Palette() const {
    QPalette palette;
    const auto paint = [&](std::initializer_list<QPalette::ColorRole> roles, const QColor& color) {
        for (const QPalette::ColorRole role : roles)
            for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
                if (color.isValid())
                    palette.setColor(group, role, color);
    };
    paint({QPalette::WindowText}, Style().Color);
    // Widgets without a face of their own get only the text colour, so their background stays out
    // of the palette.
    if (HasFace()) {
        paint({QPalette::Text, QPalette::ButtonText}, Style().Color);
        paint({QPalette::Base, QPalette::Button}, Style().Background);
    }
    return palette;
}

QString CPresenter::Text() const {
    return RawText(m_Node);
}

bool CPresenter::Send(EPageEvent kind, CNode& target, CNode* source) {
    // Handlers may delete this presenter, so the guard is taken before the call. After a false
    // result the caller must not touch its members.
    const QPointer<CPresenter> self = this;
    m_Node.Page->Send(kind, target, source);
    return !self.isNull();
}

// "42" becomes the number 42, while "4.5", an empty text or anything beyond 32 bits stays text.
HtmlValue NumberOrText(const QString& text) {
    bool isNumber = false;
    const int32_t number = text.toInt(&isNumber);
    return isNumber ? HtmlValue(number) : HtmlValue(text);
}

QString WithoutMnemonics(QString text) {
    // "Salt & Pepper" becomes "Salt && Pepper", which Qt shows with a single "&".
    return text.replace('&', "&&");
}
