// CCommands: the frame's actions, built from the command table into its menus and toolbar.
#pragma once

#include "shell/command_table.h"

#include <QAction>

#include <map>

class QMainWindow;

class CCommands {
public:
    using Handler = std::function<void()>;
    using Condition = std::function<bool()>;

    explicit CCommands(QMainWindow& frame);

    QAction& operator[](ECommand id) const { return *m_Actions.at(id); }

    void Handle(ECommand id, const Handler& handler);

    // Marks and enabling follow the editor's state, whoever changes it: UpdateStates asks these conditions.
    void CheckWhen(ECommand id, const Condition& condition);
    void EnableWhen(ECommand id, const Condition& condition);
    void UpdateStates() const;

private:
    QList<QAction*> MakeActions(const CommandGroup& rows);
    QAction* MakeAction(const SCommandRow& row);
    void AddMenu(const SMenuRow& row);
    void AddToolBar();

    QMainWindow& m_Frame;
    std::map<ECommand, QAction*> m_Actions;
    std::vector<Handler> m_StateUpdates;
};
