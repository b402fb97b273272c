#include "output/PeriodChoiceStore.h"

#include <QSettings>

namespace kovrida {

namespace {

const QString kKindKey = QStringLiteral("AskPeriod1_KVRD");
const QString kMonthKey = QStringLiteral("AskPeriod2_KVRD");
const QString kQuarterKey = QStringLiteral("AskPeriod3_KVRD");
const QString kYearKey = QStringLiteral("AskPeriod4_KVRD");

int storedNumber(const QSettings &preferences, const QString &key)
{
    bool ok = false;
    const int value = preferences.value(key).toInt(&ok);
    return ok ? value : 0;
}

} // namespace

PeriodChoice loadPeriodChoice(const QSettings &preferences)
{
    return {static_cast<PeriodKind>(storedNumber(preferences, kKindKey)), storedNumber(preferences, kMonthKey),
            storedNumber(preferences, kQuarterKey), storedNumber(preferences, kYearKey)};
}

void savePeriodChoice(QSettings &preferences, const PeriodChoice &choice)
{
    preferences.setValue(kKindKey, static_cast<int>(choice.kind));
    preferences.setValue(kMonthKey, choice.month);
    preferences.setValue(kQuarterKey, choice.quarter);
    preferences.setValue(kYearKey, choice.year);
}

} // namespace kovrida
