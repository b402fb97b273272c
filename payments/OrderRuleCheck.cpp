#include "payments/OrderRuleCheck.h"

#include "payments/RequisiteChecks.h"
#include "shell/rules/PaymentRules.h"
#include "store/BlankText.h"
#include "store/Cp1251.h"
#include "store/Dates.h"
#include "store/Fields.h"
#include "store/Record.h"

#include <QRegularExpression>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

constexpr int kStatusDigits = 2;
constexpr std::int64_t kHundredthsInPercent = 100;

QString quoted(const QString &value)
{
    return u"«"_s + value + u"»"_s;
}

QString dateText(const QDate &date)
{
    return date.toString(u"dd.MM.yyyy"_s);
}

// A value of a field against its table: nothing when it is blank or in force.
QString codeProblem(std::span<const FieldCode> table, const QString &value, const QDate &date, const QString &field,
                    bool unknownIsProblem)
{
    const QString code = trimBlanks(value).toString();
    if (code.isEmpty())
        return {};
    const FieldCode *row = findCode(table, code, date);
    if (!row)
        return unknownIsProblem ? field + u" "_s + quoted(code) + u" не предусмотрен правилами"_s : QString();
    if (row->validity.covers(date))
        return {};
    // A code that begins later than the order (an income-type code before June 2020) has no end date.
    const QString since = row->validity.to.isValid() ? u" не применяется с "_s + dateText(row->validity.to.addDays(1))
                                                     : u" применяется только с "_s + dateText(row->validity.from);
    return field + u" "_s + quoted(code) + since + u" ("_s + row->validity.source.toString() + u")"_s;
}

QString statusProblem(int status, const QDate &date)
{
    if (status == 0)
        return {};
    const QString code = u"%1"_s.arg(status, kStatusDigits, 10, QChar(u'0'));
    return codeProblem(payerStatuses(), code, date, u"Статус составителя (поле 101)"_s, true);
}

// The budget code of the single tax payment sends the money to the Treasury account of the period.
QString singleTaxProblem(const OrderRuleFacts &facts)
{
    const QString code = trimBlanks(facts.remark.indicator(BudgetIndicator::BudgetCode)).toString();
    if (!isSingleTaxPaymentCode(code))
        return {};
    const SingleTaxPayment *payment = singleTaxPayment(facts.date);
    if (!payment)
        return u"КБК единого налогового платежа "_s + code + u" не применяется на дату "_s + dateText(facts.date);
    if (trimBlanks(facts.payeeAccount) == payment->payeeAccount && trimBlanks(facts.payeeBik) == payment->bik)
        return {};
    return u"Единый налоговый платеж (КБК "_s + code + u") перечисляется на счет "_s + payment->payeeAccount.toString()
        + u" в БИК "_s + payment->bik.toString() + u" ("_s + payment->payeeName.toString() + u")"_s;
}

// The problems of the purpose as the exchange file carries it; returns it so, on one line.
QString checkPurpose(const QString &purpose, const QDate &date, QStringList &problems)
{
    const qsizetype limit = electronicPurposeLimit(date);
    QString oneLine = purpose;
    oneLine.replace(u"\r\n"_s, u" "_s).replace(u'\n', u' ').replace(u'\r', u' ');
    if (oneLine.size() > limit)
        problems << u"Назначение платежа длиннее %1 символов (%2): банк не примет его в электронном виде"_s.arg(limit).arg(oneLine.size());
    QString refused;
    for (QChar c : oneLine) {
        const bool control = c.category() == QChar::Other_Control;
        if ((control || !isCp1251(c.unicode())) && !refused.contains(c))
            refused += control ? u"\\x%1"_s.arg(static_cast<int>(c.unicode()), 2, 16, QChar(u'0')) : QString(c);
    }
    if (!refused.isEmpty())
        problems << u"В назначении платежа есть символы, которые банк не примет: "_s + refused;
    return oneLine;
}

// "НДС 20 %", "НДС (20%)", "В том числе НДС: 20.00 % на сумму ...": the rate the purpose states.
QString vatProblem(const QString &purpose, const QDate &date)
{
    static const QRegularExpression kStatedRate(u"НДС[^0-9%\\r\\n]{0,20}?(\\d{1,2}(?:[.,]\\d{1,2})?)\\s*%"_s,
                                                QRegularExpression::CaseInsensitiveOption);
    auto matches = kStatedRate.globalMatch(purpose);
    while (matches.hasNext()) {
        const QString stated = matches.next().captured(1);
        const double percent = QString(stated).replace(u',', u'.').toDouble();
        const auto hundredths = static_cast<std::int64_t>(percent * kHundredthsInPercent + 0.5);
        if (!vatRateInForce(hundredths, date))
            return u"В назначении платежа указана ставка НДС "_s + stated + u" %, не действующая на "_s + dateText(date)
                + u" (общая ставка — "_s + QString::number(generalVatRate(date) / kHundredthsInPercent) + u" %)"_s;
    }
    return {};
}

} // namespace

OrderRuleFacts orderRuleFacts(const Record &order, const Record *payee, const QString &paymentKind,
                              const QString &purpose)
{
    OrderRuleFacts facts;
    facts.date = dateFromDayNumber(static_cast<DayNumber>(order.integer(PLA::DATEX)));
    facts.status = static_cast<int>(order.integer(PLA::STATUS));
    facts.remark = PaymentOrderRemark::split(order.text(PLA::REMARK_1));
    facts.remark.purpose = purpose;
    facts.uin = order.text(PLA::ERASE_2);
    facts.incomeType = order.text(PLA::NAZ_PL);
    facts.paymentKind = order.integer(PLA::ERASE_3) != 0 ? QString() : paymentKind;
    if (payee) {
        facts.payeeAccount = payee->text(CLI::COUNT1);
        facts.payeeBik = payee->text(CLI::BIK1);
    }
    return facts;
}

QStringList orderRuleProblems(const OrderRuleFacts &facts)
{
    if (!facts.date.isValid())
        return {};
    QStringList problems;
    problems << codeProblem(paymentKindValues(), facts.paymentKind, facts.date, u"Вид платежа (поле 5)"_s, false);
    problems << codeProblem(incomeTypeCodes(), facts.incomeType, facts.date, u"Код вида дохода (поле 20)"_s, true);
    problems << statusProblem(facts.status, facts.date);
    problems << singleTaxProblem(facts);
    problems << codeProblem(paymentTypeValues(), facts.remark.indicator(BudgetIndicator::PaymentType), facts.date,
                            u"Тип платежа (поле 110)"_s, true);
    const QString oneLine = checkPurpose(facts.remark.purpose, facts.date, problems);
    problems << vatProblem(oneLine, facts.date);
    if (const auto uinError = CheckUIN(facts.uin))
        problems << u"Код (поле 22): "_s + *uinError;
    problems.removeAll(QString());
    return problems;
}

} // namespace kovrida
