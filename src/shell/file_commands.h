// CFileCommands: the document as a file, and the pad image. A command that fails or is cancelled changes nothing.
#pragma once

#include "platform/status.h"
#include "platform/user_prompts.h"

class CMapView;

class CFileCommands {
public:
    explicit CFileCommands(CMapView& view) : m_View(view) {}

    void OnFileNew();
    void OnFileOpen();

    // True if the file was written.
    bool OnFileSave();
    bool OnFileSaveAs();

    // Offers to save changes. True if the document may now be given up.
    bool QueryClose();

    void OnAddPadImage();
    void OnRemovePadImage();

    // These two ask nothing and show no message.
    CStatus LoadScenario(const QString& path);
    void LoadPadImage(const QString& path);

private:
    QString PickScenario(EFileUse use, const QString& folderForNewMap);
    bool ConfirmProblems();
    bool SaveTo(const QString& path);
    void ShowReplacedDocument(const QString& fileName, bool modified);

    CMapView& m_View;
};
