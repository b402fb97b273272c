// The registers of payment documents as printed: which orders each register takes, in which order,
// with which filters, and the exact total, read back from the PDF the command line writes.
#include "cli/ExitCode.h"
#include "cli/RegisterCommands.h"
#include "output/ReportStartChoice.h"
#include "payments/register/RegisterReport.h"
#include "store/Fields.h"
#include "tests/output/PdfTools.h"
#include "tests/payments/RegisterFixture.h"
#include "tests/support/CommandRun.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::march;

// What a register printed: its detail lines and its total line, each with its blanks collapsed.
struct Printed {
    // Detail lines matched by the pattern in printed(), in the order of the PDF.
    QStringList rows;
    // The line starting "ВСЕГО"; if several appear, the last one found is kept.
    QString total;
};

Printed printed(const QString &pdfText)
{
    // A detail line starts with two integers and a dd.MM.yyyy date, as in "1 11 02.03.2026 …";
    // titles and captions do not match.
    static const QRegularExpression row(u"^\\d+ \\d+ \\d\\d\\.\\d\\d\\.\\d{4} "_s);
    Printed result;
    for (const QString &line : pdfText.split(u'\n')) {
        // simplified() collapses the blanks left by the PDF layout into single spaces, so
        // section(' ') can pick out the columns.
        const QString simple = line.simplified();
        if (row.match(simple).hasMatch())
            result.rows << simple;
        else if (simple.startsWith(u"ВСЕГО"))
            result.total = simple;
    }
    return result;
}

// The order numbers (column "Номер") of the printed rows, in order.
QList<int> numbers(const Printed &register_)
{
    QList<int> found;
    for (const QString &row : register_.rows)
        found << row.section(u' ', 1, 1).toInt();
    return found;
}

// The running numbers (column "№ п/п") of the printed rows.
QList<int> lineNumbers(const Printed &register_)
{
    QList<int> found;
    for (const QString &row : register_.rows)
        found << row.section(u' ', 0, 0).toInt();
    return found;
}

class RegisterTest : public ::testing::Test {
protected:
    // Seven orders: 11, 12, 16 and 17 are dated in March, 15 in February; 13 has no bank date, 16
    // is posted in April.
    RegisterTest()
    {
        using test::RegisterOrder;
        // Posted in the period: by date and by statement.
        fixture.addOrder({.number = 11, .date = march(2), .kopecks = 10010, .posted = march(3), .payer = fixture.alpha,
                          .payee = fixture.supplier, .project = fixture.building, .kind = fixture.electronic,
                          .priority = 5, .due = march(5)});
        // Marked, "Без вида платежа" with a kind stored.
        fixture.addOrder({.number = 12, .date = march(5), .kopecks = 20020, .posted = march(6), .payer = fixture.beta,
                          .payee = fixture.supplier, .project = fixture.repair, .kind = fixture.electronic,
                          .withoutKind = true, .mark = 1});
        // Never printed: not posted; flagged by PLA:ACTION.
        fixture.addOrder({.number = 13, .date = march(10), .kopecks = 5, .payer = fixture.alpha, .payee = fixture.person});
        fixture.addOrder({.number = 14, .date = march(12), .kopecks = 30030, .posted = march(13), .payer = fixture.alpha,
                          .payee = fixture.person, .action = 1});
        // Dated in February, posted in March: only the register by statement takes it.
        fixture.addOrder({.number = 15, .date = dayNumberFromDate(QDate(2026, 2, 25)), .kopecks = 40040,
                          .posted = march(2), .payer = fixture.alpha, .payee = fixture.person, .mark = 1});
        // Dated in March, posted in April: only the register by date takes it.
        fixture.addOrder({.number = 16, .date = march(20), .kopecks = 100000001, .posted = dayNumberFromDate(QDate(2026, 4, 1)),
                          .payer = fixture.alpha, .payee = fixture.person, .project = fixture.building});
        // Dated and posted on the last day of the period, so both bounds count and it appears in
        // both registers.
        fixture.addOrder({.number = 17, .date = march(31), .kopecks = 7, .posted = march(31), .payer = fixture.beta,
                          .payee = fixture.person, .mark = 1});
    }

    // Prepends "register" and captures standard output, error output and the exit code.
    test::CommandRun run(const QStringList &args)
    {
        return test::runCommand([&](QTextStream &out, QTextStream &err) {
            return runRegisterCommand(QStringList{u"register"_s} + args, *fixture.store.session, out, err);
        });
    }

    // The register of `kind` for March 2026 with `options`, as printed.
    Printed march2026(const QString &kind, const QStringList &options = {})
    {
        // Every call writes the same register.pdf for 1 to 31 March, replacing the file of the
        // previous call.
        const test::CommandRun result =
            run(QStringList{kind, u"--from"_s, u"01.03.2026"_s, u"--to"_s, u"31.03.2026"_s, u"--out"_s, pdf()} + options);
        EXPECT_EQ(result.exitCode, kExitOk) << result.err.toStdString();
        return printed(test::pdfText(pdf()));
    }

    // The file lies in the store's folder.
    QString pdf() const { return fixture.store.folder.file(u"register.pdf"_s); }

    test::RegisterFixture fixture;
};

// Every column of a line as the register by date prints it: the blank kind of an order "Без вида
// платежа", the payee, and the total exact to the kopeck over a million.
TEST_F(RegisterTest, TheRegisterByDatePrintsThePostedOrdersOfThePeriodInDateOrder)
{
    const Printed register_ = march2026(u"date"_s);
    EXPECT_EQ(register_.rows, QStringList({
                                  u"1 11 02.03.2026 100.10 5 05.03.2026 Электронно 03.03.2026 ООО Поставщик"_s,
                                  u"2 12 05.03.2026 200.20 06.03.2026 ООО Поставщик"_s,
                                  u"3 16 20.03.2026 1,000,000.01 01.04.2026 ИП Сидоров"_s,
                                  u"4 17 31.03.2026 0.07 31.03.2026 ИП Сидоров"_s,
                              }));
    // 100.10 + 200.20 + 1,000,000.01 + 0.07 = 1,000,300.38; orders 13, 14 and 15 are left out.
    EXPECT_EQ(register_.total, u"ВСЕГО 1,000,300.38"_s);
    const QString text = test::pdfText(pdf());
    EXPECT_TRUE(text.contains(u"Реестр платежных документов за период с 01.03.2026 г. по 31.03.2026 г."_s));
    // The header must carry every column caption.
    for (const QString &caption : {u"№ п/п"_s, u"Номер"_s, u"Сумма"_s, u"Оч."_s, u"Срок"_s, u"Вид платежа"_s,
                                   u"Выписка"_s, u"Получатель"_s})
        EXPECT_TRUE(text.contains(caption)) << caption.toStdString();
}

TEST_F(RegisterTest, TheFiltersTakeTheirOrdersAndNumberTheLinesFromOne)
{
    const QString alpha = QString::number(fixture.alpha);
    const QString beta = QString::number(fixture.beta);
    const QString building = QString::number(fixture.building);
    struct Case {
        const char *name;
        QString kind;
        QStringList options;
        QList<int> numbers;
        QString total;
    };
    // By statement the lines follow the bank dates 2, 3, 6 and 31 March: 400.40 + 100.10 + 200.20
    // + 0.07 = 700.77; with every filter at once only 11 remains, since 16 is posted in April.
    const Case cases[] = {
        {"by statement: in the order of the statements, an order of February posted in March",
         u"statement"_s, {}, {15, 11, 12, 17}, u"ВСЕГО 700.77"_s},
        {"marked only", u"date"_s, {u"--bookmarks"_s, u"marked"_s}, {12, 17}, u"ВСЕГО 200.27"_s},
        {"unmarked only", u"date"_s, {u"--bookmarks"_s, u"unmarked"_s}, {11, 16}, u"ВСЕГО 1,000,100.11"_s},
        {"marked, by statement", u"statement"_s, {u"--bookmarks"_s, u"marked"_s}, {15, 12, 17}, u"ВСЕГО 600.67"_s},
        {"the payer enterprise", u"date"_s, {u"--enterprise"_s, beta}, {12, 17}, u"ВСЕГО 200.27"_s},
        {"the project", u"date"_s, {u"--project"_s, building}, {11, 16}, u"ВСЕГО 1,000,100.11"_s},
        {"every filter at once", u"statement"_s,
         {u"--enterprise"_s, alpha, u"--project"_s, building, u"--bookmarks"_s, u"unmarked"_s}, {11}, u"ВСЕГО 100.10"_s},
        {"the payee: its orders dated in the period", u"counterparty"_s,
         {u"--counterparty"_s, QString::number(fixture.person)}, {16, 17}, u"ВСЕГО 1,000,000.08"_s},
        {"the payee, marked", u"counterparty"_s,
         {u"--counterparty"_s, QString::number(fixture.supplier), u"--bookmarks"_s, u"marked"_s}, {12}, u"ВСЕГО 200.20"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Printed register_ = march2026(c.kind, c.options);
        EXPECT_EQ(numbers(register_), c.numbers);
        // A filtered register numbers its lines anew from 1 rather than keeping their places in
        // the full register.
        QList<int> expectedLines;
        for (int line = 1; line <= c.numbers.size(); ++line)
            expectedLines << line;
        EXPECT_EQ(lineNumbers(register_), expectedLines);
        EXPECT_EQ(register_.total, c.total);
    }
}

// The register of a payee names it under the title and shows the project of each order.
TEST_F(RegisterTest, TheRegisterOfAPayeeNamesItAndShowsTheProjects)
{
    const Printed register_ = march2026(u"counterparty"_s, {u"--counterparty"_s, QString::number(fixture.person)});
    // Order 17 has no project, so its line ends after its bank date.
    EXPECT_EQ(register_.rows, QStringList({u"1 16 20.03.2026 1,000,000.01 01.04.2026 Стройка"_s,
                                           u"2 17 31.03.2026 0.07 31.03.2026"_s}));
    const QStringList lines = test::pdfText(pdf()).split(u'\n');
    ASSERT_GE(lines.size(), 3);
    // The first lines are the title, the payee's name and the captions with "Проект".
    EXPECT_EQ(lines.at(0).simplified(), u"Реестр платежных документов за период с 01.03.2026 г. по 31.03.2026 г."_s);
    EXPECT_EQ(lines.at(1).simplified(), u"ИП Сидоров"_s);
    EXPECT_TRUE(lines.at(2).contains(u"Проект"_s));
}

TEST_F(RegisterTest, TheStatementRegisterSaysSoInItsTitle)
{
    march2026(u"statement"_s);
    // The statement register adds "по выписке банка" to its title.
    EXPECT_TRUE(test::pdfText(pdf()).contains(
        u"Реестр платежных документов за период по выписке банка с 01.03.2026 г. по 31.03.2026 г."_s));
}

// A period without orders prints the header and the total line, whose zero shows blank.
TEST_F(RegisterTest, AnEmptyPeriodPrintsTheHeaderAndAnEmptyTotal)
{
    const test::CommandRun result = run({u"date"_s, u"--from"_s, u"01.01.2026"_s, u"--to"_s, u"31.01.2026"_s, u"--out"_s, pdf()});
    ASSERT_EQ(result.exitCode, kExitOk) << result.err.toStdString();
    // The command ends its output with the count and sum of the register.
    EXPECT_TRUE(result.out.endsWith(u"Документов в реестре: 0, всего: 0.00\n"_s)) << result.out.toStdString();
    const Printed register_ = printed(test::pdfText(pdf()));
    EXPECT_TRUE(register_.rows.isEmpty());
    EXPECT_EQ(register_.total, u"ВСЕГО"_s);
}

// A register longer than a sheet goes on over more sheets, each with its title, captions and number;
// the line numbers run on, the total stands once at the end, and a payee's name of 250 characters
// wraps inside its column.
TEST_F(RegisterTest, ALongRegisterGoesOnOverSheetsAndKeepsLongNamesInTheirColumn)
{
    // The phrase repeated four times and cut to 250 characters holds three whole copies of the
    // company's name.
    const QString longName = (u"Общество с ограниченной ответственностью «Северо-Западная строительная компания» "_s).repeated(4).left(250);
    // The lambda runs at once, adds the client and returns its number; the table closes when
    // clients goes out of scope.
    const std::int64_t longPayee = [&] {
        const auto clients = test::openTable(*fixture.store.session, "Clients");
        clients->prime();
        clients->record().setText(CLI::PAY_1, longName);
        EXPECT_TRUE(clients->addNumbered());
        return clients->record().integer(CLI::NOMER);
    }();
    constexpr int kOrders = 40;
    for (int order = 1; order <= kOrders; ++order)
        fixture.addOrder({.number = 100 + order, .date = march(15), .kopecks = 1, .posted = march(16),
                          .payer = fixture.alpha, .payee = longPayee});
    const Printed register_ = march2026(u"date"_s);
    // Forty orders of one kopeck plus the four March orders of the register by date make 44 lines;
    // the total grows by 0.40 to 1,000,300.78.
    ASSERT_EQ(register_.rows.size(), kOrders + 4);
    EXPECT_EQ(lineNumbers(register_).last(), kOrders + 4);
    EXPECT_EQ(register_.total, u"ВСЕГО 1,000,300.78"_s);

    // Sheets are parted by form feeds; count_if also drops parts holding only blanks.
    const QStringList sheets = test::pdfText(pdf()).split(u'\f', Qt::SkipEmptyParts);
    const int sheetCount = static_cast<int>(std::count_if(sheets.begin(), sheets.end(), [](const QString &sheet) {
        return !sheet.trimmed().isEmpty();
    }));
    ASSERT_GE(sheetCount, 2);
    for (int sheet = 0; sheet < sheetCount; ++sheet) {
        SCOPED_TRACE(sheet + 1);
        EXPECT_TRUE(sheets.at(sheet).contains(u"Реестр платежных документов за период"_s));
        EXPECT_TRUE(sheets.at(sheet).contains(u"Получатель"_s));
        EXPECT_TRUE(sheets.at(sheet).contains(u"Лист %1 из %2"_s.arg(sheet + 1).arg(sheetCount)));
        // The total stands only on the last sheet.
        EXPECT_EQ(sheets.at(sheet).contains(u"ВСЕГО"_s), sheet + 1 == sheetCount);
    }

    // The column "Получатель" runs from 180 mm to the right margin at 287 mm of the landscape sheet.
    const QRectF payeeColumn = test::pdfBoxOfMm(QRectF(QPointF(180.0, 0.0), QPointF(287.0, 210.0)));
    int nameWords = 0;
    // Every word with "Северо-Западная" must lie wholly inside the column, so the wrapped name
    // never crosses its edges.
    for (const test::PdfWord &word : test::pdfWords(pdf())) {
        if (!word.text.contains(u"Северо-Западная"_s))
            continue;
        ++nameWords;
        EXPECT_TRUE(payeeColumn.contains(word.box)) << word.box.left() << " " << word.box.right();
    }
    EXPECT_EQ(nameWords, kOrders * 3) << "each name holds the company's name three times within 250 characters";
}

TEST_F(RegisterTest, TheCommandRefusesWhatMakesNoRegister)
{
    const QString out = pdf();
    struct Case {
        const char *name;
        QStringList args;
        int exitCode;
        QString said;
    };
    // Each case is refused with kExitBadUsage and an error text naming the problem, before any
    // file is written.
    const Case cases[] = {
        {"no end of the period", {u"date"_s, u"--from"_s, u"01.03.2026"_s, u"--out"_s, out}, kExitBadUsage, u"Использование"_s},
        {"an unknown register", {u"month"_s, u"--from"_s, u"01.03.2026"_s, u"--to"_s, u"31.03.2026"_s, u"--out"_s, out},
         kExitBadUsage, u"Использование"_s},
        {"a date that does not exist", {u"date"_s, u"--from"_s, u"30.02.2026"_s, u"--to"_s, u"31.03.2026"_s, u"--out"_s, out},
         kExitBadUsage, u"Неверная дата: 30.02.2026"_s},
        {"a period turned round", {u"date"_s, u"--from"_s, u"31.03.2026"_s, u"--to"_s, u"01.03.2026"_s, u"--out"_s, out},
         kExitBadUsage, u"Начало периода позже его конца"_s},
        {"the register of a payee without the payee",
         {u"counterparty"_s, u"--from"_s, u"01.03.2026"_s, u"--to"_s, u"31.03.2026"_s, u"--out"_s, out}, kExitBadUsage,
         u"--counterparty"_s},
        {"a payee for the register by date",
         {u"date"_s, u"--from"_s, u"01.03.2026"_s, u"--to"_s, u"31.03.2026"_s, u"--out"_s, out, u"--counterparty"_s, u"3"_s},
         kExitBadUsage, u"--counterparty"_s},
        {"a payee that is not there",
         {u"counterparty"_s, u"--from"_s, u"01.03.2026"_s, u"--to"_s, u"31.03.2026"_s, u"--out"_s, out, u"--counterparty"_s,
          u"999"_s},
         kExitBadUsage, u"Нет контрагента с номером 999"_s},
        {"an unknown bookmark choice",
         {u"date"_s, u"--from"_s, u"01.03.2026"_s, u"--to"_s, u"31.03.2026"_s, u"--out"_s, out, u"--bookmarks"_s, u"some"_s},
         kExitBadUsage, u"Неверный отбор по отметке: some"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const test::CommandRun result = run(c.args);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_TRUE(result.err.contains(c.said)) << result.err.toStdString();
        // A refused command leaves no output file behind.
        EXPECT_FALSE(QFile::exists(out));
    }
    // An output name ending in .xyz fails as a write with kExitWriteFailed rather than as bad
    // usage.
    const test::CommandRun unwritable = run({u"date"_s, u"--from"_s, u"01.03.2026"_s, u"--to"_s, u"31.03.2026"_s, u"--out"_s,
                                             fixture.store.folder.file(u"register.xyz"_s)});
    EXPECT_EQ(unwritable.exitCode, kExitWriteFailed);
    EXPECT_FALSE(unwritable.err.isEmpty());
}

// The font and colour of the report start dialog draw every text, line and box of the register, and
// the variant's seventh packed option sets the width of its lines; without a chosen font nothing changes.
TEST(RegisterStyleTest, TheChosenFontColourAndLineWidthDrawTheWholeRegister)
{
    const QColor navy(0, 0, 128);
    struct Case {
        const char *name;
        QString font;
        QString packedOptions;
        QString family;
        QColor colour;
        double lineWidthMm;
    };
    // Without a font the register keeps Times New Roman and black and ignores the chosen colour;
    // the seventh option character 3 gives 0.254 mm and 5 gives 0.508 mm, while 0, 9 or a string
    // too short to have a seventh character keep the hairline.
    const Case cases[] = {
        {"no font chosen", {}, u"0000003000"_s, u"Times New Roman"_s, Qt::black, kHairlineMm},
        {"option 3: ten thousandths of an inch", u"Liberation Sans"_s, u"0000003000"_s, u"Liberation Sans"_s, navy, 0.254},
        {"option 5: twenty", u"Liberation Sans"_s, u"0000005"_s, u"Liberation Sans"_s, navy, 0.508},
        {"option 0: the report's own", u"Liberation Sans"_s, u"0000000000"_s, u"Liberation Sans"_s, navy, kHairlineMm},
        {"not a digit 1 to 5", u"Liberation Sans"_s, u"0000009000"_s, u"Liberation Sans"_s, navy, kHairlineMm},
        {"options too short", u"Liberation Sans"_s, u"000"_s, u"Liberation Sans"_s, navy, kHairlineMm},
    };
    // One line of order 5 on 2 March is enough to put texts and boxes on the first page.
    const RegisterContents contents{RegisterKind::ByDate, {test::march(1), test::march(31)}, {},
                                    {{.line = 1, .number = 5, .date = test::march(2), .amount = money(100)}}, money(100)};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ReportStartChoice choice{c.font, navy, {}, true};
        const Report report = registerReport(contents, reportStyle(choice, c.packedOptions));
        int texts = 0;
        int boxes = 0;
        // Only the first page is checked; every text and box on it must carry the style.
        for (const PageItem &item : report.pages.at(0).items()) {
            if (const auto *text = std::get_if<PageText>(&item)) {
                ++texts;
                EXPECT_EQ(text->font.family, c.family) << text->text.toStdString();
                EXPECT_EQ(text->colour, c.colour) << text->text.toStdString();
            } else if (const auto *box = std::get_if<PageBox>(&item)) {
                ++boxes;
                EXPECT_EQ(box->colour, c.colour);
                EXPECT_NEAR(box->widthMm, c.lineWidthMm, 1e-9);
            }
        }
        // Requiring at least one text and one box keeps the checks above from passing on an empty
        // page.
        EXPECT_GT(texts, 0);
        EXPECT_GT(boxes, 0);
    }
}

} // namespace
} // namespace kovrida
