/*
 * Holds the dated rules of payment orders in static tables and answers questions about them for a
 * given date. Each row carries a Validity. Lookups scan a table in order and take the first row
 * that covers the date, so the order of rows decides which one wins. When no row covers the date,
 * each query behaves differently: some fall back to a row of the table, some return nullptr, and
 * an unknown VAT rate counts as in force. Every table and every act name has static storage, so
 * returned spans, pointers and copied rows stay valid for the whole run.
 */
#include "shell/rules/PaymentRules.h"

#include <algorithm>
#include <array>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

// The acts the rows name.
constexpr QStringView kTaxCode = u"Налоговый кодекс РФ, ст. 164";
constexpr QStringView kVat18 = u"Федеральный закон от 07.07.2003 № 117-ФЗ";
constexpr QStringView kVat20 = u"Федеральный закон от 03.08.2018 № 303-ФЗ";
constexpr QStringView kVat22 = u"Федеральный закон от 28.11.2025 № 425-ФЗ";
constexpr QStringView kSimplifiedVat = u"Федеральный закон от 12.07.2024 № 176-ФЗ";
constexpr QStringView kBudgetFields = u"Приказ Минфина России от 12.11.2013 № 107н, приложение 5";
// The acts ending in a "to be confirmed" note back the rows whose dates or meanings still rest on
// secondary sources.
constexpr QStringView kBudgetFieldsToConfirm = u"Приказ Минфина России от 12.11.2013 № 107н (в ред. 2023 г.); дату уточнить";
constexpr QStringView kOrderForm = u"Положение Банка России от 29.06.2021 № 762-П, приложение 1";
constexpr QStringView kOrderFormToConfirm = u"Положение Банка России от 29.06.2021 № 762-П; дату уточнить";
constexpr QStringView kIncomeTypes = u"Указание Банка России от 14.10.2019 № 5286-У";
constexpr QStringView kIncomeTypesToConfirm = u"Указание Банка России от 14.10.2019 № 5286-У; значение уточнить";
constexpr QStringView kSingleTax = u"Федеральный закон от 14.07.2022 № 263-ФЗ; Приказ Минфина России № 107н";
constexpr QStringView kSingleTaxToConfirm = u"Федеральный закон от 14.07.2022 № 263-ФЗ; наименование банка уточнить";

// Each From is the day after the previous To, and both ends count. The General rows therefore meet
// without a gap or an overlap, and any date from the first of them on falls in exactly one General
// row.
const QDate kVat18From(2004, 1, 1);
const QDate kVat18To(2018, 12, 31);
const QDate kVat20From(2019, 1, 1);
const QDate kVat20To(2025, 12, 31);
const QDate kVat22From(2026, 1, 1);
const QDate kSimplifiedFrom(2025, 1, 1);
const QDate kSingleTaxFrom(2023, 1, 1);
const QDate kBefore2024(2023, 12, 31);
const QDate kBefore762P(2021, 8, 31);
const QDate kIncomeTypesFrom(2020, 6, 1);
const QDate kPaymentTypesTo(2014, 12, 31);
const QDate kPayoutTypeFrom(2021, 1, 1);

// The General rows must run from oldest to newest, because generalVatRate falls back to the last
// General row it meets. The Estimated rows repeat each percent with the same dates, so
// vatRateInForce judges 1800 and the matching Estimated rate alike. The 1000 and 0 rows carry no
// dates and are in force on any date.
const std::array kVatRates {
    VatRate {1800, VatRateKind::General, {kVat18From, kVat18To, kVat18}},
    VatRate {1800, VatRateKind::Estimated, {kVat18From, kVat18To, kVat18}},
    VatRate {2000, VatRateKind::General, {kVat20From, kVat20To, kVat20}},
    VatRate {2000, VatRateKind::Estimated, {kVat20From, kVat20To, kVat20}},
    VatRate {2200, VatRateKind::General, {kVat22From, {}, kVat22}},
    VatRate {2200, VatRateKind::Estimated, {kVat22From, {}, kVat22}},
    VatRate {1000, VatRateKind::Reduced, {{}, {}, kTaxCode}},
    VatRate {1000, VatRateKind::Estimated, {{}, {}, kTaxCode}},
    VatRate {500, VatRateKind::Simplified, {kSimplifiedFrom, {}, kSimplifiedVat}},
    VatRate {700, VatRateKind::Simplified, {kSimplifiedFrom, {}, kSimplifiedVat}},
    VatRate {0, VatRateKind::Zero, {{}, {}, kTaxCode}},
};

// Rows with only a `to` date stay in the table after they lapse. codeStanding can then report such
// a code as Withdrawn rather than Unknown.
const std::array kPayerStatuses {
    FieldCode {u"01", u"юридическое лицо, индивидуальный предприниматель — плательщик ЕНП", {{}, {}, kBudgetFields}},
    FieldCode {u"02", u"налоговый агент", {{}, kBefore2024, kBudgetFieldsToConfirm}},
    FieldCode {u"06", u"участник ВЭД — юридическое лицо", {{}, {}, kBudgetFields}},
    FieldCode {u"08", u"плательщик иных платежей — юридическое лицо, индивидуальный предприниматель", {{}, {}, kBudgetFieldsToConfirm}},
    FieldCode {u"13", u"физическое лицо — клиент банка", {{}, {}, kBudgetFields}},
    FieldCode {u"16", u"участник ВЭД — физическое лицо", {{}, {}, kBudgetFields}},
    FieldCode {u"17", u"участник ВЭД — индивидуальный предприниматель", {{}, {}, kBudgetFields}},
    FieldCode {u"24", u"плательщик иных платежей — физическое лицо", {{}, {}, kBudgetFieldsToConfirm}},
    FieldCode {u"28", u"участник ВЭД — получатель международного почтового отправления", {{}, {}, kBudgetFields}},
    FieldCode {u"30", u"участник ВЭД, кроме получателя международного почтового отправления", {{}, {}, kBudgetFields}},
    FieldCode {u"31", u"плательщик — лицо, за которое платит третье лицо", {{}, {}, kBudgetFieldsToConfirm}},
    FieldCode {u"33", u"иной плательщик по приложению к Приказу № 107н", {{}, {}, kBudgetFieldsToConfirm}},
};

const std::array kPaymentKinds {
    FieldCode {u"срочно", u"срочный платеж", {{}, {}, kOrderForm}},
    FieldCode {u"электронно", u"значение, установленное банком", {{}, {}, kOrderForm}},
    FieldCode {u"почтой", u"платеж почтой", {{}, kBefore762P, kOrderFormToConfirm}},
    FieldCode {u"телеграфом", u"платеж телеграфом", {{}, kBefore762P, kOrderFormToConfirm}},
};

// These rows have no common date. The first three end before the last one begins, so between those
// two dates no payment-type code is in force.
const std::array kPaymentTypes {
    FieldCode {u"ПЕ", u"уплата пени", {{}, kPaymentTypesTo, kBudgetFieldsToConfirm}},
    FieldCode {u"ПЦ", u"уплата процентов", {{}, kPaymentTypesTo, kBudgetFieldsToConfirm}},
    FieldCode {u"0", u"на усмотрение налоговых органов", {{}, kPaymentTypesTo, kBudgetFieldsToConfirm}},
    FieldCode {u"1", u"выплата физическому лицу за счет средств бюджета", {kPayoutTypeFrom, {}, kBudgetFieldsToConfirm}},
};

const std::array kIncomeTypeCodes {
    FieldCode {u"1", u"доход, к которому применяются ограничения размера удержаний", {kIncomeTypesFrom, {}, kIncomeTypes}},
    FieldCode {u"2", u"доход, на который не может быть обращено взыскание", {kIncomeTypesFrom, {}, kIncomeTypes}},
    FieldCode {u"3", u"доход, с которого взыскиваются алименты", {kIncomeTypesFrom, {}, kIncomeTypes}},
    FieldCode {u"4", u"принимается банками; значение не подтверждено", {kIncomeTypesFrom, {}, kIncomeTypesToConfirm}},
    FieldCode {u"5", u"принимается банками; значение не подтверждено", {kIncomeTypesFrom, {}, kIncomeTypesToConfirm}},
};

// The only row has no dates, so inForce always finds it. The fallback to back() in
// electronicPurposeLimit matters only once rows gain dates.
const std::array kPurposeLimits {
    PurposeLimit {210, {{}, {}, kOrderForm}},
};

// The row has a start date and no end. Before that start, singleTaxPayment finds nothing and
// returns nullptr.
const std::array kSingleTaxPayments {
    SingleTaxPayment {u"18201061201010000510", u"Казначейство России (ФНС России)", u"7727406020", u"770801001",
                      u"ОКЦ № 2 ГУ Банка России по ЦФО//УФК по Тульской области, г. Тула", u"017003983",
                      u"40102810445370000059", u"03100643000000018500", u"01",
                      {kSingleTaxFrom, {}, kSingleTaxToConfirm}},
};

// Returns the first row in table order whose Validity covers `date`, or nullptr when no row does.
// Callers pass a std::array, which converts to the span.
template <typename Row>
const Row *inForce(std::span<const Row> rows, const QDate &date)
{
    const auto found = std::find_if(rows.begin(), rows.end(), [&date](const Row &row) { return row.validity.covers(date); });
    return found == rows.end() ? nullptr : &*found;
}

} // namespace

std::span<const VatRate> vatRates()
{
    return kVatRates;
}

// Only General rows are considered, and `newest` tracks the last one seen. For a date in the 2000
// row's range, the scan skips the 1800 row and returns 2000. For a date earlier than every General
// row, no row covers it, so the scan walks all of them and returns the last one's 2200. `newest`
// is non-null because the table holds General rows.
std::int64_t generalVatRate(const QDate &date)
{
    const VatRate *newest = nullptr;
    for (const VatRate &rate : kVatRates) {
        if (rate.kind != VatRateKind::General)
            continue;
        if (rate.validity.covers(date))
            return rate.hundredths;
        newest = &rate;
    }
    // A date no row covers (before the first) takes the newest rate.
    return newest->hundredths;
}

// `known` records that the table lists this percent under some date. For 1800 on a date inside the
// 2000 row's range, both 1800 rows fail to cover it, so the result is false. For 1500, no row
// matches, `known` stays false, and the result is true.
bool vatRateInForce(std::int64_t hundredths, const QDate &date)
{
    bool known = false;
    for (const VatRate &rate : kVatRates) {
        if (rate.hundredths != hundredths)
            continue;
        if (rate.validity.covers(date))
            return true;
        known = true;
    }
    return !known;
}

std::span<const FieldCode> payerStatuses()
{
    return kPayerStatuses;
}

std::span<const FieldCode> paymentKindValues()
{
    return kPaymentKinds;
}

std::span<const FieldCode> paymentTypeValues()
{
    return kPaymentTypes;
}

std::span<const FieldCode> incomeTypeCodes()
{
    return kIncomeTypeCodes;
}

// The rows are copied in table order. Their views point into static literals, so the vector can
// outlive any call.
std::vector<FieldCode> codesInForce(std::span<const FieldCode> table, const QDate &date)
{
    std::vector<FieldCode> codes;
    std::copy_if(table.begin(), table.end(), std::back_inserter(codes),
                 [&date](const FieldCode &row) { return row.validity.covers(date); });
    return codes;
}

// Codes are compared ignoring letter case. The first matching row that covers `date` is returned
// at once. Otherwise the result is the last matching row, or nullptr when no row has the code.
const FieldCode *findCode(std::span<const FieldCode> table, QStringView code, const QDate &date)
{
    const FieldCode *nearest = nullptr;
    for (const FieldCode &row : table) {
        if (row.code.compare(code, Qt::CaseInsensitive) != 0)
            continue;
        if (row.validity.covers(date))
            return &row;
        nearest = &row;
    }
    return nearest;
}

CodeStanding codeStanding(std::span<const FieldCode> table, QStringView code, const QDate &date)
{
    const FieldCode *row = findCode(table, code, date);
    if (!row)
        return CodeStanding::Unknown;
    // findCode returns a row that does not cover the date only when no row with that code covers
    // it. Testing that row again therefore separates InForce from Withdrawn.
    return row->validity.covers(date) ? CodeStanding::InForce : CodeStanding::Withdrawn;
}

qsizetype electronicPurposeLimit(const QDate &date)
{
    const PurposeLimit *limit = inForce<PurposeLimit>(kPurposeLimits, date);
    // When no row covers the date, the last row's limit applies.
    return limit ? limit->characters : kPurposeLimits.back().characters;
}

const SingleTaxPayment *singleTaxPayment(const QDate &date)
{
    return inForce<SingleTaxPayment>(kSingleTaxPayments, date);
}

bool isSingleTaxPaymentCode(QStringView budgetCode)
{
    // The code must match exactly, with case respected, and every row counts whatever its dates.
    return std::any_of(kSingleTaxPayments.begin(), kSingleTaxPayments.end(),
                       [budgetCode](const SingleTaxPayment &row) { return row.budgetCode == budgetCode; });
}

} // namespace kovrida
