// The small pieces of CSS syntax.
#pragma once

#include <QStringList>
#include <QUrl>

#include <vector>

struct SDeclaration {
    QString Property;
    QString Value;
};

using Declarations = std::vector<SDeclaration>;

// "head;" or "head { block }".
struct SStatement {
    QString Head;
    QString Block;
};

std::vector<SStatement> ParseStatements(const QString& css);
Declarations ParseDeclarations(const QString& css);

// The pieces are trimmed, and empty ones left out.
QStringList SplitOutsideBrackets(const QString& text, QChar separator);
QStringList Words(const QString& text);
QString Unquoted(const QString& text);

// What "url(...)" or a quoted text names.
QString AddressIn(const QString& value);
QUrl Resolve(const QUrl& base, const QString& address);
