#pragma once

#include <QString>
#include <QStringView>

#include <array>

namespace kovrida {

// The budget indicators of a tax payment, fields 104 to 110 of the bank form.
enum class BudgetIndicator {
    BudgetCode,     // 104, KBK: 20 digits expected
    Oktmo,          // 105, code of the municipal territory
    Basis,          // 106, basis of the payment, two characters ("ТП", "ЗД"...)
    TaxPeriod,      // 107, tax period, 10 characters ("МС.03.2024")
    DocumentNumber, // 108, number of the basis document
    DocumentDate,   // 109, date of the basis document, 10 characters
    PaymentType,    // 110, payment type, two characters
};

inline constexpr int kBudgetIndicatorCount = 7;

// The purpose field is cut to this many characters wherever it is stored.
inline constexpr qsizetype kPurposeWidth = 800;

// The purpose of an order and its budget indicators, as PLA:REMARK_1 holds them side by side in fixed
// positions: the purpose in characters 1-800, then the indicators, each in a column of its own width
// (40, 40, 10, 20, 30, 20, 10). A part longer than its column is cut to it; trailing blanks of every
// part carry no meaning and are clipped when read.
struct PaymentOrderRemark {
    QString purpose;
    std::array<QString, kBudgetIndicatorCount> indicators;

    // The parts of a stored PLA:REMARK_1 (a shorter text leaves the rest blank).
    static PaymentOrderRemark split(QStringView stored);

    // PLA:REMARK_1 built from the parts.
    QString joined() const;

    QString &indicator(BudgetIndicator which) { return indicators[static_cast<std::size_t>(which)]; }
    const QString &indicator(BudgetIndicator which) const { return indicators[static_cast<std::size_t>(which)]; }

    // True when any indicator holds more than blanks.
    bool indicatorsPresent() const;
};

// The width of an indicator's column.
qsizetype indicatorWidth(BudgetIndicator which);

// The purpose cut to the characters it is stored in.
QString cutPurpose(const QString &purpose);

// A line added to a purpose, as templates and the VAT line are added: on a new line unless the purpose is
// empty or already ends with a line break (CR LF is added then); the line's trailing blanks clipped; the
// whole cut to the stored width.
QString appendLine(const QString &purpose, const QString &line);

} // namespace kovrida
