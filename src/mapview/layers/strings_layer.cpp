/*
 * Attaches map strings to hexes by index and writes them on the map. Whatever changes the list of
 * strings here also reports it, so that the palette is rebuilt.
 */
#include "mapview/layers/strings_layer.h"

#include "dialogs/classic/quick_add_string_dialog.h"
#include "mapview/edit_layer_list.h"
#include "mapview/layers/map_text.h"

namespace {

constexpr SMapTextStyle LabelStyle{.LineHeight = 50, .Colour = qRgb(0, 0, 0), .OnWhite = true, .Wraps = true};

} // namespace

EEditResult CStringEditLayer::Apply(SHexCoord hex) {
    // The index is captured by value, so a whole region gets the string that was selected at the
    // click.
    const auto label = [index = SelectedItem()](SScnHex& each) { return Assign(each.StringIndex, index); };
    SScnHex& clicked = g_Scenario.GetHex(hex);
    const bool isBody = clicked.BaseTerrain == Terrain::HiveBase || Terrain::IsWater(clicked.BaseTerrain);
    return isBody ? EditRegion(hex, &SScnHex::BaseTerrain, label) : label(clicked);
}

EEditResult CStringEditLayer::ApplySecondary(SHexCoord hex) {
    CQuickAddStringDlg dialog;
    // Cancelling leaves both the hex and the list of strings as they were.
    if (dialog.exec() != QDialog::Accepted)
        return EEditResult::Unchanged;
    g_Scenario.GetHex(hex).StringIndex = g_Scenario.AddString(dialog.Text);
    emit List().PaletteChanged();
    return EEditResult::HexChanged;
}

void CStringEditLayer::Notify(ELayerNotice notice) {
    if (notice == ELayerNotice::DocumentReplaced)
        emit List().PaletteChanged();
}

void CStringEditLayer::DrawHex(CMapCanvas& canvas, QPoint box, SHexCoord hex) {
    const QSize size = canvas.Layout().BoxSize();
    // The label gets the middle half of the box: at a height of 200 it runs from 50 to 150.
    DrawMapText(canvas, box, {0, size.height() / 4, size.width(), size.height() / 2}, g_Scenario.GetHexString(hex),
                LabelStyle);
}
