/*
 * Shows a run of inline nodes in a QLabel, as plain text if it holds only text and line breaks,
 * otherwise as rich text. RichText fills m_Links, and an activated link comes back to FollowLink
 * as a position in that list. A left click on a label without links goes to the control that
 * LabelledControl finds.
 */
#include "htmlview/widgets/text_label.h"

#include "htmlview/dom/text.h"
#include "htmlview/page.h"
#include "htmlview/widgets/factory.h"

#include <QMouseEvent>

CTextLabel::CTextLabel(const NodeList& run, CNode& container, QWidget* parent)
    : QLabel(parent), m_Container(container.weak_from_this()) {
    setTextFormat(Qt::PlainText);
    setFont(container.Style->Font);
    setAlignment(ToHorizontalAlignment(container.Style->TextAlign) | Qt::AlignVCenter);
    const bool isLink = container.Tag == u"a" && container.Has(u"href");
    // The run holds only what is inside the link, so the container itself is passed to make the
    // anchor part of the text.
    if (isLink)
        ShowRichText({container.shared_from_this()});
    else if (std::ranges::all_of(run, [](const auto& node) { return node->IsText() || node->Tag == u"br"; }))
        setText(ShownText(run));
    else
        ShowRichText(run);
    // Must be measured after the font and text are set but before wrapping is on, because QLabel's
    // hint for wrapped text is not the width of the longest line.
    m_UnwrappedWidth = QLabel::sizeHint().width();
    setWordWrap(container.Style->Wraps);
}

void CTextLabel::ShowRichText(const NodeList& run) {
    setTextFormat(Qt::RichText);
    setText(RichText(run, m_Links));
    setTextInteractionFlags(m_Links.empty() ? Qt::NoTextInteraction
                                            : Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(this, &QLabel::linkActivated, this, &CTextLabel::FollowLink);
}

void CTextLabel::FollowLink(const QString& position) const {
    if (CNode& link = *m_Links.at(position.toUInt()); link.Page)
        link.Page->Send(EPageEvent::HyperlinkClick, link);
}

QSize CTextLabel::sizeHint() const {
    return wordWrap() ? QSize(m_UnwrappedWidth, heightForWidth(m_UnwrappedWidth)) : QLabel::sizeHint();
}

void CTextLabel::mousePressEvent(QMouseEvent* event) {
    const std::shared_ptr<CNode> container = m_Container.lock();
    // LabelledControl may search through the label's Page, so a node that is gone or has none must
    // be ruled out first.
    const CNode* control = container && container->Page ? LabelledControl(*container) : nullptr;
    if (control && !control->IsDisabled() && m_Links.empty() && event->button() == Qt::LeftButton)
        control->Presenter->Activate();
    else
        QLabel::mousePressEvent(event);
}

CNode* LabelledControl(const CNode& label) {
    if (label.Tag != u"label")
        return nullptr;
    const NodeList held = label.Descendants(IsControl);
    // A "for" that finds nothing is final: the controls held inside are not tried. Controls
    // without a Presenter are dropped below, so callers can use it unchecked.
    CNode* control = label.Has(u"for") ? label.Page->FindById(label.Attribute(u"for"))
                     : held.empty()    ? nullptr
                                       : held.front().get();
    return control && control->Presenter ? control : nullptr;
}
