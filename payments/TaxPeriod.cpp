#include "payments/TaxPeriod.h"

#include "payments/RequisiteChecks.h"

#include <array>

namespace kovrida {

namespace {

struct KindInfo {
    TaxPeriod::Kind kind;
    const char16_t *code;
    const char16_t *text;
};

constexpr std::array<KindInfo, TaxPeriod::kKindCount> kKinds {{
    {TaxPeriod::Kind::FirstDecade, u"Д1", u"Платеж за первую декаду месяца"},
    {TaxPeriod::Kind::SecondDecade, u"Д2", u"Платеж за вторую декаду месяца"},
    {TaxPeriod::Kind::ThirdDecade, u"Д3", u"Платеж за третью декаду месяца"},
    {TaxPeriod::Kind::Month, u"МС", u"Месячные платежи"},
    {TaxPeriod::Kind::Quarter, u"КВ", u"Квартальные платежи"},
    {TaxPeriod::Kind::HalfYear, u"ПЛ", u"Полугодовые платежи"},
    {TaxPeriod::Kind::Year, u"ГД", u"Годовые платежи"},
}};

constexpr std::array<const char16_t *, 12> kMonthNames {
    u"Январь", u"Февраль", u"Март", u"Апрель", u"Май", u"Июнь",
    u"Июль", u"Август", u"Сентябрь", u"Октябрь", u"Ноябрь", u"Декабрь",
};

constexpr int kMonths = 12;
constexpr int kQuarters = 4;
constexpr int kHalfYears = 2;
constexpr int kMonthsInQuarter = 3;
constexpr int kMonthsInHalfYear = 6;
constexpr int kLastYear = 9999;

// The layout of the text: CODE.NN.YYYY.
constexpr qsizetype kCodeLength = 2;
constexpr qsizetype kFirstDot = 2;
constexpr qsizetype kNumberStart = 3;
constexpr qsizetype kNumberLength = 2;
constexpr qsizetype kSecondDot = 5;
constexpr qsizetype kYearStart = 6;
constexpr qsizetype kYearLength = 4;

const KindInfo &info(TaxPeriod::Kind kind)
{
    return kKinds[static_cast<std::size_t>(kind)];
}

QString twoDigits(int value)
{
    return QString::number(value).rightJustified(kNumberLength, u'0');
}

// The number a part of the text holds; 0 with `ok` false when it holds anything but digits.
int numberIn(QStringView part, bool &ok)
{
    ok = !part.isEmpty() && isNumeric(part);
    return ok ? part.toInt() : 0;
}

// Sets `slot` to `value` when it lies from 1 to `last`.
void setWithin(int &slot, int value, int last)
{
    if (value >= 1 && value <= last)
        slot = value;
}

} // namespace

TaxPeriod::TaxPeriod(const QDate &date, QStringView currentText)
{
    if (date.isValid()) {
        mMonth = date.month();
        mQuarter = (mMonth - 1) / kMonthsInQuarter + 1;
        mHalfYear = (mMonth - 1) / kMonthsInHalfYear + 1;
        setYear(date.year());
    }
    readText(currentText);
}

void TaxPeriod::readText(QStringView text)
{
    if (text.size() <= kSecondDot || text.at(kFirstDot) != u'.' || text.at(kSecondDot) != u'.')
        return;
    bool numberOk = false;
    const int number = numberIn(text.mid(kNumberStart, kNumberLength), numberOk);
    bool yearOk = false;
    const int year = numberIn(text.mid(kYearStart, kYearLength), yearOk);
    if (yearOk)
        setYear(year);
    const QStringView code = text.left(kCodeLength);
    mKind = Kind::FirstDecade;
    for (const KindInfo &k : kKinds) {
        if (code == QStringView(k.code))
            mKind = k.kind;
    }
    if (!numberOk || code != QStringView(info(mKind).code))
        return;
    if (monthEnabled())
        setMonth(number);
    else if (quarterEnabled())
        setQuarter(number);
    else if (halfYearEnabled())
        setHalfYear(number);
}

void TaxPeriod::setMonth(int month)
{
    setWithin(mMonth, month, kMonths);
}

void TaxPeriod::setQuarter(int quarter)
{
    setWithin(mQuarter, quarter, kQuarters);
}

void TaxPeriod::setHalfYear(int halfYear)
{
    setWithin(mHalfYear, halfYear, kHalfYears);
}

void TaxPeriod::setYear(int year)
{
    if (year >= 0 && year <= kLastYear)
        mYear = year;
}

QString TaxPeriod::text() const
{
    int number = 0;
    if (monthEnabled())
        number = mMonth;
    else if (quarterEnabled())
        number = mQuarter;
    else if (halfYearEnabled())
        number = mHalfYear;
    return QString::fromUtf16(info(mKind).code) + u'.' + twoDigits(number) + u'.'
        + QString::number(mYear).rightJustified(kYearLength, u'0');
}

QString TaxPeriod::kindText(Kind kind)
{
    return QString::fromUtf16(info(kind).text);
}

QStringList TaxPeriod::monthItems()
{
    QStringList items;
    for (int month = 1; month <= kMonths; ++month)
        items << u' ' + twoDigits(month) + QStringLiteral(u" - ") + QString::fromUtf16(kMonthNames[static_cast<std::size_t>(month - 1)]);
    return items;
}

QStringList TaxPeriod::quarterItems()
{
    QStringList items;
    for (int quarter = 1; quarter <= kQuarters; ++quarter)
        items << u' ' + twoDigits(quarter) + QStringLiteral(u" квартал");
    return items;
}

QStringList TaxPeriod::halfYearItems()
{
    QStringList items;
    for (int half = 1; half <= kHalfYears; ++half)
        items << u' ' + twoDigits(half) + QStringLiteral(u" полугодие");
    return items;
}

} // namespace kovrida
