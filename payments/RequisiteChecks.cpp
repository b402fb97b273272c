#include "payments/RequisiteChecks.h"

#include "store/BlankText.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace kovrida {

namespace {

constexpr QChar kBlank = u' ';
// An INN may carry a leading Latin "F" before its 10 or 12 digits.
constexpr QChar kInnPrefix = u'F';
constexpr qsizetype kOrganisationInnLength = 10;
constexpr qsizetype kPersonInnLength = 12;
constexpr qsizetype kKppLength = 9;
constexpr QStringView kEmptyKpp = u"0";
constexpr qsizetype kAccountLength = 20;
constexpr qsizetype kBikLength = 9;
constexpr qsizetype kKbkLength = 20;
constexpr qsizetype kShortUinLength = 20;
constexpr qsizetype kLongUinLength = 25;
constexpr QStringView kNoUin = u"0";
// The UIN check digit: the digits before it weighted 1, 2, ..., 10 repeating, the sum mod 11; a
// remainder of 10 asks for a second pass with the weights moved on by two (3, 4, ..., 10, 1, 2, ...),
// and a second 10 gives the digit 0.
constexpr int kUinModulus = 11;
constexpr int kUinWeightCycle = 10;
constexpr int kUinSecondPassShift = 2;
// Accounts of natural persons: current accounts and deposits.
constexpr QStringView kPersonAccountPrefix = u"408";
constexpr QStringView kPersonDepositPrefix = u"423";
// Treasury accounts of the Federal Treasury begin so; they have no control key.
constexpr QStringView kTreasuryAccountPrefix = u"03";

// The INN check digit is a weighted sum of the digits before it, mod 11, mod 10.
constexpr int kInnModulus = 11;
constexpr int kDecimalBase = 10;
constexpr std::array kOrganisationInnWeights {2, 4, 10, 3, 5, 9, 4, 6, 8};
constexpr std::array kPersonInnWeights11 {7, 2, 4, 10, 3, 5, 9, 4, 6, 8};
constexpr std::array kPersonInnWeights12 {3, 7, 2, 4, 10, 3, 5, 9, 4, 6, 8};

// The control key of an account: three digits taken from the BIK, then the 20 account digits,
// weighted 7, 1, 3 repeating; the sum must be a multiple of 10.
constexpr std::array kAccountKeyWeights {7, 1, 3};
using KeyPrefix = std::array<int, 3>;
// Places (from 0) of the BIK digits in the key: the last three for an ordinary bank, and the
// region code (5th and 6th) after a "0" for a settlement centre and every correspondent account.
constexpr qsizetype kBikBranchStart = 6;
constexpr qsizetype kBikRegionStart = 4;
// A settlement centre's BIK ends in "00" and then one of these.
constexpr QStringView kCentreLastDigits = u"012";

int digitValue(QChar c)
{
    return c.unicode() - u'0';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A character of the BIK as its fixed-width field holds it: blanks past the end.
QChar bikCharAt(QStringView bik, qsizetype index)
{
    return index < bik.size() ? bik[index] : kBlank;
}

int uinRemainder(QStringView digits, int shift)
{
    int sum = 0;
    for (qsizetype i = 0; i + 1 < digits.size(); ++i) {
        const int weight = (static_cast<int>(i) + shift) % kUinWeightCycle + 1;
        sum += weight * digitValue(digits[i]);
    }
    return sum % kUinModulus;
}

int uinCheckDigit(QStringView digits)
{
    const int first = uinRemainder(digits, 0);
    if (first != kDecimalBase)
        return first;
    const int second = uinRemainder(digits, kUinSecondPassShift);
    return second == kDecimalBase ? 0 : second;
}

template <std::size_t N>
int innCheckDigit(QStringView digits, const std::array<int, N> &weights)
{
    int sum = 0;
    for (std::size_t i = 0; i < N; ++i)
        sum += weights[i] * digitValue(digits[static_cast<qsizetype>(i)]);
    return sum % kInnModulus % kDecimalBase;
}

bool innDigitMatches(QStringView digits, qsizetype place, int expected)
{
    return digitValue(digits[place]) == expected;
}

CheckResult innKeyError(QStringView digits)
{
    if (digits.size() == kOrganisationInnLength) {
        if (!innDigitMatches(digits, kOrganisationInnLength - 1, innCheckDigit(digits, kOrganisationInnWeights)))
            return QStringLiteral(u"Ошибка в 10-ом разряде ИНН организации");
        return std::nullopt;
    }
    if (!innDigitMatches(digits, kPersonInnLength - 2, innCheckDigit(digits, kPersonInnWeights11)))
        return QStringLiteral(u"Ошибка в 11-ом разряде ИНН физического лица");
    if (!innDigitMatches(digits, kPersonInnLength - 1, innCheckDigit(digits, kPersonInnWeights12)))
        return QStringLiteral(u"Ошибка в 12-ом разряде ИНН физического лица");
    return std::nullopt;
}

bool keyMatches(const KeyPrefix &prefix, QStringView account)
{
    std::size_t place = 0;
    int sum = 0;
    for (int d : prefix)
        sum += d * kAccountKeyWeights[place++ % kAccountKeyWeights.size()];
    for (QChar c : account)
        sum += digitValue(c) * kAccountKeyWeights[place++ % kAccountKeyWeights.size()];
    return sum % kDecimalBase == 0;
}

KeyPrefix regionPrefix(QStringView bik)
{
    return {0, digitValue(bik[kBikRegionStart]), digitValue(bik[kBikRegionStart + 1])};
}

KeyPrefix branchPrefix(QStringView bik)
{
    return {digitValue(bik[kBikBranchStart]), digitValue(bik[kBikBranchStart + 1]), digitValue(bik[kBikBranchStart + 2])};
}

CheckResult settlementKeyError(QStringView account, QStringView bik)
{
    if (account.startsWith(kTreasuryAccountPrefix))
        return std::nullopt;
    const KeyPrefix prefix = isCashSettlementCentre(bik) ? regionPrefix(bik) : branchPrefix(bik);
    if (!keyMatches(prefix, account))
        return QStringLiteral(u"Ошибка контрольной суммы в расчетном счете");
    return std::nullopt;
}

// A settlement centre has no correspondent account.
CheckResult corrKeyError(QStringView account, QStringView bik)
{
    if (isCashSettlementCentre(bik))
        return QStringLiteral(u"Для РКЦ указан корр. счет");
    if (!keyMatches(regionPrefix(bik), account))
        return QStringLiteral(u"Ошибка контрольной суммы в корреспонденском счете");
    return std::nullopt;
}

// A code of `length` digits.
CheckResult checkDigits(QStringView code, qsizetype length, const QString &notNumeric, const QString &wrongLength)
{
    const QStringView c = trimBlanks(code);
    if (!isNumeric(c))
        return notNumeric;
    if (!c.isEmpty() && c.size() != length)
        return wrongLength;
    return std::nullopt;
}

// The checks both accounts share: nothing to compare without both values, then the form of the
// account and of the BIK (`notNumeric` and `wrongLength` name the account); then `keyCheck` on the
// trimmed account and BIK.
CheckResult checkAccount(QStringView account, QStringView bik, const QString &notNumeric, const QString &wrongLength,
                         CheckResult (*keyCheck)(QStringView account, QStringView bik))
{
    const QStringView a = trimBlanks(account);
    const QStringView b = trimBlanks(bik);
    if (a.isEmpty() || b.isEmpty())
        return std::nullopt;
    if (!isNumeric(a))
        return notNumeric;
    if (a.size() != kAccountLength)
        return wrongLength;
    if (auto bikError = CheckBIK(b))
        return bikError;
    return keyCheck(a, b);
}

} // namespace

bool isNumeric(QStringView text)
{
    return std::all_of(text.begin(), text.end(), isDigit);
}

bool isPersonPayee(QStringView inn, QStringView account)
{
    const QStringView a = trimBlanks(account);
    const QStringView i = trimBlanks(inn);
    return (i.size() == kPersonInnLength && isNumeric(i)) || a.startsWith(kPersonAccountPrefix)
        || a.startsWith(kPersonDepositPrefix);
}

bool isCashSettlementCentre(QStringView bik)
{
    auto zeroOrBlank = [](QChar c) { return c == u'0' || c == kBlank; };
    const QChar last = bikCharAt(bik, kBikBranchStart + 2);
    return zeroOrBlank(bikCharAt(bik, kBikBranchStart)) && zeroOrBlank(bikCharAt(bik, kBikBranchStart + 1))
        && (last == kBlank || kCentreLastDigits.contains(last));
}

CheckResult CheckINN(QStringView inn, bool naturalPerson)
{
    QStringView s = trimBlanks(inn);
    if (s.isEmpty())
        return std::nullopt;
    const qsizetype n = s.size();
    const bool prefixed = n == kOrganisationInnLength + 1 || n == kPersonInnLength + 1;
    if (n != kOrganisationInnLength && n != kPersonInnLength && !prefixed)
        return QStringLiteral(u"Ошибка в длине ИНН");
    if (prefixed && s.front() != kInnPrefix)
        return QStringLiteral(u"Ошибка в длине ИНН");
    const QStringView digits = prefixed ? s.sliced(1) : s;
    if (!isNumeric(digits))
        return QStringLiteral(u"ИНН должен быть цифровым");
    const bool personKind = digits.size() == kPersonInnLength;
    if (naturalPerson && !personKind)
        return QStringLiteral(u"ИНН не соответствует физическому лицу");
    if (!naturalPerson && personKind)
        return QStringLiteral(u"ИНН не соответствует юридическому лицу");
    return innKeyError(digits);
}

CheckResult CheckKPP(QStringView kpp)
{
    QStringView s = trimBlanks(kpp);
    if (s.isEmpty())
        return std::nullopt;
    if (s.size() != kKppLength && s != kEmptyKpp)
        return QStringLiteral(u"Ошибка в длине КПП");
    if (!isNumeric(s))
        return QStringLiteral(u"КПП должен состоять из цифр");
    return std::nullopt;
}

CheckResult CheckBIK(QStringView bik)
{
    return checkDigits(bik, kBikLength, QStringLiteral(u"БИК должен состоять из цифр"),
                       QStringLiteral(u"БИК должен быть 9-значным"));
}

CheckResult CheckKBK(QStringView kbk)
{
    return checkDigits(kbk, kKbkLength, QStringLiteral(u"КБК должен состоять из цифр"),
                       QStringLiteral(u"КБК должен быть 20-значным"));
}

CheckResult CheckUIN(QStringView uin)
{
    const QStringView s = trimBlanks(uin);
    if (s.isEmpty() || s == kNoUin)
        return std::nullopt;
    if (!isNumeric(s))
        return QStringLiteral(u"УИН должен состоять из цифр");
    if (s.size() != kShortUinLength && s.size() != kLongUinLength)
        return QStringLiteral(u"УИН должен быть 20- или 25-значным");
    if (std::all_of(s.begin(), s.end(), [](QChar c) { return c == u'0'; }))
        return QStringLiteral(u"УИН не может состоять из одних нулей");
    if (!innDigitMatches(s, s.size() - 1, uinCheckDigit(s)))
        return QStringLiteral(u"Ошибка в контрольном разряде УИН");
    return std::nullopt;
}

// "р/c" and "к/c" with a Latin "c" in the messages about digits, a Cyrillic one in those about length.

CheckResult CheckAccount(QStringView account, QStringView bik)
{
    return checkAccount(account, bik, QStringLiteral(u"р/c должен состоять из цифр"),
                        QStringLiteral(u"р/с должен быть 20-значным"), settlementKeyError);
}

CheckResult CheckCorrAccount(QStringView corrAccount, QStringView bik)
{
    return checkAccount(corrAccount, bik, QStringLiteral(u"к/c должен состоять из цифр"),
                        QStringLiteral(u"к/с должен быть 20-значным"), corrKeyError);
}

} // namespace kovrida
