/*
 * Expands printf-style placeholders against typed arguments without handing the caller's format to
 * the C library. FormatArguments copies plain text, has ParsePlaceholder split what follows a
 * percent sign into checked parts, and lets the type of the next argument choose the Print
 * overload. A number reaches the C formatter only under a conversion that suits its type;
 * otherwise it becomes text and is padded like a string.
 */
#include "platform/text_format.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// Keeps a format from asking for gigabytes of padding.
constexpr int MaxFieldWidth = 1024;

struct SPlaceholder {
    QStringView Flags;
    int Width = 0;
    // -1 means that none was given, which differs from a precision of 0.
    int Precision = -1;
    QChar Conversion;
    // Counts from the percent sign through the conversion letter: 6 for "%-5.2f".
    qsizetype Length = 0;

    bool IsOneOf(QStringView conversions) const { return conversions.contains(Conversion); }
};

// Takes the leading characters that belong to a set off a text.
QStringView TakeWhile(QStringView& text, QStringView set) {
    // The caller's view is shortened as well, so successive calls walk along the placeholder.
    const auto end = std::ranges::find_if(text, [&](QChar character) { return !set.contains(character); });
    const QStringView taken(text.begin(), end);
    text = text.sliced(taken.size());
    return taken;
}

// Without digits this gives 0, so "%.f" has precision 0, as in C. "%5000d" gets width 1024.
int TakeWidth(QStringView& text) {
    return std::min(ParseLeadingInt(TakeWhile(text, u"0123456789")), MaxFieldWidth);
}

// Reads the placeholder that starts at the text's leading percent sign.
std::optional<SPlaceholder> ParsePlaceholder(QStringView text) {
    QStringView rest = text.sliced(1);
    SPlaceholder placeholder;
    placeholder.Flags = TakeWhile(rest, u"-+ #0");
    placeholder.Width = TakeWidth(rest);
    if (!TakeWhile(rest, u".").isEmpty())
        placeholder.Precision = TakeWidth(rest);
    // Length modifiers are dropped because the argument's own type decides: "%hd" and "%lld" both
    // act as "%d".
    TakeWhile(rest, u"hlLwz");
    if (rest.isEmpty())
        return std::nullopt;
    placeholder.Conversion = rest.front();
    placeholder.Length = text.size() - rest.size() + 1;
    // Another letter, or a second percent sign, makes this no placeholder, and the caller then
    // keeps the text.
    return placeholder.IsOneOf(u"diuxXocsSfeEgG") ? std::optional(placeholder) : std::nullopt;
}

// The C format is put together here from checked pieces, so it always matches the number's type.
template <class Number>
QString PrintNumber(const SPlaceholder& placeholder, const char* typePrefix, Number number) {
    QByteArray flags = placeholder.Flags.toLatin1();
    // C leaves the alternative form of a decimal number undefined.
    if (placeholder.IsOneOf(u"diu"))
        flags.replace('#', "");
    // The star takes the width from the argument list, so asprintf must be given it before the
    // number.
    QByteArray format = "%" + flags + "*";
    if (placeholder.Precision >= 0)
        format += "." + QByteArray::number(placeholder.Precision);
    format += typePrefix;
    format += placeholder.Conversion.toLatin1();
    return QString::asprintf(format.constData(), placeholder.Width, number);
}

QString Print(const SPlaceholder& placeholder, const QString& text) {
    // QString::left returns the whole text for a negative count, so a missing precision cuts
    // nothing.
    const QString shown = placeholder.IsOneOf(u"sS") ? text.left(placeholder.Precision) : text;
    return placeholder.Flags.contains(u'-') ? shown.leftJustified(placeholder.Width)
                                            : shown.rightJustified(placeholder.Width);
}

QString Print(const SPlaceholder& placeholder, double number) {
    return placeholder.IsOneOf(u"feEgG") ? PrintNumber(placeholder, "", number)
                                         : Print(placeholder, QString::number(number));
}

QString Print(const SPlaceholder& placeholder, qint64 number) {
    if (placeholder.IsOneOf(u"di"))
        return PrintNumber(placeholder, "ll", number);
    // A negative number keeps its low 32 bits: -1 under "%x" gives ffffffff, not sixteen digits.
    if (placeholder.IsOneOf(u"uxXo"))
        return PrintNumber(placeholder, "ll", number < 0 ? qint64{static_cast<uint32_t>(number)} : number);
    if (placeholder.IsOneOf(u"c"))
        return Print(placeholder, QString(QChar(static_cast<char16_t>(number))));
    return Print(placeholder, QString::number(number));
}

} // namespace

QString FormatArguments(QStringView format, std::initializer_list<SFormatArgument> arguments) {
    QString result;
    const SFormatArgument* next = arguments.begin();
    // Each pass takes at least one character off the format, so the loop ends.
    for (qsizetype percent = format.indexOf(u'%'); percent >= 0; percent = format.indexOf(u'%')) {
        result += format.first(percent);
        format = format.sliced(percent);
        const auto placeholder = ParsePlaceholder(format);
        if (placeholder && next != arguments.end()) {
            // Only a placeholder that is printed uses up an argument; surplus arguments are
            // ignored.
            result += std::visit([&](const auto& value) { return Print(*placeholder, value); }, next++->Value);
            format = format.sliced(placeholder->Length);
        } else {
            result += u'%';
            // "%%" is consumed whole for one sign; after a lone sign, the rest follows as plain
            // text.
            format = format.sliced(format.startsWith(u"%%") ? 2 : 1);
        }
    }
    return result += format;
}

int32_t ParseLeadingInt(QStringView text) {
    using Limits = std::numeric_limits<int32_t>;
    text = text.trimmed();
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.sliced(1);

    // Capping at 2147483648 after each digit keeps the product within 64 bits. A negative number
    // may use that whole magnitude, while a positive one is cut to 2147483647 at the end.
    int64_t magnitude = 0;
    for (const QChar digit : TakeWhile(text, u"0123456789"))
        magnitude = std::min(magnitude * 10 + digit.digitValue(), -int64_t{Limits::min()});
    return static_cast<int32_t>(negative ? -magnitude : std::min<int64_t>(magnitude, Limits::max()));
}
