/*
 * Drives the elements of an HTML window by their IDs and records a test failure when one is absent
 * or of the wrong kind. The actions fetch their element through operator[] and then set it, query
 * it or cast its widget to the Qt class they need. WillUsePage wraps such a driver in a step that
 * CScriptedUser runs on the next dialog.
 */
#include "tests/support/page_user.h"

#include <QAbstractButton>
#include <QComboBox>

#include <gtest/gtest.h>

CElement CPageUser::operator[](const QString& id) const {
    const CElement element = m_Window.Page().GetElementByID(id);
    EXPECT_TRUE(element) << "no element " << id.toStdString();
    return element;
}

void CPageUser::Click(const QString& id) const {
    auto* button = qobject_cast<QAbstractButton*>((*this)[id].Widget());
    ASSERT_TRUE(button) << id.toStdString();
    button->click();
}

void CPageUser::Confirm() const {
    // Asked of the page itself, since operator[] would count a missing cmd_ok as a failure.
    Click(m_Window.Page().GetElementByID("cmd_ok") ? "cmd_ok" : "ok");
}

void CPageUser::Enter(const std::vector<std::pair<QString, HtmlValue>>& values) const {
    for (const auto& [id, value] : values)
        (*this)[id].SetValue(value);
}

void CPageUser::Pick(const QString& id, const QString& text) const {
    auto* box = qobject_cast<QComboBox*>((*this)[id].Widget());
    ASSERT_TRUE(box && box->findText(text) >= 0) << id.toStdString() << ": " << text.toStdString();
    box->setCurrentIndex(box->findText(text));
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user.
    emit box->activated(box->currentIndex());
}

QStringList CPageUser::Rows(const QString& id) const {
    QStringList texts;
    for (const CElement& row : (*this)[id].Select("option, [role=option]"))
        texts += row.InnerText();
    return texts;
}

void WillUsePage(CScriptedUser& user, const std::function<void(const CPageUser&)>& step) {
    user.WillUseDialog([step](QDialog& window) { step(CPageUser(window)); });
}
