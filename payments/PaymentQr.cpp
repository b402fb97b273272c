/*
 * Converts between a payment order and the text of a payment QR code. paymentQrOfOrder fills a
 * PaymentQr from the order and the payer and payee cards. pairsOf lays out its requisites in code
 * order, paymentQrFields drops the empty ones, and paymentQrText adds the header and a separator.
 * Going back, paymentQrTextOfBytes decodes bytes by the header's encoding digit, readPaymentQr
 * splits the text into pairs that take stores, and PaymentQrChecks lists the problems. The key
 * tables serve both directions, so each key is spelled in one place.
 */
#include "payments/PaymentQr.h"

#include "payments/PaymentOrder.h"
#include "payments/RequisiteChecks.h"
#include "payments/exchange/PreparedPurpose.h"
#include "store/BlankText.h"
#include "store/Cp1251.h"
#include "store/Fields.h"
#include "store/Record.h"

#include <QStringDecoder>

#include <algorithm>
#include <functional>
#include <map>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

const QString kHeader = u"ST0001"_s;
// Index 6 holds the encoding digit and index 7 the separator, which readPaymentQr reads at
// kHeaderLength - 1.
constexpr qsizetype kHeaderLength = 8; // "ST0001", the encoding digit, the separator
constexpr QChar kWindows1251 = u'1';
constexpr QChar kUtf8 = u'2';
constexpr QChar kKoi8r = u'3';
// paymentQrText uses the first of these signs that no field contains.
constexpr QStringView kSeparators = u"|#;^~@";

constexpr qsizetype kNameWidth = 160;
constexpr qsizetype kBankNameWidth = 45;
constexpr qsizetype kCodePurposeWidth = 210;
constexpr int kStatusDigits = 2;
// Amounts of DECIMAL(13,2) at most: 13 digits of kopecks.
constexpr qsizetype kSumDigits = 13;
constexpr qsizetype kOktmoShort = 8;
constexpr qsizetype kOktmoLong = 11;
// "0" stands for a requisite a budget payment has not (no correspondent account, no KBK, no UIN).
const QString kNone = u"0"_s;

// A requisite of the code that an order keeps as text.
struct TextKey {
    QString key;
    QString label;
    // A pointer to member lets one table both read a value in pairsOf and write it in take.
    QString PaymentQr::*member;
};

// The order of this table is the order in which the code's fields are written, and the mandatory
// keys come first.
const TextKey kMandatory[] {
    {u"Name"_s, u"Получатель"_s, &PaymentQr::payeeName},
    {u"PersonalAcc"_s, u"Счёт получателя"_s, &PaymentQr::account},
    {u"BankName"_s, u"Банк получателя"_s, &PaymentQr::bankName},
    {u"BIC"_s, u"БИК банка получателя"_s, &PaymentQr::bik},
    {u"CorrespAcc"_s, u"Корр. счёт банка получателя"_s, &PaymentQr::corrAccount},
};

const TextKey kOptional[] {
    {u"Purpose"_s, u"Назначение платежа"_s, &PaymentQr::purpose},
    {u"PayeeINN"_s, u"ИНН получателя"_s, &PaymentQr::payeeInn},
    {u"PayerINN"_s, u"ИНН плательщика"_s, &PaymentQr::payerInn},
    {u"DrawerStatus"_s, u"Статус составителя"_s, &PaymentQr::status},
    {u"KPP"_s, u"КПП получателя"_s, &PaymentQr::payeeKpp},
};

// This array is indexed like BudgetIndicator and PaymentOrderRemark::indicators, so position i of
// each array is the same indicator.
const std::array<QString, kBudgetIndicatorCount> kIndicatorKeys {
    u"CBC"_s, u"OKTMO"_s, u"PaytReason"_s, u"TaxPeriod"_s, u"DocNo"_s, u"DocDate"_s, u"TaxPaytKind"_s,
};

const std::array<QString, kBudgetIndicatorCount> kIndicatorLabels {
    u"КБК"_s, u"ОКТМО"_s, u"Основание платежа"_s, u"Налоговый период"_s, u"Номер документа"_s, u"Дата документа"_s,
    u"Тип платежа"_s,
};

const QString kSumKey = u"Sum"_s;
const QString kUinKey = u"UIN"_s;

QString clipped(const QString &text, qsizetype width = -1)
{
    // A negative width keeps the whole text. The text is cut before it is trimmed, so the result
    // can be shorter than the width.
    return trimBlanks(QStringView(text).left(width < 0 ? text.size() : width)).toString();
}

// The pairs of the text in their order, with the value given to each key first.
QList<std::pair<QString, QString>> pairsOf(const PaymentQr &payment)
{
    QList<std::pair<QString, QString>> pairs;
    for (const TextKey &key : kMandatory) {
        const QString &value = payment.*key.member;
        // An empty correspondent account is written as "0", and readPaymentQr turns "0" back into
        // empty.
        pairs.append({key.key, value.isEmpty() && key.member == &PaymentQr::corrAccount ? kNone : value});
    }
    if (payment.amount)
        pairs.append({kSumKey, QString::number(payment.amount->withPlaces(kMoneyPlaces).value_or(money(0)).units())});
    for (const TextKey &key : kOptional)
        pairs.append({key.key, payment.*key.member});
    for (std::size_t i = 0; i < kIndicatorKeys.size(); ++i)
        pairs.append({kIndicatorKeys[i], payment.indicators[i]});
    pairs.append({kUinKey, payment.uin});
    return pairs;
}

bool isDigits(QStringView text, std::initializer_list<qsizetype> lengths)
{
    // True only for digits whose count is one of the given lengths: with {8, 11}, "12345678"
    // passes and "123456789" fails.
    return isNumeric(text) && std::find(lengths.begin(), lengths.end(), text.size()) != lengths.end();
}

// Checks the values of a payment read from a code; each problem as "Label (Key): what is wrong".
class PaymentQrChecks {
public:
    explicit PaymentQrChecks(const PaymentQr &payment) : mPayment(payment) {}

    // Problems come out in check order: missing mandatory keys first, then the values, then the
    // indicators and the UIN. readPaymentQr appends the amount problem after these.
    QStringList problems(const std::map<QString, QString> &given)
    {
        for (const TextKey &key : kMandatory)
            if (!given.contains(key.key))
                note(key.key, u"нет обязательного реквизита"_s);
        const PaymentQr &p = mPayment;
        check(u"Name"_s, p.payeeName.size() <= kNameWidth ? CheckResult() : u"длиннее 160 знаков"_s);
        check(u"BankName"_s, p.bankName.size() <= kBankNameWidth ? CheckResult() : u"длиннее 45 знаков"_s);
        const CheckResult bik = CheckBIK(p.bik);
        check(u"BIC"_s, bik);
        // The accounts are checked against a BIK that is right, so that a wrong one is told once.
        if (!bik) {
            check(u"PersonalAcc"_s, CheckAccount(p.account, p.bik));
            check(u"CorrespAcc"_s, CheckCorrAccount(p.corrAccount, p.bik));
        }
        check(u"Purpose"_s, p.purpose.size() <= kCodePurposeWidth ? CheckResult() : u"длиннее 210 знаков"_s);
        check(u"PayeeINN"_s, CheckINN(p.payeeInn, p.payeeInn.size() == 12));
        check(u"PayerINN"_s, CheckINN(p.payerInn, p.payerInn.size() == 12));
        check(u"KPP"_s, CheckKPP(p.payeeKpp));
        // The status may be absent; when present it must be exactly two digits, such as "01".
        check(u"DrawerStatus"_s, p.status.isEmpty() || isDigits(p.status, {kStatusDigits}) ? CheckResult()
                                                                                          : u"должен быть из двух цифр"_s);
        checkIndicators();
        // The UIN is optional, and only a given one is checked.
        check(kUinKey, p.uin.isEmpty() ? CheckResult() : CheckUIN(p.uin));
        return mProblems;
    }

    void note(const QString &key, const QString &problem) { mProblems << labelOf(key) + u": "_s + problem; }

private:
    void checkIndicators()
    {
        const auto &indicators = mPayment.indicators;
        const QString &kbk = indicators[static_cast<std::size_t>(BudgetIndicator::BudgetCode)];
        // A KBK of "0" stands for none and passes. Anything else, including an empty value, goes
        // to CheckKBK.
        check(kIndicatorKeys[0], kbk == kNone ? CheckResult() : CheckKBK(kbk));
        const QString &oktmo = indicators[static_cast<std::size_t>(BudgetIndicator::Oktmo)];
        // OKTMO passes when it is empty, "0", or 8 or 11 digits.
        check(kIndicatorKeys[1], oktmo.isEmpty() || oktmo == kNone || isDigits(oktmo, {kOktmoShort, kOktmoLong})
                                     ? CheckResult()
                                     : u"должен состоять из 8 или 11 цифр"_s);
        // Each indicator is held to its PLA:REMARK_1 column: a TaxPeriod over 20 characters is
        // reported.
        for (std::size_t i = 0; i < indicators.size(); ++i) {
            const qsizetype width = indicatorWidth(static_cast<BudgetIndicator>(i));
            if (indicators[i].size() > width)
                note(kIndicatorKeys[i], u"длиннее %1 знаков"_s.arg(width));
        }
    }

    void check(const QString &key, const CheckResult &result)
    {
        if (result)
            note(key, *result);
    }

    static QString labelOf(const QString &key)
    {
        // Gives "Label (Key)", such as "Получатель (Name)". A key found in no table comes back
        // bare.
        for (const auto &keys : {std::cref(kMandatory), std::cref(kOptional)})
            for (const TextKey &text : keys.get())
                if (text.key == key)
                    return text.label + u" ("_s + key + u')';
        for (std::size_t i = 0; i < kIndicatorKeys.size(); ++i)
            if (kIndicatorKeys[i] == key)
                return kIndicatorLabels[i] + u" ("_s + key + u')';
        return key == kUinKey ? u"УИН ("_s + key + u')' : key;
    }

    const PaymentQr &mPayment;
    QStringList mProblems;
};

// Reads the value of a key into the payment; false when the key is not one the program uses.
bool take(PaymentQr &payment, const QString &key, const QString &value)
{
    // Text keys go through the member pointers. Sum is handled by the caller and never reaches
    // here.
    for (const auto &keys : {std::cref(kMandatory), std::cref(kOptional)})
        for (const TextKey &text : keys.get())
            if (text.key == key) {
                payment.*text.member = value;
                return true;
            }
    for (std::size_t i = 0; i < kIndicatorKeys.size(); ++i)
        if (kIndicatorKeys[i] == key) {
            payment.indicators[i] = value;
            return true;
        }
    if (key == kUinKey) {
        payment.uin = value;
        return true;
    }
    // Any other key is left out of the payment, and false tells the caller so.
    return false;
}

} // namespace

PaymentQr paymentQrOfOrder(const Record &order, const Record &payer, const Record &payee, const PurposeTaxes &taxes)
{
    const PaymentOrderRemark remark = PaymentOrderRemark::split(order.text(PLA::REMARK_1));
    PaymentQr payment;
    // The name is clipped twice. The first pass trims the whole name, and the second trims again
    // after the cut to 160, so no blanks are left at the cut.
    payment.payeeName = clipped(clipped(payee.text(CLI::PAY_1)), kNameWidth);
    payment.account = clipped(payee.text(CLI::COUNT1));
    payment.bankName = clipped(clipped(payee.text(CLI::BANK1)), kBankNameWidth);
    payment.bik = clipped(payee.text(CLI::BIK1));
    payment.corrAccount = clipped(payee.text(CLI::COUNT2));
    payment.amount = order.decimal(PLA::S1);
    // The purpose is prepared with the order's amount and taxes before it is cut to 210
    // characters.
    payment.purpose = clipped(preparedPurpose(remark.purpose, order.decimal(PLA::S1), taxes), kCodePurposeWidth);
    payment.payeeInn = clipped(payee.text(CLI::INN));
    payment.payeeKpp = clipped(payee.text(CLI::KPP));
    payment.payerInn = clipped(payer.text(CLI::INN));
    // When the order has no indicator, the status and indicators stay empty and are left out of
    // the code.
    if (remark.indicatorsPresent()) {
        const std::int64_t status = order.integer(PLA::STATUS);
        // A status of 0 means none. Any other status gets two digits with a leading zero, so 1
        // gives "01".
        payment.status = status == 0 ? QString() : u"%1"_s.arg(status, kStatusDigits, 10, QLatin1Char('0'));
        for (std::size_t i = 0; i < remark.indicators.size(); ++i)
            payment.indicators[i] = clipped(remark.indicators[i]);
    }
    // PLA:ERASE_2 supplies the UIN written to the code.
    payment.uin = clipped(order.text(PLA::ERASE_2));
    return payment;
}

QStringList paymentQrFields(const PaymentQr &payment)
{
    QStringList fields;
    for (const auto &[key, value] : pairsOf(payment))
        if (!value.isEmpty())
            fields << key + u'=' + value;
    return fields;
}

QString paymentQrText(const PaymentQr &payment)
{
    const QStringList fields = paymentQrFields(payment);
    // If every candidate appears in some field, the loop ends on the last one, "@".
    QChar separator = kSeparators.front();
    for (const QChar candidate : kSeparators) {
        separator = candidate;
        if (std::none_of(fields.begin(), fields.end(), [&](const QString &field) { return field.contains(candidate); }))
            break;
    }
    // The digit is always the UTF-8 one, giving for example "ST00012|Name=...|PersonalAcc=...".
    return kHeader + kUtf8 + separator + fields.join(separator);
}

PaymentQrReading readPaymentQr(const QString &text)
{
    PaymentQrReading reading;
    const QString trimmed = text.trimmed();
    // At least one character must follow the 8-character header, so "ST00012|" alone is refused.
    if (!trimmed.startsWith(kHeader) || trimmed.size() <= kHeaderLength) {
        reading.problems << u"Это не QR-код платежа: нет заголовка ST0001"_s;
        return reading;
    }
    const QChar separator = trimmed.at(kHeaderLength - 1);
    std::map<QString, QString> given;
    bool amountRead = true;
    // Empty pieces between doubled separators are skipped.
    for (const QString &part : trimmed.mid(kHeaderLength).split(separator, Qt::SkipEmptyParts)) {
        const qsizetype equals = part.indexOf(u'=');
        const QString key = part.left(equals).trimmed();
        const QString value = part.mid(equals + 1).trimmed();
        // A piece without "=" (index -1) or with an empty key (index 0) is skipped, and a repeated
        // key keeps its first value.
        if (equals <= 0 || given.contains(key))
            continue;
        given.emplace(key, value);
        if (key == kSumKey) {
            // Sum must be 1 to 13 digits. Otherwise the amount is left empty, and the kopecks
            // problem is added after the checks.
            bool numeric = isNumeric(value) && !value.isEmpty() && value.size() <= kSumDigits;
            reading.payment.amount = numeric ? std::optional<Decimal>(money(value.toLongLong())) : std::nullopt;
            amountRead = numeric;
        } else {
            take(reading.payment, key, value);
        }
    }
    // The "0" that pairsOf writes for a missing correspondent account is cleared here, so the
    // payment holds empty as paymentQrOfOrder does.
    if (reading.payment.corrAccount == kNone)
        reading.payment.corrAccount.clear();
    PaymentQrChecks checks(reading.payment);
    reading.problems = checks.problems(given);
    if (!amountRead)
        reading.problems << u"Сумма (Sum): должна быть в копейках, одними цифрами"_s;
    return reading;
}

QString paymentQrTextOfBytes(QByteArrayView bytes)
{
    // The byte after "ST0001" names the encoding. Bytes that are too short or lack the header give
    // 0 and fall through to UTF-8.
    const char encoding = bytes.size() > kHeader.size() && bytes.startsWith(kHeader.toLatin1()) ? bytes.at(kHeader.size()) : 0;
    if (encoding == kWindows1251.toLatin1())
        return fromCp1251(bytes);
    if (encoding == kKoi8r.toLatin1()) {
        QStringDecoder koi8r("KOI8-R");
        // If this Qt build has no KOI8-R decoder, the bytes are read as UTF-8.
        if (koi8r.isValid())
            return koi8r.decode(bytes);
    }
    return QString::fromUtf8(bytes);
}

void fillOrderFromQr(Record &order, const PaymentQr &payment, std::int64_t payee)
{
    PaymentOrder edited(order);
    // The remark is rebuilt from the purpose and indicators in the code.
    edited.setRemark({payment.purpose, payment.indicators});
    order.setInteger(PLA::POTREB, payee);
    order.setDecimal(PLA::S1, payment.amount.value_or(money(0)));
    // An empty or non-numeric status gives 0, which is what QString::toInt returns on failure.
    order.setInteger(PLA::STATUS, payment.status.toInt());
    order.setText(PLA::ERASE_2, payment.uin);
}

} // namespace kovrida
