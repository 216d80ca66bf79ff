// Format: printf-style formatting that is safe for formats which come from data files.
#pragma once

#include <QString>

#include <concepts>
#include <initializer_list>
#include <variant>

// One value for a placeholder.
struct SFormatArgument {
    SFormatArgument(std::integral auto number) : Value(static_cast<qint64>(number)) {}
    SFormatArgument(double number) : Value(number) {}
    SFormatArgument(const QString& text) : Value(text) {}
    SFormatArgument(const char* text) : Value(QString::fromUtf8(text)) {}

    std::variant<qint64, double, QString> Value;
};

QString FormatArguments(QStringView format, std::initializer_list<SFormatArgument> arguments);

// A placeholder of the wrong kind shows its argument plainly; one without an argument stays as it is written.
template <class... Arguments>
QString Format(const QString& format, const Arguments&... arguments) {
    return FormatArguments(format, {SFormatArgument(arguments)...});
}

// The number that a text begins with, after any white space: 0 without one, the nearest limit if it is too large.
int32_t ParseLeadingInt(QStringView text);
