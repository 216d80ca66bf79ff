/*
 * Turns the text of style values into lengths and colours. A length is parsed once into an amount
 * with its kind, and a percentage stays open until Of is told the whole it belongs to. Colours are
 * tried as "rgb(...)", as hex with opacity, as system names, and last as whatever Qt can read.
 */
#include "htmlview/css/values.h"

#include <QGuiApplication>
#include <QHash>
#include <QPalette>
#include <QRegularExpression>

namespace {

constexpr double MaxAmount = 10000;

std::optional<QColor> SystemColor(const QString& name) {
    static const QHash<QString, QPalette::ColorRole> roles = {
        {"window", QPalette::Base},         {"windowtext", QPalette::Text},
        {"canvas", QPalette::Window},       {"canvastext", QPalette::WindowText},
        {"field", QPalette::Base},          {"fieldtext", QPalette::Text},
        {"buttonface", QPalette::Button},   {"buttontext", QPalette::ButtonText},
        {"highlight", QPalette::Highlight}, {"highlighttext", QPalette::HighlightedText},
        {"threedface", QPalette::Window},   {"threedshadow", QPalette::Mid},
        {"linktext", QPalette::Link}};
    if (name == u"graytext")
        return QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text);
    // Without this check an unknown name would read as role 0, which is a real colour, and
    // ParseColor would never ask Qt.
    if (!roles.contains(name))
        return {};
    return QGuiApplication::palette().color(QPalette::Active, roles[name]);
}

// Missing channels count as 0 and a missing opacity as 1, so "rgb(300, 20)" gives 255, 20, 0,
// opaque.
QColor FunctionalColor(const QString& text) {
    const QStringList numbers = text.section('(', 1).section(')', 0, 0).split(',');
    const auto channel = [&](int index) { return std::clamp(numbers.value(index).toInt(), 0, 255); };
    QColor color(channel(0), channel(1), channel(2));
    color.setAlphaF(qBound(0.0f, numbers.value(3, "1").toFloat(), 1.0f));
    return color;
}

} // namespace

std::optional<int> SLength::Of(std::optional<int> whole) const {
    if (IsAuto() || (IsPercent() && !whole))
        return {};
    // A percentage is held to the whole: 50% of 301 rounds to 151, and 150% of it gives 301.
    return qRound(IsPercent() ? std::min(Amount, 100.0) * *whole / 100 : Amount);
}

// At a font of 16 pixels "1.5em" is 24, and "12pt" is 16 at any font size. A bare number is
// pixels, a negative percentage becomes 0, and "5 px" does not match because of the blank.
SLength ParseLength(const QString& text, int fontPixels) {
    static const QRegularExpression form(R"(^([-+]?(?:\d+(?:\.\d*)?|\.\d+))(px|pt|em|%|)$)");
    const QRegularExpressionMatch match = form.match(text.toLower());
    if (!match.hasMatch())
        return {};
    const QString unit = match.captured(2);
    const double scale = unit == u"em" ? fontPixels : unit == u"pt" ? 96.0 / 72 : 1;
    const double least = unit == u"%" ? 0 : -MaxAmount;
    return {unit == u"%" ? SLength::EUnit::Percent : SLength::EUnit::Pixels,
            std::clamp(match.captured(1).toDouble() * scale, least, MaxAmount)};
}

QColor ParseColor(const QString& text) {
    const QString name = text.toLower();
    if (name.startsWith("rgb"))
        return FunctionalColor(name);
    // "#11223344" is passed on as "#44112233".
    if (name.startsWith('#') && name.size() == 9) // Qt wants the opacity first
        return QColor::fromString('#' + name.right(2) + name.mid(1, 6));
    return SystemColor(name).value_or(QColor::fromString(name));
}
