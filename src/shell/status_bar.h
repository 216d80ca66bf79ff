// CStatusBar: three parts that describe the hex under the pointer.
#pragma once

#include <QLabel>
#include <QStatusBar>

class CStatusBar final : public QStatusBar {
public:
    explicit CStatusBar(QWidget* parent) : QStatusBar(parent) {}

    void SetTexts(const QString& position, const QString& lineOfSight, const QString& unit);

private:
    // A width of 0 takes the rest of the bar.
    QLabel* AddPart(int widthInCharacters);

    QLabel* m_Position = AddPart(32);
    QLabel* m_LineOfSight = AddPart(18);
    QLabel* m_Unit = AddPart(0);
};
