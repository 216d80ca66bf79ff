// CStatus: whether an operation worked and, if it did not, why.
#pragma once

#include <QString>

#include <optional>

class [[nodiscard]] CStatus {
public:
    static CStatus Success() { return CStatus(std::nullopt); }
    static CStatus Failure(const QString& reason) { return CStatus(reason); }

    explicit operator bool() const { return !m_Reason; }

    // A sentence for the log or for the user; empty after a success.
    QString Reason() const { return m_Reason.value_or(QString()); }

private:
    explicit CStatus(std::optional<QString> reason) : m_Reason(std::move(reason)) {}

    std::optional<QString> m_Reason;
};
