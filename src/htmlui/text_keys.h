// Pages are translated by writing string-table keys where their texts belong.
#pragma once

#include <QByteArray>

class CStringTable;

// Replaces each known key, "IDS_" with the letters, digits and underscores after it, by its text in UTF-8. Keys within
// those texts are replaced in their turn, as far as that comes to an end.
QByteArray ReplaceTextKeys(const QByteArray& page, const CStringTable& texts);
