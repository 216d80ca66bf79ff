// The localisation file beside a scenario: its visible texts under keys, so that they can be translated on their own.
#pragma once

#include <QByteArray>
#include <QString>

class CScenario;

// ".kxloc" takes the place of ".kxscn" in the file's name, or is appended to a name that lacks it.
QString LocalisationPathFor(const QString& scenarioPath);

QByteArray WriteLocalisationFile(const CScenario& scenario);

// Lets the file's texts replace those of a scenario that has just been read. A missing file changes nothing.
void ApplyLocalisationFile(const QString& path, CScenario& scenario);
