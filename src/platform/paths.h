// Paths as the editor uses them: '/' separates folders, and names from data files are matched forgivingly.
#pragma once

#include <QStringList>

// Data files may write '\' between folders.
QString WithForwardSlashes(QString path);

// What follows the last separator of either kind.
QString FileNameOf(const QString& path);

// The path of the file or folder `name` below `folder`, or an empty text. Where the exact spelling does not exist,
// case is disregarded, because games are written on systems that disregard it.
QString FindBelow(const QString& folder, const QString& name);

// The names in a folder, without "." and "..". Symbolic links, which may lead nowhere, are left out unless they are
// asked for. Empty if the folder cannot be read. Much quicker than asking after each name.
QStringList NamesIn(const QString& folder, bool withLinks = false);

QString DocumentsFolder();
