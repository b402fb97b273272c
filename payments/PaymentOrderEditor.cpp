/*
 * Edits one payment order held as the current record of a Table. The constructor fixes the request
 * in force, primes a new order and splits PLA:REMARK_1 into mRemark. From then on the purpose and
 * indicators are edited in mRemark and reach the record only through prepareWritten, which both
 * save and badValue call. Each message goes back to the window as a MessageBoxRequest, and the
 * answer to a question comes back through a separate call such as addVatLine or useDefaultPayer.
 */
#include "payments/PaymentOrderEditor.h"

#include "framework/MarkerPalette.h"
#include "framework/MessageRequests.h"
#include "payments/PaymentOrder.h"
#include "payments/Kopecks.h"
#include "payments/PurposeTemplate.h"
#include "payments/TaxShare.h"
#include "payments/SingleTaxOrder.h"
#include "payments/VatLine.h"
#include "shell/rules/PaymentRules.h"
#include "store/BlankText.h"
#include "store/Fields.h"
#include "store/Table.h"

namespace kovrida {

PaymentOrderEditor::PaymentOrderEditor(Table &plat, FormRequest request, const PaymentOrderDefaults &defaults,
                                       DayNumber workingDate)
    : mPlat(plat), mDefaults(defaults), mRequest(request), mVatRate(defaults.vatRate)
{
    Record &order = record();
    // A set bank date turns any request into View, and a refused delete is remembered for
    // openingMessage. This runs before priming, so such a record is never primed even when Insert
    // was asked.
    if (order.integer(PLA::D_BANK) != kNoDate) {
        mDeleteRefused = request == FormRequest::Delete;
        mRequest = FormRequest::View;
    }
    if (mRequest == FormRequest::Insert)
        PaymentOrder(order).prime(defaults, workingDate);
    // Only values above kMarkerColours are reset to 0; kMarkerColours itself is kept.
    if (order.integer(PLA::COLOR) > kMarkerColours)
        order.setInteger(PLA::COLOR, 0);
    // The remark is read after priming, so it reflects the record as primed.
    mRemark = PaymentOrder(order).remark();
}

Record &PaymentOrderEditor::record()
{
    return mPlat.record();
}

std::optional<MessageBoxRequest> PaymentOrderEditor::openingMessage() const
{
    if (!mDeleteRefused)
        return std::nullopt;
    return noticeRequest(QStringLiteral(u" Нельзя удалять документ с проводкой по банку !"), MessageIcon::Warning);
}

QString PaymentOrderEditor::caption() const
{
    // Delete has no caption of its own and falls to the generic one below.
    switch (mRequest) {
    case FormRequest::Insert:
        return QStringLiteral(u"Добавить платежку ?");
    case FormRequest::Change:
        return QStringLiteral(u"Изменить платежку ?");
    case FormRequest::View:
        return QStringLiteral(u"Просмотр платежки");
    case FormRequest::Delete:
        break;
    }
    return QStringLiteral(u"Платежный документ");
}

PaymentOrderEditor::PrinterIcon PaymentOrderEditor::printerIcon(bool notPrinted)
{
    return notPrinted ? PrinterIcon::CrossedPrinter : PrinterIcon::Printer;
}

bool PaymentOrderEditor::paymentKindShown() const
{
    // Any nonzero PLA:ERASE_3 hides the list, not only 1.
    return mPlat.record().integer(PLA::ERASE_3) == 0;
}

QString PaymentOrderEditor::bankPassageText() const
{
    return PaymentOrder(mPlat.record()).bankPassageText();
}

void PaymentOrderEditor::setIndicator(BudgetIndicator which, const QString &value)
{
    // The value is cut to the indicator's column width: a 45-character BudgetCode keeps its first
    // 40.
    mRemark.indicator(which) = value.left(indicatorWidth(which));
}

std::optional<QString> PaymentOrderEditor::vatLineText() const
{
    return vatLine(mPlat.record().decimal(PLA::S1), mVatRate, mDefaults.amountFormat);
}

PaymentOrderEditor::VatLineStep PaymentOrderEditor::vatLineStep() const
{
    // The checks run in this order: no amount, then a rate that yields no line, then a rate not in
    // force. asksToAdd is true only for the two questions.
    if (mPlat.record().decimal(PLA::S1).isZero())
        return {noticeRequest(QStringLiteral(u" Для расчета НДС необходимо указать сумму документа !"), MessageIcon::Warning)};
    const auto line = vatLineText();
    if (!line)
        return {noticeRequest(QStringLiteral(u" Для расчета НДС указана неверная ставка налога !"), MessageIcon::Warning)};
    // A rate no longer in force on the order's date (20 % in 2026) is pointed out before the line is added.
    const QDate date = dateFromDayNumber(static_cast<DayNumber>(mPlat.record().integer(PLA::DATEX)));
    const auto rate = toKopecks(mVatRate);
    // Without a valid date, or with a rate that does not convert to kopecks, the in-force check is
    // skipped and the plain question is asked.
    if (date.isValid() && rate && !vatRateInForce(*rate, date)) {
        const QString general = QString::fromStdString(Decimal(generalVatRate(date), kPercentPlaces).toString());
        return {questionRequest(QStringLiteral(u" Ставка НДС ") + QString::fromStdString(mVatRate.toString())
                                    + QStringLiteral(u" % не действует на дату документа (общая ставка - ") + general
                                    + QStringLiteral(u" %).|| Все равно добавить в назначение платежа строку:|") + *line),
                true};
    }
    return {questionRequest(QStringLiteral(u" Добавить в назначение платежа строку:|") + *line), true};
}

void PaymentOrderEditor::addVatLine()
{
    // The line is computed afresh, so a rate changed after vatLineStep is the one that gets added.
    // Nothing is added when no line results.
    if (const auto line = vatLineText())
        mRemark.purpose = appendLine(mRemark.purpose, *line);
}

const SingleTaxPayment *PaymentOrderEditor::singleTaxPayment() const
{
    return kovrida::singleTaxPayment(dateFromDayNumber(static_cast<DayNumber>(mPlat.record().integer(PLA::DATEX))));
}

MessageBoxRequest PaymentOrderEditor::noSingleTaxPaymentNotice()
{
    return noticeRequest(QStringLiteral(u" На дату документа единого налогового платежа еще нет !"), MessageIcon::Information);
}

void PaymentOrderEditor::makeSingleTaxPayment(std::int64_t payee, const SingleTaxPayment &payment)
{
    makeSingleTaxOrder(mPlat.record(), mRemark, payee, payment);
}

void PaymentOrderEditor::insertTemplate(const PurposeTemplate &chosen, const PurposeTaxes &taxes)
{
    mRemark.purpose = kovrida::insertTemplate(mRemark.purpose, chosen, mPlat.record().decimal(PLA::S1), taxes);
}

MessageBoxRequest PaymentOrderEditor::clearPurposeQuestion()
{
    return questionRequest(QStringLiteral(u" Удалить назначение платежа ?"));
}

std::optional<MessageBoxRequest> PaymentOrderEditor::checkPayee(const Record &payee)
{
    if (payee.integer(CLI::BLACKLIS) == 0)
        return std::nullopt;
    // Any nonzero CLI:BLACKLIS counts as black-listed. The order's payee field is set to 0 before
    // the notice is returned.
    mPlat.record().setInteger(PLA::POTREB, 0);
    return noticeRequest(QStringLiteral(u" Операции по клиенту запрещены - он в черном списке !"), MessageIcon::Information);
}

MessageBoxRequest PaymentOrderEditor::defaultPayerQuestion()
{
    return questionRequest(QStringLiteral(u" Установить предприятие по умолчанию из настройки программы ?"));
}

void PaymentOrderEditor::useDefaultPayer()
{
    mPlat.record().setInteger(PLA::PAY, mDefaults.payer);
}

void PaymentOrderEditor::dueDateFromDate()
{
    Record &order = mPlat.record();
    // Day numbers add directly: day 45000 with an offset of 3 gives a due date of day 45003.
    order.setInteger(PLA::SR1, order.integer(PLA::DATEX) + mDefaults.dayOffset);
}

void PaymentOrderEditor::dropDateOnPurpose()
{
    const auto date = static_cast<DayNumber>(mPlat.record().integer(PLA::DATEX));
    // Without a date the purpose is left untouched. With one, setPurpose cuts the result to 800
    // characters.
    if (date == kNoDate)
        return;
    setPurpose(mRemark.purpose + u' ' + formatDate(date) + QStringLiteral(u" г."));
}

void PaymentOrderEditor::prepareWritten(Record &plat) const
{
    PaymentOrder order(plat);
    order.rebuildYear();
    order.setRemark(mRemark);
}

bool PaymentOrderEditor::save()
{
    // A viewed order writes nothing and counts as saved. A delete erases without rebuilding the
    // remark.
    if (readOnly())
        return true;
    if (mRequest == FormRequest::Delete)
        return mPlat.erase();
    prepareWritten(mPlat.record());
    return mPlat.put();
}

std::optional<BadValue> PaymentOrderEditor::badValue() const
{
    if (readOnly() || mRequest == FormRequest::Delete)
        return std::nullopt;
    // A copy is checked, so asking does not change the current record.
    Record written = mPlat.record();
    prepareWritten(written);
    return written.badValue();
}

StoreError PaymentOrderEditor::error() const
{
    return mPlat.error();
}

std::optional<MessageBoxRequest> counterpartyReminder(const Record &client)
{
    const QString reminder = client.text(CLI::MESSAGEX);
    // A reminder of blanks only gives no message. Otherwise the unclipped text is shown after a
    // leading blank, like the other notices.
    if (clipBlanks(reminder).isEmpty())
        return std::nullopt;
    return noticeRequest(u' ' + reminder, MessageIcon::Information);
}

} // namespace kovrida
