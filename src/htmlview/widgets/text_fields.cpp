// Text fields, number fields and text areas.
#include "htmlview/dom/text.h"
#include "htmlview/widgets/factory.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QValidator>

namespace {

// Qt's editors alter some characters, so the text that was given is kept for as long as it is not edited.
template <typename TEditor>
class CTextControl : public CPresenterOf<TEditor> {
public:
    // The base class depends on TEditor, so its members are found only through `this->`.
    CTextControl(CNode& node, QWidget* parent) : CPresenterOf<TEditor>(node, parent) {
        this->Control()->setPlaceholderText(node.Attribute(u"placeholder"));
        this->Control()->setReadOnly(node.Has(u"readonly"));
    }

    void Fill() override {
        const CNode& node = this->m_Node;
        // The "value" attribute counts only if the element has neither children nor given HTML.
        SetValue(node.Children.empty() && !node.GivenHtml ? node.Attribute(u"value") : RawText(node));
    }

    HtmlValue Value() const override { return Text(); }

    void SetValue(const HtmlValue& value) override {
        // m_Given must be set before Shown is called, since the text area takes its line ends from
        // it. What the editor then shows is remembered, so that Text can tell whether it was
        // edited.
        m_Given = ToText(value);
        Show(m_Given);
        m_GivenAsShown = Shown();
    }

    QString Text() const override {
        const QString shown = Shown();
        // A text area given "a\nb\r\nc" shows "a\r\nb\r\nc", yet this returns the given text until
        // an edit makes the shown text differ. Undoing the edit brings the given text back.
        return shown == m_GivenAsShown ? m_Given : shown;
    }

protected:
    virtual void Show(const QString& text) = 0;
    virtual QString Shown() const = 0;

    QString m_Given;

private:
    QString m_GivenAsShown;
};

// As wide as a number of digits.
class CLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    // Qt would keep every release from the window.
    void keyReleaseEvent(QKeyEvent* event) override { event->ignore(); }

    QSize sizeHint() const override {
        // Qt's minimum width already has room for one character, hence one digit fewer: 20 digits
        // add the width of 19 zeros.
        const int width = minimumSizeHint().width() + (Digits - 1) * fontMetrics().horizontalAdvance('0');
        return {width, QLineEdit::sizeHint().height()};
    }

    int Digits = 0;
};

class CTextField : public CTextControl<CLineEdit> {
public:
    CTextField(CNode& node, QWidget* parent, int defaultSize = 20) : CTextControl(node, parent) {
        constexpr int MaxSize = 500;
        const int size = node.Attribute(u"size").toInt();
        // A size that is missing, unreadable or negative gives the default, and 600 gives 500.
        Control()->Digits = size > 0 ? std::min(size, MaxSize) : defaultSize;
        // Qt would otherwise cut the text at 32767 characters.
        Control()->setMaxLength(std::numeric_limits<int>::max());
    }

    void Restyle() override {
        Control()->setAlignment(ToHorizontalAlignment(Style().TextAlign) | Qt::AlignVCenter);
        CPresenter::Restyle();
    }

private:
    void Show(const QString& text) override {
        Control()->setText(text);
        // setText leaves the cursor at the end, which would scroll a long text to its tail.
        Control()->setCursorPosition(0);
    }

    QString Shown() const override { return Control()->text(); }
};

// Unlike Qt's own, it refuses digits that would overflow and knows no group separators.
class CInt32Validator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int&) const override {
        text = text.trimmed();
        // A lone minus sign must pass as unfinished, or no negative number could be typed. "12a"
        // is invalid, so the key press that would make it is refused.
        if (text.isEmpty() || text == u"-")
            return Intermediate;
        return ToInteger(NumberOrText(text)) ? Acceptable : Invalid;
    }
};

class CNumberField : public CTextField {
public:
    CNumberField(CNode& node, QWidget* parent) : CTextField(node, parent, /*defaultSize=*/7) {
        // The control is the validator's parent and deletes it.
        Control()->setValidator(new CInt32Validator(Control()));
    }

    // An empty field gives an empty HtmlValue rather than an empty string.
    HtmlValue Value() const override { return Text().isEmpty() ? HtmlValue() : NumberOrText(Text()); }
};

class CLinesEdit : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

    QSize sizeHint() const override { return {QPlainTextEdit::sizeHint().width(), HeightOf(Rows)}; }
    QSize minimumSizeHint() const override { return {QPlainTextEdit::minimumSizeHint().width(), HeightOf(1)}; }

    int Rows = 3;

private:
    int HeightOf(int rows) const {
        // The frame, the document margin and one more pixel count at top and bottom. With a line
        // spacing of 16, a frame of 1 and a margin of 4, three rows need 48 + 2 * 6 = 60 pixels.
        return rows * fontMetrics().lineSpacing() + 2 * (frameWidth() + qRound(document()->documentMargin()) + 1);
    }
};

class CTextArea : public CTextControl<CLinesEdit> {
public:
    CTextArea(CNode& node, QWidget* parent) : CTextControl(node, parent) {
        constexpr int MaxRows = 100;
        // Tab moves on to the next control instead of being typed into the text.
        Control()->setTabChangesFocus(true);
        // A missing, unreadable or negative number leaves the default of Rows.
        if (const int rows = node.Attribute(u"rows").toInt(); rows > 0)
            Control()->Rows = std::min(rows, MaxRows);
    }

private:
    void Show(const QString& text) override { Control()->setPlainText(text); }

    // The raw text keeps no-break spaces; lines end as they did in the text given.
    QString Shown() const override {
        // Raw text has U+2029 between paragraphs and U+2028 at line breaks within one. The pattern
        // is static so that it is compiled only once.
        static const QRegularExpression lineEnd("[\\x{2028}\\x{2029}]");
        return Control()->document()->toRawText().replace(lineEnd, m_Given.contains("\r\n") ? "\r\n" : "\n");
    }
};

} // namespace

std::unique_ptr<CPresenter> MakeTextField(CNode& node, QWidget* parent) {
    return Make<CTextField>(node, parent);
}

std::unique_ptr<CPresenter> MakeNumberField(CNode& node, QWidget* parent) {
    return Make<CNumberField>(node, parent);
}

std::unique_ptr<CPresenter> MakeTextArea(CNode& node, QWidget* parent) {
    return Make<CTextArea>(node, parent);
}
