#pragma once

#include <QString>

class QSettings;

namespace kovrida {

// The choices kept for one report (the export dialog's, the archive's) live in a group of the
// user's preferences named after the report; this is that group's name.
QString reportPreferencesGroup(const QString &reportName);

// A stored number of a report's group that must lie within [first, last]; anything else, or none,
// gives `first`, the first choice.
int storedChoice(const QSettings &preferences, const QString &key, int first, int last);

} // namespace kovrida
