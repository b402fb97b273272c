/*
 * Turns one stored order and the variant's print settings into the text of each form field.
 * Numbers, dates and status get leading zeros or month names as the settings codes ask, and hidden
 * parts become empty. The two parties' card values go into the payer or payee cells, and the
 * budget indicators are spread over fields 104–110. placeOrderValues then places these texts,
 * leaving each empty one's cell blank.
 */
#include "payments/print/OrderFormFill.h"

#include "payments/FormatSum.h"

namespace kovrida {

using namespace orderform;

namespace {

// These are the codes of SET:FORMATNOMERPP. Any other code falls through to four digits.
constexpr int kPlainNumber = 1;
constexpr int kThreeDigitNumber = 2;
constexpr int kLargestThreeDigitNumber = 999;
constexpr int kThreeDigitModulus = 1000;
constexpr int kThreeDigits = 3;
constexpr int kFourDigits = 4;
// The amount in words is cut to this many characters before it is placed.
constexpr qsizetype kWordsWidth = 255;
// This is a zero-based index, so it selects the ninth character of SET:SOTA.
constexpr qsizetype kSignatureFlagPosition = 8;
constexpr int kStatusDigits = 2;

// The codes of SET:FORMATDATE that have a form of their own; any other writes 07.10.2024.
enum DateFormat {
    kDayWithoutZero = 1,        // 7.10.2024
    kMonthNameShortYear = 3,    // 7 октября 2024 г.
    kDayWithoutZeroYear = 4,    // 7.10.2024 года
    kFiguresYear = 5,           // 07.10.2024 года
    kMonthNameYear = 6,         // 7 октября 2024 года
    kZeroMonthNameShortYear = 7, // 07 октября 2024 г.
    kZeroMonthName = 8,         // 07 октября 2024
};
// Code 0 is not in DateFormat, so it reaches the default branch and writes dd.MM.yyyy.
constexpr int kDefaultDateFormat = 0;
constexpr int kDayDigits = 2;

const QString kTitle = QStringLiteral("ПЛАТЕЖНОЕ  ПОРУЧЕНИЕ  №  ");
const QString kPaymentOrderOperation = QStringLiteral("01");

QString lowerMonth(const QDate &date)
{
    return longMonthName(date.month()).toLower();
}

// Pads to at least `digits` characters. A wider number stays whole, so (12345, 4) gives "12345".
QString withLeadingZeros(int number, int digits)
{
    return QStringLiteral("%1").arg(number, digits, 10, QLatin1Char('0'));
}

// `payer` chooses which of the two sets of cells receives the same eight card values.
void fillParty(OrderFormValues &values, const OrderPrintParty &party, bool payer)
{
    values[payer ? Payer : Payee] = party.name;
    values[payer ? PayerInn : PayeeInn] = party.inn;
    values[payer ? PayerKpp : PayeeKpp] = party.kpp;
    values[payer ? PayerAccount : PayeeAccount] = party.account;
    values[payer ? PayerBank : PayeeBank] = party.bank;
    values[payer ? PayerBik : PayeeBik] = party.bik;
    values[payer ? PayerSecondBik : PayeeSecondBik] = party.secondBik;
    values[payer ? PayerBankAccount : PayeeBankAccount] = party.bankAccount;
}

// kRow lists the cells in the order of the remark's indicators, so indicator 0 goes to field 104
// and indicator 6 to field 110. The static_assert keeps the two counts equal.
void fillBudgetRow(OrderFormValues &values, const PaymentOrderRemark &remark)
{
    constexpr std::array kRow{BudgetCode, Oktmo, Basis, TaxPeriod, DocumentNumber, DocumentDate, PaymentType};
    static_assert(kRow.size() == kBudgetIndicatorCount);
    for (std::size_t index = 0; index < kRow.size(); ++index)
        values[kRow[index]] = remark.indicators[index].trimmed();
}

} // namespace

// Format 2 with 1234 gives 1234 % 1000 = 234, so "234"; with 45 it gives "045". Format 1 gives
// "1234" and "45". Any other format gives "1234" and "0045".
QString printedOrderNumber(int number, int numberFormat)
{
    if (number == 0)
        return {};
    if (numberFormat == kPlainNumber)
        return QString::number(number);
    if (numberFormat == kThreeDigitNumber)
        return withLeadingZeros(number > kLargestThreeDigitNumber ? number % kThreeDigitModulus : number, kThreeDigits);
    return withLeadingZeros(number, kFourDigits);
}

QString printedOrderDate(DayNumber day, int dateFormat)
{
    const QDate date = dateFromDayNumber(day);
    // A day number that yields no valid date prints as empty text under every format.
    if (!date.isValid())
        return {};
    const QString year = QString::number(date.year());
    switch (dateFormat) {
    case kDayWithoutZero: return date.toString(QStringLiteral("d.MM.yyyy"));
    // The first arg fills %1 with the bare day number, with no leading zero. The second arg fills
    // %2 and %3.
    case kMonthNameShortYear: return QStringLiteral("%1 %2 %3 г.").arg(date.day()).arg(lowerMonth(date), year);
    case kDayWithoutZeroYear: return date.toString(QStringLiteral("d.MM.yyyy")) + QStringLiteral(" года");
    case kFiguresYear: return date.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" года");
    case kMonthNameYear: return QStringLiteral("%1 %2 %3 года").arg(date.day()).arg(lowerMonth(date), year);
    case kZeroMonthNameShortYear:
        return QStringLiteral("%1 %2 %3 г.").arg(withLeadingZeros(date.day(), kDayDigits), lowerMonth(date), year);
    case kZeroMonthName:
        return QStringLiteral("%1 %2 %3").arg(withLeadingZeros(date.day(), kDayDigits), lowerMonth(date), year);
    default: return date.toString(QStringLiteral("dd.MM.yyyy"));
    }
}

QString printedDueDate(DayNumber day, int dateFormat)
{
    // ownForm holds for codes 1 and 3–8, the codes the switch treats specially. Code 5 and codes
    // without a form of their own give "07.10.2024", with no "года". Codes 1, 3, 4 and 6–8 give
    // "7.10.2024".
    const bool ownForm = dateFormat == kDayWithoutZero || (dateFormat >= kMonthNameShortYear && dateFormat <= kZeroMonthName);
    const bool twoDigitDay = dateFormat == kFiguresYear || !ownForm;
    return printedOrderDate(day, twoDigitDay ? kDefaultDateFormat : kDayWithoutZero);
}

QString secondSignatureNote(const OrderPrintParty &payer, const QString &signatureFlags)
{
    if (!payer.noSecondSignature)
        return {};
    // Flags shorter than nine characters give a null character, which falls to the last note.
    const QChar flag = signatureFlags.size() > kSignatureFlagPosition ? signatureFlags[kSignatureFlagPosition] : QChar();
    if (flag == QLatin1Char('1'))
        return QStringLiteral("С правом одной подписи");
    if (flag == QLatin1Char('2'))
        return QStringLiteral("Без второй подписи");
    return QStringLiteral("Вторая подпись не предусмотрена");
}

OrderFormValues fillOrderForm(const OrderPrintData &order, const OrderPrintSettings &settings)
{
    OrderFormValues values;
    // The fixed title words always print; only the number part can be hidden or blank.
    values[Title] = kTitle + (order.hideNumber ? QString() : printedOrderNumber(order.number, settings.numberFormat));
    values[Date] = order.hideDate ? QString() : printedOrderDate(order.date, settings.dateFormat);
    values[Kind] = order.hideKind ? QString() : order.kind;
    // Status 0 leaves field 101 empty; status 1 prints "01".
    values[Status] = order.status == 0 ? QString() : withLeadingZeros(order.status, kStatusDigits);
    values[AmountInWords] = SumInWords(order.amount, settings.words).left(kWordsWidth);
    values[Amount] = FormatSum(order.amount, settings.sumFormat);
    fillParty(values, order.payer, true);
    fillParty(values, order.payee, false);
    // Field 18 is always "01" for a payment order.
    values[OperationKind] = kPaymentOrderOperation;
    values[IncomeType] = order.incomeType.trimmed();
    values[PaymentCode] = order.paymentCode.trimmed();
    values[DueDate] = printedDueDate(order.dueDate, settings.dateFormat);
    // Priority 0 leaves its cell blank.
    values[Priority] = order.priority == 0 ? QString() : QString::number(order.priority);
    fillBudgetRow(values, order.remark);
    values[Purpose] = order.remark.purpose;
    values[Stamp] = order.payer.noStamp ? QStringLiteral("Без печати") : QStringLiteral("М.П.");
    values[SecondSignature] = secondSignatureNote(order.payer, settings.signatureFlags);
    return values;
}

} // namespace kovrida
