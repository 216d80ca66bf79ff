/*
 * Builds one QAction for each row of the command table and places the same action objects in the
 * menus and the toolbar, so a change to an action shows in both. The constructor makes the actions
 * first and the toolbar last, because AddToolBar looks them up by id. Handlers and conditions are
 * attached afterwards, and the conditions are evaluated only when UpdateStates is called.
 */
#include "shell/commands.h"

#include "dialogs/localize.h"

#include <QActionGroup>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

namespace {

constexpr QSize ToolIconSize(24, 24);

// Must run once per action and after its text is final: a QAction without a tool tip of its own
// derives it from its text, and setToolTip ends that. "Save" with Ctrl+S becomes "Save (Ctrl+S)".
void AddKeysToToolTip(QAction& action) {
    if (!action.shortcut().isEmpty())
        action.setToolTip(action.toolTip() + " (" + action.shortcut().toString(QKeySequence::NativeText) + ')');
}

} // namespace

CCommands::CCommands(QMainWindow& frame) : m_Frame(frame) {
    for (const SMenuRow& row : MenuTable())
        AddMenu(row);
    frame.addActions(MakeActions(CommandsWithoutMenu()));
    LocalizeMenu(*frame.menuBar());
    LocalizeMenu(frame);
    AddToolBar();
}

// An id that no table row made throws std::out_of_range. A second call for the same id adds a
// handler and does not replace the first.
void CCommands::Handle(ECommand id, const Handler& handler) {
    QObject::connect(m_Actions.at(id), &QAction::triggered, &m_Frame, handler);
}

void CCommands::CheckWhen(ECommand id, const Condition& condition) {
    // setChecked does not emit triggered, so updating a mark never runs the command.
    m_StateUpdates.emplace_back([action = m_Actions.at(id), condition] { action->setChecked(condition()); });
}

void CCommands::EnableWhen(ECommand id, const Condition& condition) {
    m_StateUpdates.emplace_back([action = m_Actions.at(id), condition] { action->setEnabled(condition()); });
}

void CCommands::UpdateStates() const {
    for (const Handler& update : m_StateUpdates)
        update();
}

QList<QAction*> CCommands::MakeActions(const CommandGroup& rows) {
    // The group is exclusive by default, so checking one radio item unchecks the others of the
    // same row group.
    auto* radioItems = new QActionGroup(&m_Frame);
    QList<QAction*> actions;
    for (const SCommandRow& row : rows) {
        actions += MakeAction(row);
        if (row.Mark == EMark::Radio)
            radioItems->addAction(actions.back());
    }
    return actions;
}

QAction* CCommands::MakeAction(const SCommandRow& row) {
    auto* action = new QAction(row.Text, &m_Frame);
    action->setShortcut(QKeySequence(row.Keys));
    action->setCheckable(row.Mark != EMark::None);
    // Such a command stays disabled until something enables it, for instance an EnableWhen
    // condition.
    action->setEnabled(!row.NeedsText);
    if (!row.Icon.isEmpty())
        action->setIcon(QIcon(":/icons/" + row.Icon + ".png"));
    action->setIconVisibleInMenu(!action->isCheckable()); // it would take the mark's place
    return m_Actions[row.Id] = action;
}

void CCommands::AddMenu(const SMenuRow& row) {
    QMenu* menu = m_Frame.menuBar()->addMenu(row.Title);
    for (const CommandGroup& group : row.Groups) {
        if (!menu->isEmpty())
            menu->addSeparator();
        menu->addActions(MakeActions(group));
    }
}

void CCommands::AddToolBar() {
    QToolBar* toolBar = m_Frame.addToolBar(QString());
    toolBar->setMovable(false);
    toolBar->setIconSize(ToolIconSize);
    for (const std::vector<ECommand>& group : ToolBarTable()) {
        if (!toolBar->actions().isEmpty())
            toolBar->addSeparator();
        for (const ECommand id : group) {
            AddKeysToToolTip((*this)[id]);
            toolBar->addAction(m_Actions.at(id));
        }
    }
}
