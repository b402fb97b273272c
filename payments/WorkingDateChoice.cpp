#include "payments/WorkingDateChoice.h"

#include <QDate>

namespace kovrida {

namespace {

const QDate kFirstDate(1900, 1, 1);
const QDate kLastDate(2090, 1, 1);

} // namespace

WorkingDateChoice::WorkingDateChoice(DayNumber stored, DayNumber today)
    : mToday(today),
      mDate(stored != kNoDate ? stored : today),
      mFixed(mDate != today)
{
}

DayNumber WorkingDateChoice::result() const
{
    if (!mFixed || mDate == mToday || !accepts(mDate))
        return kNoDate;
    return mDate;
}

std::optional<QString> WorkingDateChoice::refusal() const
{
    if (!mFixed || mDate == mToday || accepts(mDate))
        return std::nullopt;
    return QStringLiteral(u" Рабочая дата может быть только с 01.01.1900 по 01.01.2090 !|"
                          u" Будет использоваться текущая дата компьютера.");
}

bool WorkingDateChoice::accepts(DayNumber date)
{
    const QDate value = dateFromDayNumber(date);
    return value.isValid() && value >= kFirstDate && value <= kLastDate;
}

} // namespace kovrida
