/*
 * Cuts CSS text into statements, declarations, list items and words, and takes strings and
 * addresses out of their wrapping. The splitting rests on FindOutsideBrackets, so a separator
 * within quotes or brackets does not divide. It returns the text's size when nothing is found, and
 * the callers go on one past that, which ends their loops. Nothing reports an error; malformed
 * text gives whatever pieces can be cut.
 */
#include "htmlview/css/syntax.h"

#include "platform/paths.h"

namespace {

// The position of the first of the characters that is outside quotes and brackets, or else the end.
qsizetype FindOutsideBrackets(const QString& text, qsizetype from, QStringView wanted) {
    // One count serves all kinds of brackets, and a stray closing one does not take it below 0.
    int depth = 0;
    for (qsizetype at = from; at < text.size(); ++at) {
        const QChar character = text[at];
        // Tested before the brackets are counted, so that '{' and '}' can themselves be searched
        // for.
        if (depth == 0 && wanted.contains(character))
            return at;
        // Jumps to the closing quote. If there is none, indexOf gives -1 and the quote is passed
        // like any other character.
        if (character == '"' || character == '\'')
            at = std::max(at, text.indexOf(character, at + 1));
        else if (QStringView(u"([{").contains(character))
            ++depth;
        else if (QStringView(u")]}").contains(character) && depth > 0)
            --depth;
    }
    return text.size();
}

QString WithoutComments(const QString& css) {
    QString rest;
    qsizetype at = 0;
    for (qsizetype start; (start = css.indexOf("/*", at)) >= 0;) {
        rest += css.mid(at, start - at);
        const qsizetype end = css.indexOf("*/", start + 2);
        at = end < 0 ? css.size() : end + 2;
    }
    return rest + css.mid(at);
}

} // namespace

std::vector<SStatement> ParseStatements(const QString& css) {
    const QString text = WithoutComments(css);
    std::vector<SStatement> statements;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype headEnd = FindOutsideBrackets(text, at, u";{");
        const bool hasBlock = headEnd < text.size() && text[headEnd] == '{';
        // Braces inside the block are counted, so a media block ends at its own '}' and not at
        // that of its first rule.
        const qsizetype end = hasBlock ? FindOutsideBrackets(text, headEnd + 1, u"}") : headEnd;
        // The second mid drops the '{'. Without a block the piece is empty and stays so.
        statements.push_back({text.mid(at, headEnd - at).trimmed(), text.mid(headEnd, end - headEnd).mid(1)});
        at = end + 1;
    }
    return statements;
}

Declarations ParseDeclarations(const QString& css) {
    Declarations declarations;
    // The first colon divides, so later ones stay in the value. A piece with no colon, or nothing
    // before it, is left out.
    for (const QString& one : SplitOutsideBrackets(WithoutComments(css), ';'))
        if (const qsizetype colon = one.indexOf(':'); colon > 0)
            declarations.push_back({one.left(colon).trimmed().toLower(), one.mid(colon + 1).trimmed()});
    return declarations;
}

QStringList SplitOutsideBrackets(const QString& text, QChar separator) {
    QStringList pieces;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype end = FindOutsideBrackets(text, at, QStringView(&separator, 1));
        // Empty pieces are dropped: "a,,b" gives two.
        if (const QString piece = text.mid(at, end - at).trimmed(); !piece.isEmpty())
            pieces += piece;
        at = end + 1;
    }
    return pieces;
}

QStringList Words(const QString& text) {
    // simplified() turns tabs and line breaks into spaces first. "rgb(1, 2, 3) solid" gives two
    // words.
    return SplitOutsideBrackets(text.simplified(), ' ');
}

QString Unquoted(const QString& text) {
    // The size test keeps a lone quote from counting as both ends.
    const bool isQuoted = text.size() >= 2 && text.front() == text.back() && (text[0] == '"' || text[0] == '\'');
    return isQuoted ? text.mid(1, text.size() - 2) : text;
}

QString AddressIn(const QString& value) {
    const QString opening = "url(";
    if (!value.startsWith(opening, Qt::CaseInsensitive))
        return value == u"none" ? QString() : Unquoted(value);
    // Spaces may stand inside the brackets: url( "a.png" ) gives a.png. If ')' is missing,
    // left(-1) keeps the whole text.
    return Unquoted(value.left(value.lastIndexOf(')')).mid(opening.size()).trimmed());
}

QUrl Resolve(const QUrl& base, const QString& address) {
    // An empty address must not reach resolved(), which would give back the base itself.
    return address.isEmpty() ? QUrl() : base.resolved(QUrl(WithForwardSlashes(address.trimmed())));
}
