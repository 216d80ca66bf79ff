// Message boxes, file pickers and opening a file with its program: the one seam that tests can answer.
#pragma once

#include <QMessageBox>
#include <QUrl>

inline constexpr const char* ProductName = "Stonemark Cindervale";

struct SMessage {
    QString Text; // never taken for markup
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons Buttons = QMessageBox::Ok;
};

enum class EFileUse { Open, Save };

// A file to open must exist; one to save is replaced only after a question.
struct SFileRequest {
    EFileUse Use = EFileUse::Open;
    QStringList Filters; // such as "Pictures (*.png *.bmp)"
    QString Folder;
    QString DefaultSuffix; // without its dot
};

// Asks the real user. Without an owner, a window belongs to the active one.
class CUserPrompts {
public:
    virtual ~CUserPrompts() = default;

    virtual QMessageBox::StandardButton Show(QWidget* owner, const SMessage& message);

    // Empty if the user cancels.
    virtual QString PickFile(QWidget* owner, const SFileRequest& request);

    // False if no program takes it.
    virtual bool OpenUrl(const QUrl& url);
};

inline CUserPrompts g_RealPrompts;
inline CUserPrompts* g_Prompts = &g_RealPrompts;

void ShowError(QWidget* owner, const QString& text);
bool AskYesNo(QWidget* owner, const QString& text, QMessageBox::Icon icon = QMessageBox::Question);
bool OpenWithItsProgram(const QString& path);
