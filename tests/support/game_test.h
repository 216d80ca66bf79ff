// CGameTest: the fixture of every test that touches files or the process-wide tables.
#pragma once

#include "platform/status.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);

// For EXPECT_TRUE: shows the reason of a failure.
testing::AssertionResult Succeeded(const CStatus& status);

QByteArray ReadBytes(const QString& path);

// Each test starts with empty tables, an empty log and an empty game folder of its own.
class CGameTest : public testing::Test {
protected:
    CGameTest();

    // Of a file below the test's game folder.
    QString PathOf(const QString& name) const { return m_Folder.filePath(name); }

    // Creates the file with its folders, and gives its path.
    QString WriteFile(const QString& name, const QByteArray& bytes) const;

    static QString LogText();
    static void ResetViewOptions();

private:
    QTemporaryDir m_Folder;
};
