// CEditorDriver: runs the real editor on a desktop of its own, and works it as a designer does.
#pragma once

#include "scenario/hex_geometry.h"
#include "tests/journey/desktop.h"

class CEditorDriver : public CDesktop {
public:
    enum class EButton { Left = 1, Right = 3 };

    CEditorDriver();
    ~CEditorDriver();

    // A later start finds the settings of the run before.
    void Start(const QString& gameFolder = SAMPLE_GAME);

    // Gives the exit code, or -1 after a crash.
    int WaitForExit();
    bool IsRunning();
    QString StandardError() const { return m_Errors; }

    // The frame, with the sample game's caption for a document such as "Untitled *".
    void WaitForFrame(const QString& document) const;

    // Waits for a message box, and presses the key.
    void Answer(const QString& key) const;

    // Waits for a dialog, types into its fields one after the other, and presses Enter.
    void FillIn(const QString& title, const QStringList& texts) const;

    // By the access keys of the menu and of its item.
    void Menu(char menu, char item) const;
    void ChooseZoom(int divisor);

    // These count on panes that are not scrolled.
    void ClickHex(SHexCoord hex, EButton button = EButton::Left) const;
    void ShiftClickHex(SHexCoord hex) const;
    void DragOverHexes(const std::vector<SHexCoord>& hexes) const;
    void ClickSideBar(QPoint point) const;

private:
    void MoveToHex(SHexCoord hex) const;

    QProcess m_Editor;
    QString m_Errors;
    int m_Zoom = 1;
};
