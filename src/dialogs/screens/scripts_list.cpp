/*
 * Builds the HTML table of scripts, with a heading from Columns and then one row for each script.
 * ScriptRow must give its cells in the order of Columns, as nothing else ties the two together.
 */
#include "dialogs/screens/scripts_list.h"

#include "core/string_table.h"
#include "platform/containers.h"
#include "scenario/code_texts.h"

namespace {

// With their widths in percent.
constexpr std::pair<const char*, int> Columns[] = {
    {"IDS_COL_RUN_AT", 10},    {"IDS_COL_TRIGGER", 40}, {"IDS_COL_RUN_COUNT", 5},
    {"IDS_COL_SKIP_COUNT", 5}, {"IDS_COL_ACTIONS", 40},
};

QString ScriptRow(int32_t row, const SScnScript& script) {
    QString actions;
    // Each description is escaped before the break is added, so its own special characters show as
    // text while the break still works.
    for (const auto& action : script.Actions)
        actions += action->Describe().toHtmlEscaped() + "<br/>";
    // The value is the script's index, by which the list editor finds the selection. The heading
    // has none.
    return Format(R"(<tr role="option" value="%d"><td>%s</td><td>%s</td><td>%d</td><td>%d</td><td>%s</td></tr>)", row,
                  DescribeCode(RunAtKeys, script.RunAt).toHtmlEscaped(),
                  DescribeConditions(script.Trigger).toHtmlEscaped(), script.RunCount, script.SkipCount, actions);
}

} // namespace

QString ScriptsMarkup(const std::vector<SScnScript>& scripts) {
    QString html = R"(<table style="width:100%"><tr>)";
    for (const auto& [key, width] : Columns)
        html += Format(R"(<th style="width:%d%%">%s</th>)", width, g_StringTable.Lookup(key));
    html += "</tr>";
    for (int32_t row = 0; row < CountOf(scripts); ++row)
        html += ScriptRow(row, scripts[row]);
    return html + "</table>";
}
