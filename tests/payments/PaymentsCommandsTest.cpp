#include "cli/PaymentsCommands.h"
#include "tests/support/CommandRun.h"

#include <gtest/gtest.h>

#include <QTextStream>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;

using test::CommandRun;

CommandRun run(const QStringList &args)
{
    return test::runCommand([&](QTextStream &out, QTextStream &err) { return runPaymentsCommand(args, out, err); });
}

struct CommandCase {
    QString line;
    int exitCode;
    QString out;
    bool errWritten;
};

TEST(PaymentsCommands, ChecksWritesAndRefusesBadUsage)
{
    const CommandCase cases[] = {
        {u"check inn 7707083893"_s, 0, {}, false},
        {u"check inn 7707083894"_s, 1, u"Ошибка в 10-ом разряде ИНН организации\n"_s, false},
        {u"check inn 500100732259 --person"_s, 0, {}, false},
        {u"check inn 500100732259"_s, 1, u"ИНН не соответствует юридическому лицу\n"_s, false},
        {u"check kpp 0000"_s, 1, u"Ошибка в длине КПП\n"_s, false},
        {u"check kpp 0"_s, 0, {}, false},
        {u"check account 40702810938000000002 044525225"_s, 1, u"Ошибка контрольной суммы в расчетном счете\n"_s, false},
        {u"check account 03100643000000017300 004525988"_s, 0, {}, false},
        {u"check corr 30101810400000000225 044525225"_s, 0, {}, false},
        {u"check corr 30101810400000000225 044583001"_s, 1, u"Для РКЦ указан корр. счет\n"_s, false},
        {u"check uin 0865690702931375858471951"_s, 0, {}, false},
        {u"check uin 36426212997220033228"_s, 1, u"Ошибка в контрольном разряде УИН\n"_s, false},
        {u"check uin"_s, 2, {}, true},
        {u"words 21.21"_s, 0, u"Двадцать один рубль 21 копейка.\n"_s, false},
        {u"words 500,00 --no-zero-kopecks --no-point"_s, 0, u"Пятьсот рублей\n"_s, false},
        {u"format 1234567.89 5"_s, 0, u"1,234,567.89\n"_s, false},
        {u"format 100 4"_s, 0, u"100=\n"_s, false},
        {u""_s, 2, {}, true},
        {u"check"_s, 2, {}, true},
        {u"check inn"_s, 2, {}, true},
        {u"check inn 1 2"_s, 2, {}, true},
        {u"check kpp 773601001 --person"_s, 2, {}, true},
        {u"check bik 044525225"_s, 2, {}, true},
        {u"words"_s, 2, {}, true},
        {u"words abc"_s, 2, {}, true},
        {u"words 1.234"_s, 2, {}, true},
        {u"words 1 --bogus"_s, 2, {}, true},
        {u"format 1"_s, 2, {}, true},
        {u"format 1 x"_s, 2, {}, true},
        {u"expand 1"_s, 2, {}, true},
        {u"expand $Проц_1$ 1x"_s, 2, {}, true},
        {u"expand $Проц_1$ 1 2"_s, 2, {}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const CommandRun result = run(c.line.split(u' ', Qt::SkipEmptyParts));
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(!result.err.isEmpty(), c.errWritten);
    }
}

TEST(PaymentsCommands, NamesTheBadAmount)
{
    const CommandRun result = run({u"words"_s, u"12x"_s});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, u"Неверная сумма: 12x\n"_s);
}

TEST(PaymentsCommands, ExpandsPlaceholdersWithTheTaxesOfANewVariant)
{
    const struct {
        QString text;
        QString amount;
        QString out;
    } cases[] = {
        // Tax 1 "НДС" at today's 22 % is charged on top, tax 2 "в т.ч. НДС" 22 % is contained in the amount.
        {u"В том числе НДС $Проц_1$ $Сумма_1_12345$= руб."_s, u"1220.00"_s, u"В том числе НДС 22.00 % 268,40= руб.\n"_s},
        {u"$Имя_налога_2_12345$ $Проц_2$ равен $Сумма_2_12345$= руб."_s, u"1220"_s, u"в т.ч. НДС 22.00 % равен 220,00= руб.\n"_s},
        {u"  Налог $Имя_налога_3_12345$$Проц_3$$Сумма_3_12345$  "_s, u"100"_s, u"Налог\n"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const CommandRun result = run({u"expand"_s, c.text, c.amount});
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.err, QString());
    }
}

} // namespace
} // namespace kovrida
