#include "shell/rules/PaymentRules.h"

#include <gtest/gtest.h>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;

TEST(PaymentRules, GeneralVatRateFollowsTheLawOfTheDate)
{
    const struct {
        QDate date;
        std::int64_t hundredths;
    } cases[] = {
        {QDate(2010, 5, 1), 1800},   {QDate(2018, 12, 31), 1800}, {QDate(2019, 1, 1), 2000},
        {QDate(2025, 12, 31), 2000}, {QDate(2026, 1, 1), 2200},   {QDate(2040, 1, 1), 2200},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(generalVatRate(c.date), c.hundredths);
    }
}

TEST(PaymentRules, VatRateInForceKnowsWithdrawnAndNewRates)
{
    const QDate in2025(2025, 6, 1);
    const QDate in2026(2026, 2, 10);
    const struct {
        const char *name;
        std::int64_t hundredths;
        QDate date;
        bool inForce;
    } cases[] = {
        {"20 % in 2025", 2000, in2025, true},
        {"20 % in 2026", 2000, in2026, false},
        {"18 % in 2026", 1800, in2026, false},
        {"22 % in 2025", 2200, in2025, false},
        {"22 % in 2026", 2200, in2026, true},
        {"10 % always", 1000, in2026, true},
        {"0 % always", 0, in2026, true},
        {"simplified 5 % in 2026", 500, in2026, true},
        {"simplified 7 % before 2025", 700, QDate(2024, 12, 31), false},
        {"a rate the table never knew is not judged", 1500, in2026, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(vatRateInForce(c.hundredths, c.date), c.inForce);
    }
}

TEST(PaymentRules, CodesStandByTheirDates)
{
    const struct {
        const char *name;
        std::span<const FieldCode> table;
        QString code;
        QDate date;
        CodeStanding standing;
    } cases[] = {
        {"status 02 before 2024", payerStatuses(), u"02"_s, QDate(2023, 12, 31), CodeStanding::InForce},
        {"status 02 from 2024", payerStatuses(), u"02"_s, QDate(2024, 1, 1), CodeStanding::Withdrawn},
        {"status 01", payerStatuses(), u"01"_s, QDate(2026, 3, 1), CodeStanding::InForce},
        {"status 45", payerStatuses(), u"45"_s, QDate(2026, 3, 1), CodeStanding::Unknown},
        {"kind by post", paymentKindValues(), u"почтой"_s, QDate(2026, 3, 1), CodeStanding::Withdrawn},
        {"kind urgent, any case", paymentKindValues(), u"СРОЧНО"_s, QDate(2026, 3, 1), CodeStanding::InForce},
        {"type ПЕ", paymentTypeValues(), u"ПЕ"_s, QDate(2026, 3, 1), CodeStanding::Withdrawn},
        {"type 1 for payouts", paymentTypeValues(), u"1"_s, QDate(2026, 3, 1), CodeStanding::InForce},
        {"income code 2", incomeTypeCodes(), u"2"_s, QDate(2026, 3, 1), CodeStanding::InForce},
        {"income code before it began", incomeTypeCodes(), u"1"_s, QDate(2020, 5, 31), CodeStanding::Withdrawn},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(codeStanding(c.table, c.code, c.date), c.standing);
    }
}

TEST(PaymentRules, EveryRowNamesItsSourceAndEndsAfterItBegins)
{
    const auto sound = [](const Validity &v) {
        return !v.source.isEmpty() && (!v.from.isValid() || !v.to.isValid() || v.from <= v.to);
    };
    for (const VatRate &rate : vatRates())
        EXPECT_TRUE(sound(rate.validity)) << rate.hundredths;
    for (auto table : {payerStatuses(), paymentKindValues(), paymentTypeValues(), incomeTypeCodes()}) {
        for (const FieldCode &row : table)
            EXPECT_TRUE(sound(row.validity)) << row.code.toString().toStdString();
    }
}

TEST(PaymentRules, SingleTaxPaymentGoesToTheTreasuryFrom2023)
{
    EXPECT_EQ(singleTaxPayment(QDate(2022, 12, 31)), nullptr);
    const SingleTaxPayment *payment = singleTaxPayment(QDate(2026, 4, 28));
    ASSERT_NE(payment, nullptr);
    EXPECT_EQ(payment->budgetCode, u"18201061201010000510");
    EXPECT_EQ(payment->payeeAccount, u"03100643000000018500");
    EXPECT_EQ(payment->treasuryAccount, u"40102810445370000059");
    EXPECT_EQ(payment->bik, u"017003983");
    EXPECT_TRUE(isSingleTaxPaymentCode(u"18201061201010000510"));
    EXPECT_FALSE(isSingleTaxPaymentCode(u"18210202010061010160"));
}

} // namespace
} // namespace kovrida
