/*
 * Converts between bytes and UTF-16 with one table of 32 characters, indexed by byte minus 0x80
 * when decoding and searched when encoding; the other values up to 0xFF are the same on both
 * sides.
 */
#include "platform/code_page.h"

#include <string_view>

namespace {

// The code page differs from Latin-1 only in these 32 bytes. Its five unassigned ones stand for themselves.
constexpr char16_t FirstSpecialByte = 0x80;
constexpr std::u16string_view SpecialCharacters =
    u"\x20AC\x0081\x201A\x0192\x201E\x2026\x2020\x2021\x02C6\x2030\x0160\x2039\x0152\x008D\x017D\x008F"
    u"\x0090\x2018\x2019\x201C\x201D\x2022\x2013\x2014\x02DC\x2122\x0161\x203A\x0153\x009D\x017E\x0178";

bool IsSpecialByte(char16_t code) {
    return code >= FirstSpecialByte && code < FirstSpecialByte + SpecialCharacters.size();
}

// U+20AC is found at position 0 and becomes byte 0x80; U+0080 itself is not in the table and
// becomes '?'.
char EncodeCharacter(char16_t code) {
    if (code <= 0xFF && !IsSpecialByte(code))
        return static_cast<char>(code);
    const size_t position = SpecialCharacters.find(code);
    return position == std::u16string_view::npos ? '?' : static_cast<char>(FirstSpecialByte + position);
}

} // namespace

QString FromAnsi(QByteArrayView bytes) {
    if (bytes.isEmpty())
        return {};
    QString text = QString::fromLatin1(bytes);
    for (QChar& character : text)
        if (IsSpecialByte(character.unicode()))
            character = SpecialCharacters[character.unicode() - FirstSpecialByte];
    return text;
}

QByteArray ToAnsi(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    QChar previous;
    for (const QChar character : text) {
        // A surrogate pair is one character, so its second half is skipped and the pair gives a
        // single '?'.
        if (!(character.isLowSurrogate() && previous.isHighSurrogate()))
            bytes += EncodeCharacter(character.unicode());
        previous = character;
    }
    return bytes;
}
