// CException: a failure of the file layer, with the place where it was raised.
#pragma once

#include <QString>

#include <exception>

class CException : public std::exception {
public:
    // The source path and the function name must be literals.
    CException(const char* sourcePath, const char* function, int line, const QString& message);

    const char* what() const noexcept override { return m_Message.constData(); }
    QString Message() const { return QString::fromUtf8(m_Message); }

    const char* SourceFile; // without its folders
    const char* Function;
    int Line;

private:
    QByteArray m_Message;
};
