// CSelector: one CSS selector, such as "div.row > input[type=text]".
#pragma once

#include <QString>

#include <optional>
#include <vector>

class CNode;

class CSelector {
public:
    // Those of a comma-separated list that are understood.
    static std::vector<CSelector> ParseList(const QString& text);

    bool Matches(const CNode& node, const CNode& root) const;
    int Specificity() const { return m_Specificity; }

private:
    enum class ETest { Tag, Class, HasAttribute, AttributeIs, Root, FirstChild, LastChild, Disabled };
    // NotHere means that a higher node may still fit, NorFurtherUp that none can.
    enum class EMatch { Yes, NotHere, NorFurtherUp };

    struct STest {
        ETest Kind;
        QString Name;
        // Used by AttributeIs alone.
        QString Value;

        bool Passes(const CNode& node, const CNode& root) const;
    };

    // The tests on one element.
    struct SStep {
        std::vector<STest> Tests;
        // Set for '>': the step before must fit the parent itself, not just some ancestor.
        bool IsChildOfPrevious = false;
    };

    static std::optional<CSelector> Parse(const QString& text);
    bool AddToken(const class QRegularExpressionMatch& token);
    bool AddTest(STest test, int specificity);
    EMatch MatchUpTo(size_t step, const CNode& node, const CNode& root) const;

    // In the order written. The first step exists before any token is read, so there is always a
    // last one to add tests to.
    std::vector<SStep> m_Steps{1};
    int m_Specificity = 0;
};
