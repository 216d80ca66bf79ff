/*
 * Reads settings as optionals, so that a caller can tell an unusable value from a stored one, and
 * stays in one group for the object's life. Flag rests on Integer, and lists of numbers are stored
 * as texts.
 */
#include "platform/settings_store.h"

CSettingsStore::CSettingsStore(const QString& group) {
    m_Settings.beginGroup(group);
}

std::optional<QString> CSettingsStore::Text(const QString& name) const {
    const QVariant value = m_Settings.value(name);
    return value.typeId() == QMetaType::QString ? std::optional(value.toString()) : std::nullopt;
}

std::optional<int> CSettingsStore::Integer(const QString& name, int lowest, int highest) const {
    // Going through text accepts both a stored number and a string of digits; a missing value
    // becomes empty text, which toInt refuses.
    bool isNumber = false;
    const int number = m_Settings.value(name).toString().toInt(&isNumber);
    return isNumber && number >= lowest && number <= highest ? std::optional(number) : std::nullopt;
}

std::optional<bool> CSettingsStore::Flag(const QString& name) const {
    const std::optional<int> number = Integer(name, 0, 1);
    return number ? std::optional(*number == 1) : std::nullopt;
}

std::optional<QList<int>> CSettingsStore::Integers(const QString& name, int count) const {
    QList<int> numbers;
    for (const QString& text : m_Settings.value(name).toStringList()) {
        bool isNumber = false;
        numbers += text.toInt(&isNumber);
        // One bad entry rejects the whole list, so no caller gets numbers in shifted places.
        if (!isNumber)
            return std::nullopt;
    }
    return numbers.size() == count ? std::optional(numbers) : std::nullopt;
}

void CSettingsStore::Set(const QString& name, const QList<int>& numbers) {
    QStringList texts;
    for (const int number : numbers)
        texts += QString::number(number);
    m_Settings.setValue(name, texts);
}
