// The rows and totals of the order list's tabs, through `kovrida-cli orders`.
#include "cli/OrderCommands.h"

#include "cli/ExitCode.h"
#include "tests/payments/OrderListFixture.h"
#include "tests/support/CommandRun.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;

// Index of the № column in a tab-separated row, after the marker column.
constexpr int kNumberColumn = 1;

class OrderListCommandTest : public ::testing::Test {
protected:
    // Runs the orders subcommand on the fixture's session, capturing its output and error streams
    // along with the exit code the command returns.
    test::CommandRun run(QStringList args)
    {
        args.prepend(u"orders"_s);
        return test::runCommand([&](QTextStream &out, QTextStream &err) {
            return runOrderListCommand(args, *fixture.store.session, out, err);
        });
    }

    // The numbers of the rows listed, in order.
    static QStringList numbers(const test::CommandRun &listed)
    {
        QStringList shown;
        const QStringList lines = listed.out.split(u'\n', Qt::SkipEmptyParts);
        for (qsizetype line = 1; line < lines.size(); ++line)
            shown << lines[line].split(u'\t').value(kNumberColumn);
        return shown;
    }

    test::OrderListFixture fixture;
    // This period covers all the March orders; most calls start with it, and leaving it out is
    // refused.
    const QStringList march{u"--from"_s, u"01.03.2026"_s, u"--to"_s, u"31.03.2026"_s};
};

TEST_F(OrderListCommandTest, EachTabShowsItsRowsInItsOrder)
{
    // Tab 1 lists all four in-period orders, tab 2 the posted ones by statement date, tab 3 the
    // unposted, tab 4 one counterparty's, tab 5 one project's and tab 6 every order by amount.
    // --search filters by a trimmed, case-insensitive key and can be combined with a tab.
    const struct {
        QStringList options;
        QStringList rows;
    } cases[] = {
        {{u"--tab"_s, u"1"_s}, {u"0001"_s, u"0002"_s, u"0003"_s, u"0004"_s}},
        {{u"--tab"_s, u"2"_s}, {u"0002"_s, u"0003"_s}},                          // posted, by statement date
        {{u"--tab"_s, u"3"_s}, {u"0001"_s, u"0004"_s}},                          // not posted
        {{u"--tab"_s, u"4"_s, u"--counterparty"_s, u"7"_s}, {u"0001"_s, u"0002"_s}},
        {{u"--tab"_s, u"5"_s, u"--project"_s, u"4"_s}, {u"0003"_s, u"0004"_s}},
        {{u"--tab"_s, u"5"_s, u"--project"_s, u"5"_s}, {}},
        // by amount, outside the period too, and the search does not count
        {{u"--tab"_s, u"6"_s, u"--search"_s, u"нет такого"_s}, {u"0005"_s, u"0001"_s, u"0002"_s, u"0003"_s, u"0004"_s}},
        // a key found only in the payer's INN; in lower case, with blanks around it
        {{u"--search"_s, u" 500987 "_s}, {u"0004"_s}},
        {{u"--search"_s, u"василёк"_s}, {u"0003"_s, u"0004"_s}},
        {{u"--search"_s, u"стройка"_s, u"--tab"_s, u"3"_s}, {u"0004"_s}},
        {{u"--search"_s, u"счету 2"_s}, {u"0002"_s}},
    };
    for (const auto &c : cases) {
        const auto listed = run(march + c.options);
        EXPECT_EQ(listed.exitCode, kExitOk) << c.options.join(u' ').toStdString() << listed.err.toStdString();
        EXPECT_EQ(numbers(listed), c.rows) << c.options.join(u' ').toStdString();
    }
}

TEST_F(OrderListCommandTest, RowsCarryWhatTheWindowShows)
{
    // Tab 3 gives the header and the two unposted orders. Empty columns stay as empty fields
    // between tabs, so every line has as many fields as the header.
    const auto listed = run(march + QStringList{u"--tab"_s, u"3"_s});
    const QStringList lines = listed.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], u"Маркер\t№\tДата\tДн\tВыписка\tКонтрагент\tКратко\tСумма\tЭкз\tСтс\tОч.\tИНН\tБанк\t"
                        u"Расчетный счет\tКорр.счет\tБИК\tПредприятие\tПроект"_s);
    EXPECT_EQ(lines[1], u"3\t0001\t01.03.2026\tВс\t\tООО Ромашка\tРомашка\t100.00\t\t\t\t7701234567\t\t\t\t\t\t"_s);
    EXPECT_EQ(lines[2], u"0\t0004\t14.03.2026\tСб\t\tООО Василёк\tВасилёк\t400.00\t\t\t\t7702345678\t\t\t\t\t"
                        u"АО Плательщик\tСтройка"_s);

    // With --json the rows become an array of objects keyed by the column titles plus an id; here
    // the first is order 2 with its statement date.
    const auto json = run(march + QStringList{u"--tab"_s, u"2"_s, u"--json"_s});
    const QJsonArray rows = QJsonDocument::fromJson(json.out.toUtf8()).array();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toObject().value(u"id"_s).toInt(), 2);
    EXPECT_EQ(rows[0].toObject().value(u"Выписка"_s).toString(), u"06.03.2026"_s);
    EXPECT_EQ(rows[1].toObject().value(u"Проект"_s).toString(), u"Стройка"_s);
}

TEST_F(OrderListCommandTest, TotalsAddWhatTheirButtonsAdd)
{
    // Each total sums the period's orders the way its button would: all of them, the posted, the
    // unposted, by statement date, one counterparty's whether posted or not, and one project's
    // posted only. A counterparty with no orders gives 0.00.
    const struct {
        QStringList total;
        QString sum;
    } cases[] = {
        {{u"all"_s}, u"1000.00"_s},
        {{u"posted"_s}, u"500.00"_s},
        {{u"unposted"_s}, u"500.00"_s},
        {{u"statement"_s}, u"500.00"_s},
        {{u"counterparty"_s, u"8"_s}, u"700.00"_s}, // posted or not
        {{u"project"_s, u"4"_s}, u"300.00"_s},      // posted only
        {{u"counterparty"_s, u"9"_s}, u"0.00"_s},
    };
    for (const auto &c : cases) {
        const auto summed = run(march + QStringList{u"--total"_s} + c.total);
        EXPECT_EQ(summed.exitCode, kExitOk) << summed.err.toStdString();
        EXPECT_EQ(summed.out.trimmed(), c.sum) << c.total.join(u' ').toStdString();
    }
    // The statement dates of the period, not the document dates: № 2 was posted on 06.03.
    const auto statement = run({u"--from"_s, u"06.03.2026"_s, u"--to"_s, u"06.03.2026"_s, u"--total"_s, u"statement"_s});
    // Only order 2 has its statement date in this one-day period.
    EXPECT_EQ(statement.out.trimmed(), u"200.00"_s);
}

TEST_F(OrderListCommandTest, BadOptionsAreRefusedWithTheReason)
{
    // Tab 7 lies past the six tabs, 31.02 is not a calendar date, and a project total needs an id
    // after it.
    const struct {
        QStringList args;
        QString reason;
    } cases[] = {
        {{u"--tab"_s, u"7"_s}, u"Неверный номер вкладки: 7"_s},
        {{u"--from"_s, u"31.02.2026"_s, u"--to"_s, u"01.03.2026"_s}, u"Неверная дата: 31.02.2026"_s},
        {{u"--from"_s, u"02.03.2026"_s, u"--to"_s, u"01.03.2026"_s}, u"Начало периода позже его конца"_s},
        {{u"--tab"_s, u"1"_s}, u"Укажите период: --from и --to"_s},
        {march + QStringList{u"--total"_s, u"project"_s}, u"Для итога project нужен номер"_s},
        {march + QStringList{u"--total"_s, u"some"_s}, u"Неизвестный итог: some"_s},
    };
    for (const auto &c : cases) {
        // Each refusal exits with the bad-usage code, starts the error text with its reason and
        // prints nothing on the output.
        const auto refused = run(c.args);
        EXPECT_EQ(refused.exitCode, kExitBadUsage) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(refused.err.startsWith(c.reason)) << refused.err.toStdString();
        EXPECT_TRUE(refused.out.isEmpty());
    }
}

} // namespace
} // namespace kovrida
