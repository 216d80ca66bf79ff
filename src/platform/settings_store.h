// CSettingsStore: the user's stored settings, read with suspicion, since anybody can edit them.
#pragma once

#include <QSettings>

#include <optional>

class CSettingsStore {
public:
    explicit CSettingsStore(const QString& group = {});

    // Each gives nothing for a value that is missing, of another kind, or out of range.
    std::optional<QString> Text(const QString& name) const;
    std::optional<int> Integer(const QString& name, int lowest, int highest) const;
    std::optional<bool> Flag(const QString& name) const;
    std::optional<QList<int>> Integers(const QString& name, int count) const;

    void Set(const QString& name, const QString& text) { m_Settings.setValue(name, text); }
    void Set(const QString& name, int number) { m_Settings.setValue(name, number); }
    void Set(const QString& name, const QList<int>& numbers);

private:
    QSettings m_Settings{"Tollbridge", "Cindervale"};
};
