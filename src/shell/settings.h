// What the editor remembers from one run to the next. A stored value that makes no sense leaves the default.
#pragma once

#include <QString>

#include <optional>

class CMainWindow;

// A code of at most two letters. The game writes it; the editor never does.
std::optional<QString> StoredLanguage();

// Also reopens the last scenario and pad image, and shows no message if that fails.
void RestoreSettings(CMainWindow& frame);
void SaveSettings(const CMainWindow& frame);
