// CEfxEditor: fits attack animations onto unit sprites. It works on tables of its own, which only "save" writes back.
#pragma once

#include "htmlui/html_dialog.h"
#include "tools/efxeditor/effect_tables.h"

class CEfxEditor final : public CTkHTMLDialog {
public:
    CEfxEditor();

private:
    void OnInitPage() override;
    void OnCommand(const CElement& button) override;
    void OnSelectionChanged(const CElement& option) override;

    // Keys and drags are taken before the page sees them.
    bool eventFilter(QObject* receiver, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool OnMouse(const QMouseEvent& event);

    CStatus LoadEffectTables();
    CStatus SaveEffectTables() const;
    void OnSave();

    void FillUnitOptions(const CElement& list) const;
    void FillAnimOptions(const CElement& list) const;
    // With a new row the facing starts again at NE.
    void ShowUnit(int32_t row);
    void SelectAnim();
    void MoveSprite(QPoint step);

    void UpdatePreviewImages();
    void UpdatePreviewOffset();

    int Facing() const;
    SUnitEffect* SelectedUnit();
    const SWeaponAnim* CurrentAnim();

    SEffectTables m_Tables;
    CStatus m_Loaded = CStatus::Success();
    int32_t m_UnitRow = -1;
    std::optional<QPoint> m_DragPoint;
};
