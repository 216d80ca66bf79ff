// Paths as the editor uses them: '/' separates folders, and names from data files are matched forgivingly.
#pragma once

#include <QString>

// Data files may write '\' between folders.
QString WithForwardSlashes(QString path);

// What follows the last separator of either kind.
QString FileNameOf(const QString& path);

// The path of the file or folder `name` below `folder`, or an empty text. Where the exact spelling does not exist,
// case is disregarded, because games are written on systems that disregard it.
QString FindBelow(const QString& folder, const QString& name);

QString DocumentsFolder();
