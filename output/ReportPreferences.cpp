#include "output/ReportPreferences.h"

#include <QSettings>

namespace kovrida {

QString reportPreferencesGroup(const QString &reportName)
{
    // A slash would make nested groups of one report's name.
    QString group = QStringLiteral("Report_") + reportName.trimmed();
    group.replace(u'/', u'_').replace(u'\\', u'_');
    return group;
}

int storedChoice(const QSettings &preferences, const QString &key, int first, int last)
{
    bool ok = false;
    const int value = preferences.value(key).toInt(&ok);
    return ok && value >= first && value <= last ? value : first;
}

} // namespace kovrida
