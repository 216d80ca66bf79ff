// The data that pages take from Qt resources: the program's own, or those of a module, which is a binary resource file.
//
// A resource lies at "/TYPE/NAME", in any letter case. The address "art.rcc/badge.png" means "/PNG/BADGE" in art.rcc.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The address is "[module file/]name[.type]"; the type is HTML unless it says otherwise. A module that cannot be opened
// leaves the program's own resources to be searched. Nothing if there is no such resource, no bytes if it is
// unreadable.
std::optional<QByteArray> ReadPageResource(const QString& address);
