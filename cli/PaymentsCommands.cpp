#include "cli/PaymentsCommands.h"

#include "cli/ExitCode.h"
#include "payments/ExpandPurpose.h"
#include "payments/FormatSum.h"
#include "payments/RequisiteChecks.h"
#include "payments/SumInWords.h"
#include "payments/TaxShare.h"
#include "shell/rules/PaymentRules.h"
#include "store/Decimal.h"

#include <QTextStream>

#include <optional>

namespace kovrida {

namespace {

// The words of a command line split into positional values and "--" options.
struct CommandWords {
    QStringList values;
    QStringList options;
};

CommandWords splitWords(const QStringList &args)
{
    CommandWords words;
    for (const QString &arg : args)
        (arg.startsWith(QStringLiteral(u"--")) ? words.options : words.values).append(arg);
    return words;
}

int usage(QTextStream &err)
{
    err << QStringLiteral(u"Использование:\n"
                          u"  check inn ИНН [--person]\n"
                          u"  check kpp КПП\n"
                          u"  check account РАСЧЕТНЫЙ_СЧЕТ БИК\n"
                          u"  check corr КОРР_СЧЕТ БИК\n"
                          u"  check uin УИН\n"
                          u"  words СУММА [--no-zero-kopecks] [--no-point]\n"
                          u"  format СУММА КОД_ФОРМАТА\n"
                          u"  expand ТЕКСТ СУММА\n");
    return kExitBadUsage;
}

// True when the command has exactly `count` values and only options from `allowed`.
bool fits(const CommandWords &words, qsizetype count, const QStringList &allowed = {})
{
    if (words.values.size() != count)
        return false;
    for (const QString &option : words.options) {
        if (!allowed.contains(option))
            return false;
    }
    return true;
}

int reportCheck(const CheckResult &result, QTextStream &out)
{
    if (!result)
        return kExitOk;
    out << *result << u'\n';
    return kExitCheckFailed;
}

int runCheck(const CommandWords &words, QTextStream &out, QTextStream &err)
{
    const QString person = QStringLiteral(u"--person");
    const QString what = words.values.value(1);
    if (what == u"inn" && fits(words, 3, {person}))
        return reportCheck(CheckINN(words.values[2], words.options.contains(person)), out);
    if (what == u"kpp" && fits(words, 3))
        return reportCheck(CheckKPP(words.values[2]), out);
    if (what == u"account" && fits(words, 4))
        return reportCheck(CheckAccount(words.values[2], words.values[3]), out);
    if (what == u"corr" && fits(words, 4))
        return reportCheck(CheckCorrAccount(words.values[2], words.values[3]), out);
    if (what == u"uin" && fits(words, 3))
        return reportCheck(CheckUIN(words.values[2]), out);
    return usage(err);
}

std::optional<Decimal> parseAmount(const QString &text, QTextStream &err)
{
    auto amount = Decimal::parse(text.toStdString(), kMoneyPlaces);
    if (!amount)
        err << QStringLiteral(u"Неверная сумма: ") << text << u'\n';
    return amount;
}

// The amount at `index` of a command that must have `count` values and only options from `allowed`;
// nullopt, with the usage or the bad amount written on `err`, when the command does not fit.
std::optional<Decimal> commandAmount(const CommandWords &words, qsizetype count, qsizetype index, QTextStream &err,
                                     const QStringList &allowed = {})
{
    if (!fits(words, count, allowed)) {
        usage(err);
        return std::nullopt;
    }
    return parseAmount(words.values[index], err);
}

int runWords(const CommandWords &words, QTextStream &out, QTextStream &err)
{
    const QString noZeroKopecks = QStringLiteral(u"--no-zero-kopecks");
    const QString noPoint = QStringLiteral(u"--no-point");
    const auto amount = commandAmount(words, 2, 1, err, {noZeroKopecks, noPoint});
    if (!amount)
        return kExitBadUsage;
    const WordsOptions options {words.options.contains(noZeroKopecks), words.options.contains(noPoint)};
    out << SumInWords(*amount, options) << u'\n';
    return kExitOk;
}

int runFormat(const CommandWords &words, QTextStream &out, QTextStream &err)
{
    const auto amount = commandAmount(words, 3, 1, err);
    if (!amount)
        return kExitBadUsage;
    bool isNumber = false;
    const int code = words.values[2].toInt(&isNumber);
    if (!isNumber) {
        err << QStringLiteral(u"Неверный код формата: ") << words.values[2] << u'\n';
        return kExitBadUsage;
    }
    out << FormatSum(*amount, code) << u'\n';
    return kExitOk;
}

// The taxes a new settings variant starts with: "НДС" at the general rate of today charged on top,
// "в т.ч. НДС" at that rate contained in the amount, no third.
PurposeTaxes newVariantTaxes()
{
    const Decimal rate(generalVatRate(QDate::currentDate()), kPercentPlaces);
    return {{{QStringLiteral(u"НДС"), rate, false}, {QStringLiteral(u"в т.ч. НДС"), rate, true}, {}}};
}

int runExpand(const CommandWords &words, QTextStream &out, QTextStream &err)
{
    const auto amount = commandAmount(words, 3, 2, err);
    if (!amount)
        return kExitBadUsage;
    out << ExpandPurpose(words.values[1], *amount, newVariantTaxes()) << u'\n';
    return kExitOk;
}

} // namespace

int runPaymentsCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    const CommandWords words = splitWords(args);
    const QString command = words.values.value(0);
    if (command == u"check")
        return runCheck(words, out, err);
    if (command == u"words")
        return runWords(words, out, err);
    if (command == u"format")
        return runFormat(words, out, err);
    if (command == u"expand")
        return runExpand(words, out, err);
    return usage(err);
}

} // namespace kovrida
