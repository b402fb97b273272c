#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace kovrida {

// The tax period of a tax payment (budget indicator 107) as the user builds it: a kind of period and
// the month, quarter, half-year and year it falls in, written as CODE.NN.YYYY ("КВ.03.2024").
class TaxPeriod {
public:
    // The seven choices, in the order they are offered.
    enum class Kind { FirstDecade, SecondDecade, ThirdDecade, Month, Quarter, HalfYear, Year };
    static constexpr int kKindCount = 7;

    // Starts on the first decade of the month of `date` (its quarter, half-year and year too); then a
    // current text of the form CODE.NN.YYYY overrides what it states: the kind by its code (an unknown
    // code gives the first decade), the month, quarter or half-year by NN and the year by YYYY when
    // they are numbers in range. A date that is no date leaves month, quarter and half-year at 1 and
    // the year at 0.
    TaxPeriod(const QDate &date, QStringView currentText);

    Kind kind() const { return mKind; }
    int month() const { return mMonth; }
    int quarter() const { return mQuarter; }
    int halfYear() const { return mHalfYear; }
    int year() const { return mYear; }

    void setKind(Kind kind) { mKind = kind; }
    // Values out of range (month 1-12, quarter 1-4, half-year 1-2, year 0-9999) are ignored.
    void setMonth(int month);
    void setQuarter(int quarter);
    void setHalfYear(int halfYear);
    void setYear(int year);

    // Which of the lists can be changed for the chosen kind.
    bool monthEnabled() const { return mKind <= Kind::Month; }
    bool quarterEnabled() const { return mKind == Kind::Quarter; }
    bool halfYearEnabled() const { return mKind == Kind::HalfYear; }

    // The ten characters written into the indicator: "Д1.05.2024", "ГД.00.2024".
    QString text() const;

    // The texts the dialog offers: the choice of each kind ("Месячные платежи") and the items of the
    // month, quarter and half-year lists (" 01 - Январь", " 01 квартал", " 01 полугодие").
    static QString kindText(Kind kind);
    static QStringList monthItems();
    static QStringList quarterItems();
    static QStringList halfYearItems();

private:
    void readText(QStringView text);

    Kind mKind = Kind::FirstDecade;
    int mMonth = 1;
    int mQuarter = 1;
    int mHalfYear = 1;
    int mYear = 0;
};

} // namespace kovrida
