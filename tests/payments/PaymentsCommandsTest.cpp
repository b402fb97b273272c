#include "cli/PaymentsCommands.h"

#include <gtest/gtest.h>

#include <QTextStream>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;

struct CommandRun {
    int exitCode;
    QString out;
    QString err;
};

CommandRun run(const QStringList &args)
{
    CommandRun result;
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    result.exitCode = runPaymentsCommand(args, out, err);
    out.flush();
    err.flush();
    return result;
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

} // namespace
} // namespace kovrida
