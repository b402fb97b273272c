#include "directories/CounterpartyRules.h"

#include "payments/PaymentOrderRemark.h"
#include "payments/RequisiteChecks.h"
#include "store/BlankText.h"
#include "store/Fields.h"
#include "store/Record.h"

#include <QRegularExpression>

namespace kovrida {

namespace {

constexpr qsizetype kTaxOfficeDigits = 4;
constexpr QStringView kDefaultReason = u"01001";
// A natural person's INN has 12 digits, 13 characters with a leading "F"; an organisation's 10 or 11.
constexpr qsizetype kLongestOrganisationInn = 11;
constexpr qsizetype kShortNameWidth = 20;

} // namespace

QString kppFromInn(QStringView inn)
{
    return clipBlanks(trimBlanks(inn).left(kTaxOfficeDigits).toString() + kDefaultReason.toString());
}

QString nameOnOneLine(QStringView name)
{
    static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\r|\\n"));
    static const QRegularExpression leadingBreaks(QStringLiteral("^(\\r\\n|\\r|\\n)+"));
    QString text = name.toString();
    text.remove(leadingBreaks);
    text.replace(lineBreak, QStringLiteral(" "));
    return clipBlanks(text);
}

void completeCounterparty(Record &counterparty, bool inserting)
{
    if (inserting && trimBlanks(counterparty.text(CLI::INN)).size() > kLongestOrganisationInn)
        counterparty.setInteger(CLI::FIZIK, 1);
    const QString name = nameOnOneLine(counterparty.text(CLI::PAY_1));
    counterparty.setText(CLI::PAY_1, name);
    if (trimBlanks(counterparty.text(CLI::NAME)).isEmpty())
        counterparty.setText(CLI::NAME, clipBlanks(name.left(kShortNameWidth)));
}

std::optional<QString> requisiteFault(const Record &counterparty, Requisite requisite)
{
    const QString bik = counterparty.text(CLI::BIK1);
    switch (requisite) {
    case Requisite::Inn: return CheckINN(counterparty.text(CLI::INN), counterparty.integer(CLI::FIZIK) == 1);
    case Requisite::Kpp: return CheckKPP(counterparty.text(CLI::KPP));
    case Requisite::Account: return CheckAccount(counterparty.text(CLI::COUNT1), bik);
    case Requisite::CorrAccount: return CheckCorrAccount(counterparty.text(CLI::COUNT2), bik);
    }
    return std::nullopt;
}

} // namespace kovrida
