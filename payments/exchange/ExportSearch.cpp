/*
 * Walks the payment orders of a period in date order and turns each order whose D_BANK is zero
 * into a row of the DRequest selection table for the export list. RowBuilder fills that row and
 * keeps the parties, the prepared purpose and the payment-kind name it looked up. passesCheck then
 * runs the print check on them, and its verdict sets the row's ACTION and SELECT before the row is
 * handed to the caller's callback. For the whole search, the bank and budget-code directories are
 * wrapped in RememberedCodeDirectory, and a second Plat table serves the check for reused numbers.
 */
#include "payments/exchange/ExportSearch.h"

#include "payments/OrderRuleCheck.h"
#include "payments/PaymentOrderRemark.h"
#include "payments/PlatPrintCheck.h"
#include "payments/RememberedCodeDirectory.h"
#include "payments/ReusedOrderNumber.h"
#include "payments/exchange/OrderLookups.h"
#include "payments/exchange/PreparedPurpose.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Table.h"

namespace kovrida {

namespace {

// The bookmark of an order shows in the list as its low byte.
constexpr std::int64_t kBookmarkMask = 0xFF;

// Text cut to the width of a field of the selection table.
QString cutTo(Field field, const QString &text)
{
    // The width comes from the field's table definition. Longer text is cut to it, and shorter
    // text is kept as it is.
    return text.left(tableOf(field).fields.at(static_cast<std::size_t>(field.index)).size);
}

// The row of an order, its names filled; the verdict of the check is left to the caller.
class RowBuilder {
public:
    // The lookups and the DRequest record are built once and reused for every order. mTaxes is
    // held by reference, so the taxes must outlive the builder.
    RowBuilder(Session &session, const PurposeTaxes &taxes)
        : mLookups(session)
        , mTaxes(taxes)
        , mRow(tableDef("DRequest"))
    {
    }

    Record &row() { return mRow; }
    const Record &row() const { return mRow; }
    const Record *payer() const { return mPayer; }
    const Record *payee() const { return mPayee; }
    const QString &purpose() const { return mPurpose; }
    const QString &paymentKind() const { return mPaymentKind; }

    void build(const Record &order)
    {
        // The row is cleared first, so nothing from the previous order stays in it.
        mRow.clear();
        mRow.setInteger(DRE::NUMBER, order.integer(PLA::NUMBER));
        mRow.setInteger(DRE::DATE, order.integer(PLA::DATEX));
        mRow.setInteger(DRE::COUNT, order.integer(PLA::NOMER));
        mRow.setDecimal(DRE::SUMMA, order.decimal(PLA::S1));
        // A 0/1 flag for a nonzero D_BANK. findExportOrders skips such orders, so every row it
        // hands out has 0 here.
        mRow.setInteger(DRE::PROVODKA, order.integer(PLA::D_BANK) != 0 ? 1 : 0);
        mRow.setInteger(DRE::PAY, order.integer(PLA::PAY));
        mRow.setInteger(DRE::POTREB, order.integer(PLA::POTREB));
        mRow.setInteger(DRE::VID, order.integer(PLA::VID));
        // Only the low byte of MARK reaches the row; for example, 0x1FF shows as 0xFF.
        mRow.setInteger(DRE::MARK, order.integer(PLA::MARK) & kBookmarkMask);
        mRow.setInteger(DRE::OPER, order.integer(PLA::STATUS));
        mRow.setInteger(DRE::ZAKAZ, order.integer(PLA::QU1));
        mRow.setInteger(DRE::COLOR, order.integer(PLA::COLOR));
        mRow.setInteger(DRE::SERVICE, order.integer(PLA::ACTION));
        // The purpose is prepared from the remark's purpose part, the sum and the taxes. It is
        // kept whole for the check and the export, and cut only for the row.
        mPurpose = preparedPurpose(PaymentOrderRemark::split(order.text(PLA::REMARK_1)).purpose, order.decimal(PLA::S1), mTaxes);
        mPaymentKind = mLookups.paymentKindName(order.integer(PLA::CHEM_VID));
        mRow.setText(DRE::REMARK, cutTo(DRE::REMARK, mPurpose));
        mRow.setText(DRE::NVID, cutTo(DRE::NVID, mLookups.projectName(order.integer(PLA::VID))));
        // A party that is not found stays null, and the row then gets an empty name for it.
        mPayer = mLookups.counterparty(order.integer(PLA::PAY));
        mPayee = mLookups.counterparty(order.integer(PLA::POTREB));
        mRow.setText(DRE::NENT, mPayer ? cutTo(DRE::NENT, mPayer->text(CLI::PAY_1)) : QString());
        mRow.setText(DRE::NCLIENT, mPayee ? cutTo(DRE::NCLIENT, mPayee->text(CLI::PAY_1)) : QString());
    }

private:
    OrderLookups mLookups;
    const PurposeTaxes &mTaxes;
    Record mRow;
    const Record *mPayer = nullptr;
    const Record *mPayee = nullptr;
    QString mPurpose;
    QString mPaymentKind;
};

// The check reads the builder's state, so it must run after build for this same order.
bool passesCheck(Table &numbers, const Record &order, const RowBuilder &builder, bool enabled,
                 const ExportSearchServices &services)
{
    PrintCheckOrder checked;
    checked.payer = printCheckParty(builder.payer());
    checked.payee = printCheckParty(builder.payee());
    checked.budgetCode = PaymentOrderRemark::split(order.text(PLA::REMARK_1)).indicator(BudgetIndicator::BudgetCode);
    checked.number = static_cast<int>(order.integer(PLA::NOMER));
    checked.partiesRequired = true;
    const Record &row = builder.row();
    checked.ruleProblems = orderRuleProblems(orderRuleFacts(order, builder.payee(), builder.paymentKind(), builder.purpose()));
    const PrintCheckServices check {services.banks, services.budgetCodes,
                                    [&numbers, &order] { return reusedNumberDate(numbers, order); },
                                    [&row, &services](const QString &question) { return services.ask(row, question); }};
    return CheckPlatPrint(enabled, checked, check);
}

} // namespace

StoreError findExportOrders(Session &session, const ExportSearch &search, const ExportSearchServices &services,
                            const std::function<bool(const Record &row)> &take)
{
    Table plat(session, tableDef("Plat"));
    // This table has its own position, so the searches for reused numbers run without moving plat
    // during its walk.
    Table numbers(session, tableDef("Plat")); // the search for a number used twice
    if (!plat.open() || !numbers.open())
        return plat.error() ? plat.error() : numbers.error();
    RowBuilder builder(session, search.taxes);
    const RememberedCodeDirectory banks(services.banks);
    const RememberedCodeDirectory budgetCodes(services.budgetCodes);
    // The remembered directories replace the caller's ones for the check, while questions still go
    // to services.ask.
    const ExportSearchServices remembered {banks, budgetCodes, services.ask};
    plat.clear();
    // Setting DATEX to the start and positioning on BY_DATE starts the walk at the first order
    // dated on or after the start of the period.
    plat.record().setInteger(PLA::DATEX, search.period.start);
    plat.setAt(plat.key("BY_DATE"));
    while (plat.next()) {
        const Record &order = plat.record();
        // Orders arrive in date order, so the first one past the end finishes the search without
        // an error.
        if (order.integer(PLA::DATEX) > search.period.end)
            return {};
        if (order.integer(PLA::D_BANK) != 0)
            continue;
        builder.build(order);
        const bool passed = passesCheck(numbers, order, builder, search.checkRequisites, remembered);
        // A failed check marks the row with ACTION 1 and leaves it unselected; a passed one is
        // selected.
        builder.row().setInteger(DRE::ACTION, passed ? 0 : 1);
        builder.row().setInteger(DRE::SELECT, passed ? 1 : 0);
        // When take returns false, the search stops without an error. The row is reused for the
        // next order, so take must copy whatever it keeps.
        if (!take(builder.row()))
            return {};
    }
    const StoreError error = plat.error();
    // Running past the last record shows up as RecordNotFound, which is the normal end of the walk
    // and is not reported as an error.
    return error.code == ErrorCode::RecordNotFound ? StoreError() : error;
}

} // namespace kovrida
