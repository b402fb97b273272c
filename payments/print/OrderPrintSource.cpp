/*
 * Turns stored records into the values a printed payment order needs. orderPrintVariantOf reads
 * the print settings, the purpose taxes and the check flag from a settings variant record.
 * readOrderToPrint then reads one Plat record against that variant, resolving payer, payee and
 * payment kind through the lookups, and fills both the form's data and what the check before
 * printing sees. The variant has to be read first because expanding the purpose uses its taxes.
 */
#include "payments/print/OrderPrintSource.h"

#include "payments/OrderRuleCheck.h"
#include "payments/VariantTaxes.h"
#include "payments/exchange/OrderLookups.h"
#include "store/Fields.h"
#include "store/Record.h"

#include <algorithm>

namespace kovrida {

namespace {

// Copies a counterparty card's requisites into a print party; a null card leaves every field at
// its default, so that party prints blank.
OrderPrintParty printParty(const Record *card)
{
    OrderPrintParty party;
    if (!card)
        return party;
    party.name = card->text(CLI::PAY_1);
    party.inn = card->text(CLI::INN);
    party.kpp = card->text(CLI::KPP);
    party.account = card->text(CLI::COUNT1);
    party.bank = card->text(CLI::BANK1);
    party.bik = card->text(CLI::BIK1);
    party.secondBik = card->text(CLI::BIK2);
    party.bankAccount = card->text(CLI::COUNT2);
    party.noStamp = card->integer(CLI::NOSTAMP) == 1;
    party.noSecondSignature = card->integer(CLI::NO2SEAL) != 0;
    return party;
}

int intOf(const Record &record, Field field)
{
    return static_cast<int>(record.integer(field));
}

} // namespace

OrderPrintVariant orderPrintVariantOf(const Record &variant)
{
    OrderPrintVariant print;
    print.settings.numberFormat = intOf(variant, SET::FORMATNOMERPP);
    print.settings.dateFormat = intOf(variant, SET::FORMATDATE);
    print.settings.sumFormat = intOf(variant, SET::FORMATS);
    // These flags are on for any nonzero stored value.
    print.settings.words.omitZeroKopecks = variant.integer(SET::NOTZERROPRINT) != 0;
    print.settings.words.omitFullStop = variant.integer(SET::ENDPOINT) != 0;
    print.settings.signatureFlags = variant.text(SET::SOTA);
    print.taxes = purposeTaxesOf(variant);
    print.checkRequisites = variant.integer(SET::CHECKBANK) != 0;
    return print;
}

OrderToPrint readOrderToPrint(const Record &order, OrderLookups &lookups, const OrderPrintVariant &variant)
{
    OrderToPrint read;
    OrderPrintData &data = read.data;
    data.number = intOf(order, PLA::NOMER);
    // The hide flags B1 and B2 count only when exactly 1; ERASE_3 hides the kind for any nonzero
    // value.
    data.hideNumber = order.integer(PLA::B1) == 1;
    data.date = static_cast<DayNumber>(order.integer(PLA::DATEX));
    data.hideDate = order.integer(PLA::B2) == 1;
    data.kind = lookups.paymentKindName(order.integer(PLA::CHEM_VID));
    data.hideKind = order.integer(PLA::ERASE_3) != 0;
    data.status = intOf(order, PLA::STATUS);
    data.amount = order.decimal(PLA::S1);
    // The remark is split first so that the purpose can be expanded on its own; the expansion uses
    // the amount, so S1 must be read before this step.
    data.remark = PaymentOrderRemark::split(order.text(PLA::REMARK_1));
    data.remark.purpose = ExpandPurpose(data.remark.purpose, data.amount, variant.taxes);
    data.paymentCode = order.text(PLA::ERASE_2);
    data.incomeType = order.text(PLA::NAZ_PL);
    data.dueDate = static_cast<DayNumber>(order.integer(PLA::SR1));
    data.priority = intOf(order, PLA::QU1);
    const Record *payer = lookups.counterparty(order.integer(PLA::PAY));
    const Record *payee = lookups.counterparty(order.integer(PLA::POTREB));
    data.payer = printParty(payer);
    data.payee = printParty(payee);

    read.check.payer = printCheckParty(payer);
    read.check.payee = printCheckParty(payee);
    read.check.budgetCode = data.remark.indicator(BudgetIndicator::BudgetCode);
    read.check.number = data.number;
    // The rule check is given the expanded purpose and the resolved kind name rather than the raw
    // stored fields.
    read.check.ruleProblems = orderRuleProblems(orderRuleFacts(order, payee, data.kind, data.remark.purpose));
    // A stored count of 0 or less still gives one copy: std::max(1, 0) is 1, while KE = 3 gives 3.
    read.copies = std::max(1, intOf(order, PLA::KE));
    // Without a payee the address stays empty; otherwise surrounding spaces are trimmed.
    read.payeeMail = payee ? payee->text(CLI::EMAIL).trimmed() : QString();
    return read;
}

} // namespace kovrida
