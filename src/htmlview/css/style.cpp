/*
 * Writes declared property values into an SStyle. A table built on first use maps property names
 * to setters, some listed singly and some added in families for sides, extents and image layers.
 * ApplyDeclarations looks up each property and hands its setter an SValue, which joins the text
 * with the parent's style and the base address, so that relative sizes and addresses are resolved
 * when read. A later declaration overwrites an earlier one, so callers must pass the weakest
 * first.
 */
#include "htmlview/css/style.h"

#include <QFontInfo>
#include <QHash>

namespace {

constexpr int MaxFontPixels = 200;

// A declared value, and the ways to read it.
struct SValue {
    QString Text;
    // Held by reference, like the base, so an SValue must not outlive the call it is made for.
    const SStyle& Parent;
    const QUrl& Base;

    SValue With(const QString& text) const { return {text, Parent, Base}; }
    // An index past the last word gives an empty text, which setters can test like any other.
    SValue Word(qsizetype index) const { return With(Words(Text).value(index)); }
    bool Is(QStringView keyword) const { return keyword.compare(Text, Qt::CaseInsensitive) == 0; }
    // QFontInfo gives pixels even for a font set in points, where QFont::pixelSize() is -1.
    int FontPixels() const { return QFontInfo(Parent.Font).pixelSize(); }
    // The font size is looked up only for text that ends in "em", and it is the parent's, not that
    // of the style being filled.
    SLength Length() const { return ParseLength(Text, Text.endsWith("em") ? FontPixels() : 0); }
    // Negative lengths become 0. Margins, which may be negative, read Length() instead.
    int Pixels() const { return std::max(0, Length().Pixels()); }
    double Factor() const { return std::max(0.0, Length().Amount); }
    QColor Color() const { return ParseColor(Text); }
    QUrl Url() const { return Resolve(Base, AddressIn(Text)); }

    EAlign Align() const {
        // Words that are not listed, such as "left" and "top", give Start.
        static const QHash<QString, EAlign> names = {
            {"center", EAlign::Center},   {"middle", EAlign::Center},   {"end", EAlign::End},
            {"flex-end", EAlign::End},    {"right", EAlign::End},       {"bottom", EAlign::End},
            {"baseline", EAlign::Center}, {"stretch", EAlign::Stretch}, {"space-between", EAlign::SpaceBetween}};
        return names.value(Text.toLower(), EAlign::Start);
    }

    // Of one to four words, the one for that side.
    SValue ForSide(int side) const {
        const qsizetype count = Words(Text).size();
        // A missing left takes the right, and any other missing side takes the top. "1px 2px"
        // gives top and bottom 1, right and left 2; with "1px 2px 3px" the left is 2 as well.
        return Word(side < count ? side : side == LeftSide && count > 1 ? RightSide : TopSide);
    }

    SLength Position() const {
        // Text that is no length is read as a name: "center" is 50%, "right" and "bottom" are
        // 100%, and others are 0%.
        const bool isNamed = Length().IsAuto();
        const double percent = Align() == EAlign::Center ? 50 : Align() == EAlign::End ? 100 : 0;
        return isNamed ? SLength{SLength::EUnit::Percent, percent} : Length();
    }
};

using Setter = std::function<void(SStyle&, const SValue&)>;
using Setters = QHash<QString, Setter>;

void SetDisplay(SStyle& style, const SValue& value) {
    static const QHash<QString, EDisplay> names = {{"none", EDisplay::None},
                                                   {"flex", EDisplay::Flex},
                                                   {"inline", EDisplay::Inline},
                                                   {"inline-block", EDisplay::Inline}};
    // Any word not listed, such as "table", makes a block.
    style.Display = names.value(value.Text.toLower(), EDisplay::Block);
}

void SetFlex(SStyle& style, const SValue& value) {
    // "1" grows from zero and may shrink, as its second word is empty. "1 0 auto" grows from the
    // element's own size and does not shrink.
    style.Grow = value.Is(u"auto") ? 1 : value.Word(0).Factor();
    style.Shrinks = !value.Is(u"none") && !value.Word(1).Is(u"0");
    style.GrowsFromZero = style.Grow > 0 && !value.Text.endsWith("auto");
}

void SetGap(SStyle& style, const SValue& value) {
    // "6px 8px" gives rows 6 and columns 8; a single length serves both.
    style.RowGap = value.ForSide(TopSide).Pixels();
    style.ColumnGap = value.ForSide(RightSide).Pixels();
}

void SetFontSize(SStyle& style, const SValue& value) {
    // Text that is no length leaves the size as it was. With a parent font of 16 pixels, "150%"
    // gives 150 * 16 / 100 = 24. The lower limit matters because QFont refuses a pixel size of 0.
    if (const auto pixels = value.Length(); !pixels.IsAuto()) {
        const double size = pixels.IsPercent() ? pixels.Amount * value.FontPixels() / 100 : pixels.Amount;
        style.Font.setPixelSize(std::clamp(qRound(size), 1, MaxFontPixels));
    }
}

void SetFontFamily(SStyle& style, const SValue& value) {
    // The split comes before the quotes are removed, so a comma within a quoted name does not
    // divide it.
    QStringList families = SplitOutsideBrackets(value.Text, ',');
    std::ranges::transform(families, families.begin(), Unquoted);
    if (!families.isEmpty())
        style.Font.setFamilies(families);
}

void SetWhiteSpace(SStyle& style, const SValue& value) {
    // "pre" keeps spaces and does not wrap, "pre-wrap" keeps them and wraps, "nowrap" does
    // neither.
    style.Wraps = !value.Is(u"nowrap") && !value.Is(u"pre");
    style.KeepsSpaces = value.Text.startsWith("pre");
}

void SetOverflow(SStyle& style, const SValue& value) {
    style.Scrolls = value.Is(u"auto") || value.Is(u"scroll");
}

void SetMargin(SStyle& style, int side, const SValue& value) {
    style.Margin[side] = value.Is(u"auto") ? std::nullopt : std::optional(value.Length().Pixels());
}

void SetBorder(SStyle& style, int side, const SValue& value) {
    // A border without a width is one pixel wide. The words may come in any order: "2px solid red"
    // sets the width to 2, passes over "solid", which is neither length nor colour, and sets the
    // colour.
    style.BorderWidth[side] = value.Is(u"none") ? 0 : 1;
    for (const QString& text : Words(value.Text)) {
        const SValue word = value.With(text);
        if (!word.Length().IsAuto())
            style.BorderWidth[side] = word.Pixels();
        else if (word.Color().isValid())
            style.BorderColor[side] = word.Color();
    }
}

// Adds a property for each side, and one for all four; `name` has "%1" where the side is named.
void AddSides(Setters& setters, const QString& name, void (*set)(SStyle&, int, const SValue&),
              bool wordPerSide = true) {
    // Must stay in the order of ESide, whose values index it.
    constexpr Sides<const char*> sideNames = {"-top", "-right", "-bottom", "-left"};
    // "border%1-width" becomes "border-top-width" and so on; an empty argument gives
    // "border-width" for all four.
    for (int side = TopSide; side <= LeftSide; ++side)
        setters[name.arg(sideNames[side])] = [=](SStyle& style, const SValue& value) { set(style, side, value); };
    // Without wordPerSide each side gets the whole value. "border" needs that, as the words of
    // "1px solid red" describe one line and not three sides.
    setters[name.arg("")] = [=](SStyle& style, const SValue& value) {
        for (int side = TopSide; side <= LeftSide; ++side)
            set(style, side, wordPerSide ? value.ForSide(side) : value);
    };
}

// The member pointer picks the axis, so width and height share these three setters.
void AddExtent(Setters& setters, const QString& name, SExtent SStyle::*extent) {
    setters[name] = [=](auto& s, auto& v) { (s.*extent).Size = v.Length(); };
    setters["min-" + name] = [=](auto& s, auto& v) { (s.*extent).Min = v.Length(); };
    setters["max-" + name] = [=](auto& s, auto& v) { (s.*extent).Max = v.Length(); };
}

void AddLayer(Setters& setters, const QString& name, SImageLayer SStyle::*layer) {
    setters[name + "-image"] = [=](auto& s, auto& v) { (s.*layer).Image = v.Url(); };
    setters[name + "-image-transformation"] = [=](auto& s, auto& v) { (s.*layer).IsMirrored = v.Is(u"flip-x()"); };
    setters[name + "-repeat"] = [=](auto& s, auto& v) { (s.*layer).Repeats = !v.Is(u"no-repeat"); };
    setters[name + "-position-left"] = [=](auto& s, auto& v) { (s.*layer).Left = v.Position(); };
    setters[name + "-position-top"] = [=](auto& s, auto& v) { (s.*layer).Top = v.Position(); };
    // ForSide serves here to pick the first word for left and the second for top. A lone word
    // counts for both, so "center" gives 50% each way.
    setters[name + "-position"] = [=](auto& s, auto& v) {
        (s.*layer).Left = v.ForSide(0).Position();
        (s.*layer).Top = v.ForSide(1).Position();
    };
}

Setters SimpleSetters() {
    // "background" reads a colour only; images come through the layer properties. A numeric font
    // weight is bold from QFont::DemiBold upwards.
    return {
        {"display", SetDisplay},
        {"overflow", SetOverflow},
        {"overflow-y", SetOverflow},
        {"flex", SetFlex},
        {"flex-grow", [](auto& s, auto& v) { s.Grow = v.Factor(); }},
        {"flex-shrink", [](auto& s, auto& v) { s.Shrinks = v.Factor() > 0; }},
        {"flex-direction", [](auto& s, auto& v) { s.IsColumn = v.Is(u"column"); }},
        {"gap", SetGap},
        {"row-gap", [](auto& s, auto& v) { s.RowGap = v.Pixels(); }},
        {"column-gap", [](auto& s, auto& v) { s.ColumnGap = v.Pixels(); }},
        {"justify-content", [](auto& s, auto& v) { s.Justify = v.Align(); }},
        {"align-items", [](auto& s, auto& v) { s.AlignItems = v.Align(); }},
        {"align-self", [](auto& s, auto& v) { s.AlignSelf = v.Align(); }},
        {"vertical-align", [](auto& s, auto& v) { s.VerticalAlign = v.Align(); }},
        {"text-align", [](auto& s, auto& v) { s.TextAlign = v.Align(); }},
        {"white-space", SetWhiteSpace},
        {"color", [](auto& s, auto& v) { s.Color = v.Is(u"inherit") ? v.Parent.Color : v.Color(); }},
        {"background", [](auto& s, auto& v) { s.Background = v.Color(); }},
        {"background-color", [](auto& s, auto& v) { s.Background = v.Color(); }},
        {"border-radius", [](auto& s, auto& v) { s.BorderRadius = v.Pixels(); }},
        {"font-family", SetFontFamily},
        {"font-size", SetFontSize},
        {"font-weight", [](auto& s, auto& v) { s.Font.setBold(v.Is(u"bold") || v.Text.toInt() >= QFont::DemiBold); }},
        {"font-style", [](auto& s, auto& v) { s.Font.setItalic(v.Is(u"italic")); }},
        {"text-decoration", [](auto& s, auto& v) { s.Font.setUnderline(v.Is(u"underline")); }},
        {"behavior", [](auto& s, auto& v) { s.Behaviors = Words(v.Text); }},
    };
}

Setters AllSetters() {
    Setters setters = SimpleSetters();
    AddExtent(setters, "width", &SStyle::Width);
    AddExtent(setters, "height", &SStyle::Height);
    AddSides(setters, "margin%1", SetMargin);
    AddSides(setters, "padding%1", [](SStyle& s, int side, const SValue& v) { s.Padding[side] = v.Pixels(); });
    AddSides(setters, "border%1", SetBorder, /*wordPerSide=*/false);
    AddSides(setters, "border%1-width", [](SStyle& s, int side, const SValue& v) { s.BorderWidth[side] = v.Pixels(); });
    AddSides(setters, "border%1-color", [](SStyle& s, int side, const SValue& v) { s.BorderColor[side] = v.Color(); });
    AddLayer(setters, "background", &SStyle::BackgroundLayer);
    AddLayer(setters, "foreground", &SStyle::ForegroundLayer);
    return setters;
}

} // namespace

void ApplyDeclarations(SStyle& style, const Declarations& declarations, const SStyle& parent, const QUrl& base) {
    static const Setters setters = AllSetters();
    // Names are looked up as they are, so they must be in lower case, as ParseDeclarations makes
    // them.
    for (const auto& [property, value] : declarations)
        if (const auto setter = setters.find(property); setter != setters.end())
            (*setter)(style, {value, parent, base});
}

QMargins ToMargins(const Sides<int>& sides) {
    // QMargins starts at the left, while Sides starts at the top.
    return {sides[LeftSide], sides[TopSide], sides[RightSide], sides[BottomSide]};
}

Qt::Alignment ToHorizontalAlignment(EAlign align) {
    // Stretch and SpaceBetween have no counterpart here and go left, as Start does.
    return align == EAlign::Center ? Qt::AlignHCenter : align == EAlign::End ? Qt::AlignRight : Qt::AlignLeft;
}
