// CPageUser: works an open HTML window as a designer does.
#pragma once

#include "htmlui/page_window.h"
#include "tests/support/scripted_user.h"

class CPageUser {
public:
    explicit CPageUser(QDialog& window) : m_Window(dynamic_cast<CPageWindow&>(window)) {}

    CPageWindow& Window() const { return m_Window; }

    // An element that the page lacks fails the test.
    CElement operator[](const QString& id) const;

    void Click(const QString& id) const;

    // Presses the page's OK button.
    void Confirm() const;

    // Gives fields their values; an empty value empties one.
    void Enter(const std::vector<std::pair<QString, HtmlValue>>& values) const;

    // Picks a drop-down's option by its text, so that the page hears of it.
    void Pick(const QString& id, const QString& text) const;

    // The texts of a drop-down's or list's rows.
    QStringList Rows(const QString& id) const;

private:
    CPageWindow& m_Window;
};

// Works the next HTML window, which is cancelled if the step leaves it open.
void WillUsePage(CScriptedUser& user, const std::function<void(const CPageUser&)>& step);
