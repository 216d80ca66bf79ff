#include "scenario/format/localisation_file.h"

#include "core/string_table.h"
#include "core/table_reader.h"
#include "platform/code_page.h"
#include "platform/containers.h"
#include "platform/paths.h"
#include "scenario/scenario.h"

namespace {

// The game reads no longer line in one piece. The line end counts.
constexpr qsizetype MaxRowSize = 4094;

enum class ERow {
    Always,
    UnlessEmpty,
    OnlyCopy, // always written, and the scenario file does not hold the text
};

// Calls `visit(key, text, row)` for each text, in the order of the file.
template <class Scenario>
void ForEachText(Scenario& scenario, const auto& visit) {
    visit("IDS_SCEN_NAME", scenario.Header.Name, ERow::Always);
    visit("IDS_SCEN_DESCRIPTION", scenario.Header.Description, ERow::Always);
    for (int i = 0; i < SideCount; ++i)
        visit(Format("IDS_SCEN_SIDE%d", i + 1), scenario.Sides[i].Name, ERow::Always);
    for (int i = 0; i < SideCount; ++i)
        visit(Format("IDS_SCEN_SIDE%d_OBJECTIVES", i + 1), scenario.Sides[i].ObjectivesLoc, ERow::OnlyCopy);
    for (int i = 0; i < CountOf(scenario.Strings); ++i)
        visit(Format("IDS_STRING%u", i), scenario.Strings[i], ERow::UnlessEmpty);
    for (int i = 0; i < CountOf(scenario.Outcomes); ++i)
        visit(Format("IDS_OUTCOME%u", i), scenario.Outcomes[i].Name, ERow::UnlessEmpty);

    using Message = std::conditional_t<std::is_const_v<Scenario>, const SScnMessageAction, SScnMessageAction>;
    int messageCount = 0;
    for (auto& script : scenario.Scripts)
        for (auto& action : script.Actions)
            if (auto* message = dynamic_cast<Message*>(action.Get()))
                visit(Format("IDS_MESSAGE%d", messageCount++), message->Message, ERow::Always);
}

QByteArray Row(const QString& key, const QString& text) {
    return ToAnsi(Format("%s\t%s\r\n", key, text));
}

// A text that would not come back as it is gets an empty row, so that the scenario file's own copy stands.
QByteArray RowForCopiedText(const QString& key, const QString& text) {
    const bool breaksRow = text.contains('\t') || text.contains('\r') || text.contains('\n');
    const QByteArray row = Row(key, text);
    return breaksRow || CleanField(text) != text || row.size() > MaxRowSize ? Row(key, {}) : row;
}

// Such a text was read from a row, so a row can hold it again, in quotes if need be.
QByteArray RowForOnlyCopy(const QString& key, QString text) {
    text.replace('\t', ' ').replace('\n', ' ');
    if (CleanField(text) != text)
        text = '"' + text.replace("\"", "\"\"") + '"';
    return Row(key, text);
}

} // namespace

QString LocalisationPathFor(const QString& scenarioPath) {
    QString name = FileNameOf(scenarioPath);
    const QString folder = scenarioPath.chopped(name.size());
    return folder + (name.contains(".kxscn") ? name.replace(".kxscn", ".kxloc") : name.append(".kxloc"));
}

QByteArray WriteLocalisationFile(const CScenario& scenario) {
    QByteArray bytes;
    ForEachText(scenario, [&](const QString& key, const QString& text, ERow row) {
        if (row == ERow::OnlyCopy)
            bytes += RowForOnlyCopy(key, text);
        else if (row == ERow::Always || !text.isEmpty())
            bytes += RowForCopiedText(key, text);
    });
    return bytes;
}

void ApplyLocalisationFile(const QString& path, CScenario& scenario) {
    CStringTable table;
    table.Load(path);
    ForEachText(scenario, [&](const QString& key, QString& text, ERow) {
        if (const QString localised = table.Lookup(key); !localised.isEmpty())
            text = localised;
    });
    for (SScnSide& side : scenario.Sides)
        side.Objectives = side.ObjectivesLoc;
}
