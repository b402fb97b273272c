#include "output/ReportStartChoice.h"

#include <QDate>
#include <QSettings>

namespace kovrida {

namespace {

const QString kFontNameKey = QStringLiteral("FontName");
const QString kFontColourKey = QStringLiteral("FontColor");
const QString kStartKey = QStringLiteral("DateStart");
const QString kEndKey = QStringLiteral("DateEnd");
const QString kPreviewKey = QStringLiteral("Destinations");

// Reports start no earlier than the first year the program's data can hold.
const QDate kEarliestStart{1995, 1, 1};

DayNumber storedDay(const QSettings &preferences, const QString &key)
{
    bool ok = false;
    const qlonglong value = preferences.value(key).toLongLong(&ok);
    return ok && dateFromDayNumber(static_cast<DayNumber>(value)).isValid() ? static_cast<DayNumber>(value) : kNoDate;
}

// A colour kept as 0xRRGGBB; 0 (and anything unreadable) is black.
QColor storedColour(const QSettings &preferences)
{
    bool ok = false;
    const uint value = preferences.value(kFontColourKey).toUInt(&ok);
    return QColor::fromRgb(ok ? value & 0xFFFFFFu : 0u);
}

} // namespace

Period reportPeriod(const Period &given, const Period &stored, DayNumber defaultStart, DayNumber today)
{
    Period period = given.start != kNoDate || given.end != kNoDate ? given : stored;
    if (period.start == kNoDate || period.start < dayNumberFromDate(kEarliestStart))
        period.start = defaultStart;
    if (period.end == kNoDate)
        period.end = today;
    if (period.start > period.end)
        period.start = period.end;
    return period;
}

ReportStartChoice loadReportStartChoice(const QSettings &preferences, const Period &given, DayNumber defaultStart,
                                        DayNumber today)
{
    ReportStartChoice choice;
    choice.fontName = preferences.value(kFontNameKey).toString().trimmed();
    if (choice.fontName.isEmpty())
        choice.fontName = kDefaultReportFont;
    choice.fontColour = storedColour(preferences);
    const Period stored{storedDay(preferences, kStartKey), storedDay(preferences, kEndKey)};
    choice.period = reportPeriod(given, stored, defaultStart, today);
    choice.preview = preferences.value(kPreviewKey, true).toBool();
    return choice;
}

void saveReportStartChoice(QSettings &preferences, const ReportStartChoice &choice, bool withPeriod)
{
    preferences.setValue(kFontNameKey, choice.fontName);
    preferences.setValue(kFontColourKey, choice.fontColour.rgb() & 0xFFFFFFu);
    preferences.setValue(kPreviewKey, choice.preview);
    if (withPeriod) {
        preferences.setValue(kStartKey, static_cast<qlonglong>(choice.period.start));
        preferences.setValue(kEndKey, static_cast<qlonglong>(choice.period.end));
    }
}

} // namespace kovrida
