// Windows-1252, the encoding of the tables, the scenario texts, the log and the reports.
#pragma once

#include <QByteArray>
#include <QString>

// Every byte value gives a character that ToAnsi turns back into it.
QString FromAnsi(QByteArrayView bytes);

// A character that the code page lacks becomes '?'.
QByteArray ToAnsi(QStringView text);
