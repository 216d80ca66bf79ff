// Filling a list on a page, up to the moment that it is painted.
#include "bench/ratios.h"
#include "htmlview/html_view.h"

namespace {

void FillList(benchmark::State& state, int rows) {
    QString html = "<table><tr><th style='width:20%'>Turn</th><th style='width:80%'>Actions</th></tr>";
    // arg replaces both %1 markers, so the row's value and its first cell show the same number.
    for (int row = 0; row < rows; ++row)
        html += QString("<tr role='option' value='%1'><td>%1</td><td>One action<br/>And another</td></tr>").arg(row);
    CHtmlView view;
    view.LoadHtml("<widget style='flex:1'></widget>");
    view.resize(800, 600);
    view.show();
    const CElement list = view.Root().SelectFirst("widget");
    for ([[maybe_unused]] auto iteration : state) {
        list.SetInnerHtml(html);
        // The values count from 0, so this is the value of the last row.
        list.SetValue(rows - 1);
        // Renders the widget at once, which brings the painting into the timed loop without
        // waiting for the event loop.
        view.grab();
    }
}

const SBenchmarks Benchmarks([] {
    for (const int rows : {500, 5000})
        AddBenchmark("FillList/" + std::to_string(rows), [=](auto& state) { FillList(state, rows); });
    // Ten times the rows may take at most 15 times as long, which leaves 1.5 times the cost per
    // row.
    AddRatio({"FillList/5000", "FillList/500", 15});
});

} // namespace
