/*
 * Pins the requisite checks of payments to exact results: each check returns no value when it
 * accepts its input and the full text of the fault otherwise, so the cases compare whole messages.
 * Table-driven cases under SCOPED_TRACE cover INN, KPP, a settlement or correspondent account with
 * its BIK, and UIN, as well as the person-payee and settlement-centre tests. Sweeps built by
 * singleDigitChanges check that a one-digit change of a keyed number is refused. Empty input is
 * accepted by each check, and the INN, KPP, account and UIN checks ignore surrounding blanks.
 */
#include "payments/RequisiteChecks.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <optional>
#include <utility>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;

// Requisites built for these tests; their keys are correct.
const QString kBankBik = QStringLiteral(u"044525225");
// Each pair of account and BIK is meant to be used together, since the account checks take the BIK
// into account.
const QString kBankCorrAccount = QStringLiteral(u"30101810400000000225");
const QString kAccount = QStringLiteral(u"40702810938000000001");
const QString kCentreBik = QStringLiteral(u"044583001");
const QString kCentreAccount = QStringLiteral(u"40101810800000010041");
const QString kTreasuryBik = QStringLiteral(u"004525988");
const QString kTreasuryAccount = QStringLiteral(u"03100643000000017300");
const QString kUnifiedTreasuryAccount = QStringLiteral(u"40102810545370000003");

// The fault texts are compared letter for letter, so they must match what the checks return
// exactly.
const QString kInnLength = QStringLiteral(u"Ошибка в длине ИНН");
const QString kInnDigits = QStringLiteral(u"ИНН должен быть цифровым");
const QString kSettlementKey = QStringLiteral(u"Ошибка контрольной суммы в расчетном счете");
const QString kCorrKey = QStringLiteral(u"Ошибка контрольной суммы в корреспонденском счете");

// An `error` of nullopt means the number must be accepted; otherwise it names the exact message
// expected.
struct InnCase {
    const char *name;
    QString inn;
    bool person;
    std::optional<QString> error;
};

TEST(CheckINN, AcceptsWellFormedNumbersAndNamesTheFault)
{
    // The cases show the order of the checks. Length is judged on the trimmed text before digits
    // are looked at: "77070838a3" has ten characters and fails on digits, while the 26 characters
    // of "junk after many blanks" fail on length. Only an upper-case Latin F is dropped, so
    // "Ф7707083893" stays eleven characters long and fails on length. Digits outside ASCII count
    // as non-digits.
    const InnCase cases[] = {
        {"empty", u""_s, false, std::nullopt},
        {"blanks only", u"    "_s, true, std::nullopt},
        {"organisation", u"7707083893"_s, false, std::nullopt},
        {"organisation with blanks", u"  7707083893   "_s, false, std::nullopt},
        {"person", u"500100732259"_s, true, std::nullopt},
        {"F and organisation", u"F7707083893"_s, false, std::nullopt},
        {"F and person", u"F500100732259"_s, true, std::nullopt},
        {"lower-case f", u"f7707083893"_s, false, kInnLength},
        {"Cyrillic Ф", u"Ф7707083893"_s, false, kInnLength},
        {"nine digits", u"770708389"_s, false, kInnLength},
        {"fourteen digits", u"77070838931234"_s, false, kInnLength},
        {"eleven digits without F", u"77070838931"_s, false, kInnLength},
        {"junk after many blanks", u"7707083893               9"_s, false, kInnLength},
        {"letter", u"77070838a3"_s, false, kInnDigits},
        {"letter after F", u"F77070838a3"_s, false, kInnDigits},
        {"inner blank", u"7707 83893"_s, false, kInnDigits},
        {"non-ASCII digits", u"٧٧٠٧٠٨٣٨٩٣"_s, false, kInnDigits},
        {"organisation number for a person", u"7707083893"_s, true, u"ИНН не соответствует физическому лицу"_s},
        {"person number for an organisation", u"500100732259"_s, false, u"ИНН не соответствует юридическому лицу"_s},
        {"tenth digit", u"7707083894"_s, false, u"Ошибка в 10-ом разряде ИНН организации"_s},
        {"tenth digit after F", u"F7707083894"_s, false, u"Ошибка в 10-ом разряде ИНН организации"_s},
        {"eleventh digit", u"500100732249"_s, true, u"Ошибка в 11-ом разряде ИНН физического лица"_s},
        {"twelfth digit", u"500100732258"_s, true, u"Ошибка в 12-ом разряде ИНН физического лица"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckINN(c.inn, c.person), c.error);
    }
}

// Numbers whose check digits are right: organisations' numbers of well-known companies, persons'
// numbers made up for these tests. Between them every check digit comes from a remainder of 10 (so
// is 0) in some of them and not in others, and their digits differ enough that weights swapped in the
// check would refuse one of them.
TEST(CheckINN, AcceptsNumbersWhoseCheckDigitsAreRight)
{
    // The comments give the remainder each check digit comes from. A remainder of 10 ends in digit
    // 0, as in 7706107510, or in "07" for 541819093707.
    struct Case { QString inn; bool person; };
    const Case cases[] = {
        {u"7707083893"_s, false},   // remainder 3
        {u"7736207543"_s, false},   // 3
        {u"7712040126"_s, false},   // 6
        {u"7702070139"_s, false},   // 9
        {u"8401005730"_s, false},   // 0
        {u"7706107510"_s, false},   // 10
        {u"7724490000"_s, false},   // 10
        {u"500100732259"_s, true},  // remainders 5 and 9
        {u"542601815988"_s, true},  // 8 and 8
        {u"508609139053"_s, true},  // 5 and 3
        {u"501862527641"_s, true},  // 4 and 1
        {u"541819093707"_s, true},  // 10 and 7
        {u"778301661370"_s, true},  // 7 and 10
        {u"665004743900"_s, true},  // 10 and 10
    };
    for (const auto &c : cases)
        EXPECT_EQ(CheckINN(c.inn, c.person), std::nullopt) << c.inn.toStdString();
}

// Every number that differs from `number` in a single digit.
QStringList singleDigitChanges(const QString &number)
{
    // Each place takes the nine other ASCII digits, giving 9 × size numbers: 90 for a ten-digit
    // INN and 180 for a twenty-digit account.
    QStringList changes;
    for (qsizetype place = 0; place < number.size(); ++place) {
        for (char16_t d = u'0'; d <= u'9'; ++d) {
            if (number[place] == QChar(d))
                continue;
            QString changed = number;
            changed[place] = QChar(d);
            changes << changed;
        }
    }
    return changes;
}

// Any single changed digit of a number whose check digits come from remainders other than 0 and 10
// breaks one of them.
TEST(CheckINN, EverySingleDigitChangeIsCaught)
{
    // One INN of each kind, with remainders 3, and 8 and 8, so that no check digit here comes from
    // 0 or 10.
    for (const auto &[inn, person] : {std::pair{u"7707083893"_s, false}, std::pair{u"542601815988"_s, true}}) {
        for (const QString &changed : singleDigitChanges(inn))
            EXPECT_NE(CheckINN(changed, person), std::nullopt) << changed.toStdString();
    }
}

TEST(CheckKPP, AcceptsNineDigitsOrZero)
{
    // "0" alone is accepted, while other short strings of zeros such as "0000" fail on length.
    // Blanks around nine digits are trimmed.
    const std::pair<QString, std::optional<QString>> cases[] = {
        {u""_s, std::nullopt},
        {u"773601001"_s, std::nullopt},
        {u"  773601001 "_s, std::nullopt},
        {u"0"_s, std::nullopt},
        {u"0000"_s, u"Ошибка в длине КПП"_s},
        {u"77360100"_s, u"Ошибка в длине КПП"_s},
        {u"7736010011"_s, u"Ошибка в длине КПП"_s},
        {u"ABCDEFGHI"_s, u"КПП должен состоять из цифр"_s},
        {u"77360A001"_s, u"КПП должен состоять из цифр"_s},
    };
    for (const auto &[kpp, error] : cases) {
        SCOPED_TRACE(kpp.toStdString());
        EXPECT_EQ(CheckKPP(kpp), error);
    }
}

struct AccountCase {
    const char *name;
    QString account;
    QString bik;
    std::optional<QString> error;
};

TEST(CheckAccount, ChecksFormAndControlKey)
{
    // An empty account or a blank BIK is accepted without further checks. The BIK is only judged
    // when an account is given, and a treasury account still has to be twenty digits long.
    const AccountCase cases[] = {
        {"no account", u""_s, kBankBik, std::nullopt},
        {"no BIK", kAccount, u"   "_s, std::nullopt},
        {"correct", kAccount, kBankBik, std::nullopt},
        {"correct with blanks", u" "_s + kAccount + u"  "_s, u" "_s + kBankBik, std::nullopt},
        {"one digit changed", u"40702810938000000002"_s, kBankBik, kSettlementKey},
        {"at a settlement centre", kCentreAccount, kCentreBik, std::nullopt},
        {"at a settlement centre, digit changed", u"40101810800000010042"_s, kCentreBik, kSettlementKey},
        {"treasury account", kTreasuryAccount, kTreasuryBik, std::nullopt},
        {"treasury account, short", u"0310064300000001730"_s, kTreasuryBik, u"р/с должен быть 20-значным"_s},
        {"letter", u"4070281093800000000a"_s, kBankBik, u"р/c должен состоять из цифр"_s},
        {"19 digits", u"4070281093800000000"_s, kBankBik, u"р/с должен быть 20-значным"_s},
        {"21 digits", kAccount + u"1"_s, kBankBik, u"р/с должен быть 20-значным"_s},
        {"BIK with a letter", kAccount, u"04452522x"_s, u"БИК должен состоять из цифр"_s},
        {"BIK of 8 digits", kAccount, u"04452522"_s, u"БИК должен быть 9-значным"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckAccount(c.account, c.bik), c.error);
    }
}

TEST(CheckCorrAccount, ChecksFormControlKeyAndSettlementCentres)
{
    // A BIK ending in 000, 001 or 002 is a settlement centre, and one given with a correspondent
    // account is refused with its own message.
    const AccountCase cases[] = {
        {"no account", u""_s, kBankBik, std::nullopt},
        {"no BIK", kBankCorrAccount, u""_s, std::nullopt},
        {"correct", kBankCorrAccount, kBankBik, std::nullopt},
        {"unified treasury account", kUnifiedTreasuryAccount, kTreasuryBik, std::nullopt},
        {"one digit changed", u"30101810400000000226"_s, kBankBik, kCorrKey},
        {"centre ending 001", kBankCorrAccount, kCentreBik, u"Для РКЦ указан корр. счет"_s},
        {"centre ending 000", kBankCorrAccount, u"044583000"_s, u"Для РКЦ указан корр. счет"_s},
        {"centre ending 002", kBankCorrAccount, u"044583002"_s, u"Для РКЦ указан корр. счет"_s},
        {"letter", u"3010181040000000022x"_s, kBankBik, u"к/c должен состоять из цифр"_s},
        {"short", u"301018104000000002"_s, kBankBik, u"к/с должен быть 20-значным"_s},
        {"BIK with a letter", kBankCorrAccount, u"O44525225"_s, u"БИК должен состоять из цифр"_s},
        {"BIK of 10 digits", kBankCorrAccount, u"0445252250"_s, u"БИК должен быть 9-значным"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckCorrAccount(c.account, c.bik), c.error);
    }
}

// The treasury account has no key: keyed like any other it would fail.
TEST(CheckAccount, TreasuryAccountWouldFailTheOrdinaryKey)
{
    // Turning the leading 03 into 40 keeps every other digit but moves the account into the
    // ordinary class, whose key these digits fail.
    QString sameDigitsOtherClass = kTreasuryAccount;
    sameDigitsOtherClass[0] = u'4';
    sameDigitsOtherClass[1] = u'0';
    EXPECT_EQ(CheckAccount(sameDigitsOtherClass, kTreasuryBik), kSettlementKey);
}

// Any single changed digit of a correct account breaks its key.
TEST(CheckAccount, EverySingleDigitChangeIsCaught)
{
    // Each of the 180 changes of kAccount must fail with the key message rather than a form
    // message.
    for (const QString &changed : singleDigitChanges(kAccount)) {
        if (changed.startsWith(u"03"))
            continue;
        SCOPED_TRACE(changed.toStdString());
        EXPECT_EQ(CheckAccount(changed, kBankBik), kSettlementKey);
    }
}

// The messages about digits write "р/c" and "к/c" with a Latin "c", those about the length
// with a Cyrillic "с", as the bank's users know them.
TEST(CheckAccount, MessagesKeepTheirLetters)
{
    // Index 2 is the third letter of "р/c" or "к/c". The digit messages come from an account with
    // a letter in it, and the length messages from an all-digit "4070" or "3010", which is too
    // short.
    constexpr char16_t kLatinC = u'c';
    constexpr char16_t kCyrillicEs = u'\u0441';
    EXPECT_EQ(CheckAccount(u"4070281093800000000a"_s, kBankBik)->at(2), QChar(kLatinC));
    EXPECT_EQ(CheckCorrAccount(u"3010181040000000022x"_s, kBankBik)->at(2), QChar(kLatinC));
    EXPECT_EQ(CheckAccount(u"4070"_s, kBankBik)->at(2), QChar(kCyrillicEs));
    EXPECT_EQ(CheckCorrAccount(u"3010"_s, kBankBik)->at(2), QChar(kCyrillicEs));
}

TEST(CheckUIN, AcceptsBothLengthsAndBothPassesOfTheCheckDigit)
{
    const QString digits = u"УИН должен состоять из цифр"_s;
    const QString length = u"УИН должен быть 20- или 25-значным"_s;
    const QString zeros = u"УИН не может состоять из одних нулей"_s;
    const QString key = u"Ошибка в контрольном разряде УИН"_s;
    // The case names tell which pass of the check digit each valid UIN relies on. A lone "0" is
    // accepted, while longer all-zero strings are refused with their own message, and a lone "1"
    // fails on length.
    const struct {
        const char *name;
        QString uin;
        std::optional<QString> error;
    } cases[] = {
        {"empty: an ordinary payment", u""_s, std::nullopt},
        {"0: a budget payment without UIN", u"0"_s, std::nullopt},
        {"20 digits, first pass", u"36426212997220033229"_s, std::nullopt},
        {"20 digits, second pass", u"90951454752772040565"_s, std::nullopt},
        {"20 digits, both passes 10 give 0", u"94580730215736819300"_s, std::nullopt},
        {"25 digits, first pass", u"0865690702931375858471951"_s, std::nullopt},
        {"25 digits, second pass", u"0126030093756733434885354"_s, std::nullopt},
        {"25 digits, both passes 10 give 0", u"6775180860263117329653450"_s, std::nullopt},
        {"blanks around", u"  36426212997220033229 "_s, std::nullopt},
        {"20 digits, wrong check digit", u"36426212997220033228"_s, key},
        {"second pass taken for the first", u"90951454752772040560"_s, key},
        {"25 digits, wrong check digit", u"0865690702931375858471952"_s, key},
        {"all zeros, 20", u"00000000000000000000"_s, zeros},
        {"all zeros, 25", u"0000000000000000000000000"_s, zeros},
        {"21 digits", u"364262129972200332290"_s, length},
        {"a lone 1", u"1"_s, length},
        {"letter", u"3642621299722003322A"_s, digits},
        {"inner blank", u"3642621299 7220033229"_s, digits},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckUIN(c.uin), c.error);
    }
}

TEST(IsPersonPayee, ByTwelveDigitInnOrPersonsAccount)
{
    // A payee is a person by a twelve-digit INN, or with no INN by an account beginning 40817 or
    // 42301. "F500100732" is ten characters and is not taken for a person.
    const struct {
        QString inn;
        QString account;
        bool person;
    } cases[] = {
        {u"500100732259"_s, kAccount, true},
        {u""_s, u"40817810099910004312"_s, true},
        {u""_s, u"42301810000000000001"_s, true},
        {u"7707083893"_s, kAccount, false},
        {u""_s, u""_s, false},
        {u"F500100732"_s, u"40702810938000000001"_s, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((c.inn + u' ' + c.account).toStdString());
        EXPECT_EQ(isPersonPayee(c.inn, c.account), c.person);
    }
}

TEST(IsCashSettlementCentre, LooksAtTheLastThreeDigits)
{
    // The cases give only the last three digits a say: 000, 001 and 002 count as a centre, while
    // 003 and 010 do not. The short "0445830" and the empty string are also expected to count as
    // centres.
    const std::pair<QString, bool> cases[] = {
        {kCentreBik, true}, {u"044583000"_s, true}, {u"044583002"_s, true}, {u"044583003"_s, false},
        {kBankBik, false}, {u"044583010"_s, false}, {u"0445830"_s, true}, {u""_s, true},
    };
    for (const auto &[bik, centre] : cases) {
        SCOPED_TRACE(bik.toStdString());
        EXPECT_EQ(isCashSettlementCentre(bik), centre);
    }
}

} // namespace
} // namespace kovrida
