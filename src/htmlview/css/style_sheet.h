// CStyleSheet: all the rules of a page, which give each element its style.
#pragma once

#include "htmlview/css/selector.h"
#include "htmlview/css/syntax.h"

#include <QSet>

#include <functional>
#include <map>

struct SStyle;

class CStyleSheet {
public:
    using Loader = std::function<QByteArray(const QUrl&)>;

    // Starts with the engine's own rules, which any rule of the page overrides.
    CStyleSheet(QString mediaType, Loader load);

    void Add(const QString& css, const QUrl& base, int depth = 0);

    // Each file counts once, so sheets may import each other.
    void Import(const QUrl& url, int depth = 0);

    // True also for an empty list.
    bool AppliesTo(const QString& mediaList) const;

    SStyle StyleOf(const CNode& node, const CNode& root, const QUrl& pageBase) const;

private:
    struct SRule {
        CSelector Selector;
        Declarations Block;
        QUrl Base;
    };

    void AddStatement(const SStatement& statement, const QUrl& base, int depth);

    QString m_MediaType;
    Loader m_Load;
    QSet<QUrl> m_Imported;
    bool m_IsPageRule = false;
    std::multimap<std::pair<bool, int>, SRule> m_Rules; // the weakest first
};
