/*
 * Shows an element that holds others by arranging text labels and child widgets in a layout.
 * Restyle drops the old layout and labels, and Arrange builds new ones: neighbouring text and
 * plain inline elements share a label, while other elements go through Present, which returns the
 * widget they already have or makes it. Controls therefore keep their state when the box around
 * them is restyled. Link comes after that, once the presenters of other nodes exist.
 */
#include "htmlview/widgets/box.h"

#include "htmlview/dom/text.h"
#include "htmlview/page.h"
#include "htmlview/widgets/factory.h"
#include "htmlview/widgets/frame.h"
#include "htmlview/widgets/text_label.h"

#include <QGroupBox>
#include <QScrollArea>

namespace {

constexpr int InlineGap = 6;

// A legend is listed because CGroupBox shows it as its title.
bool IsNeverShown(const CNode& node) {
    static const QStringList tags = {"head", "style", "script", "link", "legend"};
    return tags.contains(node.Tag);
}

bool IsBlock(const CNode& node) {
    // Adopt gives text nodes no Style, so IsText has to be tested first.
    return !node.IsText() && node.Style->Display != EDisplay::Inline;
}

// Inline, and with nothing in or about it that a run of text could not show.
bool FitsInText(const CNode& node) {
    if (node.IsText())
        return true;
    // An element that has a widget stays out of the text from then on. One unfit child is enough:
    // a span around an input gets a box of its own.
    return !node.Presenter && !IsBlock(node) && !IsControl(node) && !node.Has(u"title") && !node.Has(u"panel") &&
           node.Style->Width.Size.IsAuto() &&
           std::ranges::all_of(node.Children, [](const auto& child) { return FitsInText(*child); });
}

QWidget* AddScroller(QWidget* frame) {
    auto* scroller = new QScrollArea(frame);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidget(new QWidget);
    // QScrollArea::setWidget turns this flag on, so it can only be cleared afterwards.
    scroller->widget()->setAutoFillBackground(false);
    scroller->viewport()->setAutoFillBackground(false);
    frame->setLayout(new QVBoxLayout);
    frame->layout()->setContentsMargins(0, 0, 0, 0);
    frame->layout()->addWidget(scroller);
    return scroller->widget();
}

class CGroupBox : public CBox {
public:
    CGroupBox(CNode& node, QWidget* parent) : CBox(node, SOwnWidget{new QGroupBox(parent)}) {}

    void Restyle() override {
        const CNode* legend = m_Node.Child(u"legend");
        static_cast<QGroupBox*>(Widget())->setTitle(legend ? WithoutMnemonics(ShownText(legend->Children)) : QString());
        CBox::Restyle();
    }
};

} // namespace

CBox::CBox(CNode& node, QWidget* parent) : CBox(node, SOwnWidget{new CFrame(parent)}) {}

// SOwnWidget keeps this overload apart from the one that takes a parent. Whether the box scrolls
// is settled here, once; Restyle only works inside m_Content.
CBox::CBox(CNode& node, SOwnWidget own)
    : CPresenter(node, own.Widget), m_Content(node.Style->Scrolls ? AddScroller(own.Widget) : own.Widget) {}

void CBox::Restyle() {
    // A widget accepts no second layout while it has one. Deleting the old one leaves the child
    // widgets alive.
    delete m_Content->layout();
    for (const QPointer<QWidget>& label : std::exchange(m_Labels, {}))
        m_Node.Page->Retire(label);
    if (auto* frame = dynamic_cast<CFrame*>(Widget()))
        frame->SetLook(Style(), m_Node.Page->Host);
    QLayout* layout = Arrange();
    layout->setContentsMargins(ToMargins(Style().Padding));
    m_Content->setLayout(layout);
    CPresenter::Restyle();
}

void CBox::Link() {
    if (const CNode* control = LabelledControl(m_Node))
        control->Presenter->Widget()->setAccessibleName(ShownText(m_Node.Children));
    // Only direct children are searched, because the scroller of a nested box sits deeper, under
    // m_Content.
    if (auto* scroller = Widget()->findChild<QScrollArea*>({}, Qt::FindDirectChildrenOnly))
        if (m_Node.Descendants(IsControl).empty()) // no control brings the keyboard here
            scroller->setFocusPolicy(Qt::StrongFocus);
}

SFlow CBox::Flow() const {
    if (Style().Display != EDisplay::Flex)
        return {Qt::Vertical, Style().RowGap, Style().VerticalAlign};
    return {Style().IsColumn ? Qt::Vertical : Qt::Horizontal, Style().IsColumn ? Style().RowGap : Style().ColumnGap,
            Style().Justify, Style().AlignItems};
}

QLayout* CBox::Arrange() {
    auto* layout = new CFlexLayout(Flow());
    if (Style().Display == EDisplay::Flex) {
        AddItems(*layout, m_Node.Children);
        return layout;
    }
    NodeList line;
    bool hasControls = false;
    for (const auto& child : m_Node.Children) {
        // A br ends the line only if the line holds something other than text. "Name", input, br,
        // "Age", input gives two rows, whereas "a", br, "b" stays together as one run, and the
        // label deals with the break.
        const bool breaksLine = child->Tag == u"br" && hasControls;
        if (!IsBlock(*child) && !breaksLine) {
            line.push_back(child);
            hasControls = hasControls || !FitsInText(*child);
            continue;
        }
        AddLine(*layout, std::exchange(line, {}));
        AddItems(*layout, {child});
        hasControls = false;
    }
    AddLine(*layout, line);
    return layout;
}

void CBox::AddLine(CFlexLayout& column, const NodeList& line) {
    // An empty line also passes this test, and AddText then adds nothing, so two blocks in a row
    // get no empty row between them.
    if (std::ranges::all_of(line, [this](const auto& node) { return IsText(*node); }))
        return AddText(column, line);
    auto* row = new CFlexLayout({Qt::Horizontal, InlineGap, Style().TextAlign, EAlign::Center});
    AddItems(*row, line);
    column.Add(row);
}

void CBox::AddItems(CFlexLayout& layout, const NodeList& nodes) {
    NodeList run;
    for (const auto& node : nodes) {
        if (IsText(*node)) {
            run.push_back(node);
        } else if (!IsNeverShown(*node)) {
            // The text gathered so far has to go in before the widget to keep the order: "Size",
            // input, "cm" becomes label, field, label.
            AddText(layout, std::exchange(run, {}));
            layout.Add(Present(*node, m_Content), node->Style);
        }
    }
    AddText(layout, run);
}

void CBox::AddText(CFlexLayout& layout, const NodeList& run) {
    // The check box or radio button already shows this text as its own, and a label here would
    // repeat it.
    const bool isCaption = m_Node.Tag == u"label" && std::ranges::any_of(m_Node.Children, [](const auto& child) {
                               return CaptionLabel(*child) != nullptr;
                           });
    if (isCaption || ShownText(run).isEmpty())
        return;
    auto* label = new CTextLabel(run, m_Node, m_Content);
    if (label->isHidden())
        label->show();
    m_Labels.emplace_back(label);
    layout.Add(label, nullptr);
}

// In a flex box every element is an item of its own.
bool CBox::IsText(const CNode& node) const {
    return Style().Display == EDisplay::Flex ? node.IsText() || node.Tag == u"br" : FitsInText(node);
}

// CToggle::Restyle and CBox::AddText both ask this, so that the caption appears once. A label
// around a check box and "Keep" is its caption. With a text field in the same label there are two
// controls, the result is null, and the text gets a label of its own.
const CNode* CaptionLabel(const CNode& control) {
    const QString type = control.Attribute(u"type").toLower();
    const bool isWrapped = (type == u"checkbox" || type == u"radio") && control.Parent->Tag == u"label";
    return isWrapped && control.Parent->Descendants(IsControl).size() == 1 ? control.Parent : nullptr;
}

std::unique_ptr<CPresenter> MakeBox(CNode& node, QWidget* parent) {
    return Make<CBox>(node, parent);
}

std::unique_ptr<CPresenter> MakeGroupBox(CNode& node, QWidget* parent) {
    return Make<CGroupBox>(node, parent);
}
