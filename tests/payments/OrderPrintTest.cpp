// The printed payment orders from the store: the selection, the copies, the check before printing
// with its answers, the texts of the variant and the command line that writes them to a file.
#include "cli/ExitCode.h"
#include "cli/PrintCommands.h"
#include "directories/BikDirectory.h"
#include "directories/KbkDirectory.h"
#include "output/report/ReportFiles.h"
#include "payments/print/OrderPrintRun.h"
#include "store/Fields.h"
#include "tests/output/PdfTools.h"
#include "tests/payments/ExchangeFixture.h"
#include "tests/support/CommandRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::ExchangeFixture;

constexpr DayNumber kDay = ExchangeFixture::kWorkingDay; // 10.03.2024
// The purpose of a loan repaid in many short lines: more lines than the purpose's box holds.
const QString kOverlongPurpose = QString(u"Перечисление по договору займа\r\n"_s).repeated(12);

class OrderPrintTest : public ::testing::Test {
protected:
    OrderPrintTest()
    {
        fixture.addCurrentVariant([](Record &variant) {
            variant.setInteger(SET::FORMATNOMERPP, 2);
            variant.setText(SET::NAME_NALOG_1, u"НДС"_s);
            variant.setReal(SET::PROCENT_NALOG_1, 20);
            variant.setInteger(SET::NALOG_VID_1, 1);
        });
        fixture.parties.counterparty(fixture.enterprise);
        fixture.parties.clients->record().setInteger(CLI::NOSTAMP, 1);
        EXPECT_TRUE(fixture.parties.clients->put());
    }

    // An order from the enterprise to the supplier; `change` sets what the case needs on its record.
    std::int64_t add(DayNumber date, std::int64_t number, const std::function<void(Record &)> &change = {},
                     std::int64_t payee = 0)
    {
        test::ExchangeOrder order = test::simpleOrder(date, number, fixture.enterprise, payee ? payee : fixture.supplier);
        order.paymentKind = fixture.electronic;
        const std::int64_t id = fixture.addOrder(order);
        if (change) {
            change(fixture.plat->record());
            EXPECT_TRUE(fixture.plat->put());
        }
        return id;
    }

    // The print of `selection`, answering every question with `answer`.
    OrderPrint print(const OrderPrintSelection &selection, bool answer = true, const OrderPrintLook &look = {})
    {
        const BikDirectory banks(*fixture.store.session);
        const KbkDirectory budgetCodes(*fixture.store.session);
        return buildOrderPrint(*fixture.store.session, selection, look,
                               {banks, budgetCodes, [answer](const PrintedOrder &, const QString &) { return answer; }});
    }

    test::CommandRun run(const QStringList &options)
    {
        return test::runCommand([&](QTextStream &out, QTextStream &err) {
            return runPrintCommand(QStringList{u"print"_s} + options, *fixture.store.session, kDay, out, err);
        });
    }

    QString path(const QString &name = u"orders.pdf"_s) const { return fixture.store.folder.file(name); }

    ExchangeFixture fixture;
};

QString pageText(const ReportPage &page)
{
    return page.textLines().join(u'\n');
}

// The text of one page of a PDF as pdftotext lays it out, blanks made single.
QString pdfPageText(const QString &pdf, int page)
{
    const QString text = test::run(u"pdftotext"_s, {u"-f"_s, QString::number(page), u"-l"_s, QString::number(page),
                                                    u"-layout"_s, pdf, u"-"_s});
    return text.simplified();
}

// A group through the command line into PDF: every order of the period in date order, each in its
// copies, the number in three digits, the hidden number and date, the payer without a seal.
TEST_F(OrderPrintTest, GroupOfThePeriodPrintsEachOrderInItsCopies)
{
    add(kDay - 1, 1234, [](Record &order) { order.setInteger(PLA::KE, 3); });
    add(kDay, 7, [](Record &order) { order.setInteger(PLA::KE, 0); });
    add(kDay + 1, 8, [](Record &order) {
        order.setInteger(PLA::B1, 1);
        order.setInteger(PLA::B2, 1);
    });
    add(kDay + 2, 9); // after the period

    const test::CommandRun result = run({u"--from"_s, u"09.03.2024"_s, u"--to"_s, u"11.03.2024"_s, u"--out"_s, path()});
    ASSERT_EQ(result.exitCode, kExitOk) << result.err.toStdString();
    EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
    EXPECT_EQ(result.out, path() + u'\n');
    EXPECT_TRUE(test::pdfInfo(path()).contains(QRegularExpression(u"Pages:\\s+5\\n"_s)));

    for (int page = 1; page <= 3; ++page) {
        const QString text = pdfPageText(path(), page);
        EXPECT_TRUE(text.contains(u"ПЛАТЕЖНОЕ ПОРУЧЕНИЕ № 234"_s)) << page << ": " << text.toStdString();
        EXPECT_TRUE(text.contains(u"09.03.2024"_s)) << page;
        EXPECT_TRUE(text.contains(u"двести тридцать четыре рубля 00 копеек"_s)) << text.toStdString();
    }
    const QString seven = pdfPageText(path(), 4);
    EXPECT_TRUE(seven.contains(u"ПЛАТЕЖНОЕ ПОРУЧЕНИЕ № 007"_s)) << seven.toStdString();
    EXPECT_TRUE(seven.contains(u"10.03.2024"_s));
    EXPECT_TRUE(seven.contains(u"Без печати"_s));
    EXPECT_FALSE(seven.contains(u"М.П."_s));
    EXPECT_TRUE(seven.contains(u"АО \"Поставщик\""_s));
    EXPECT_TRUE(seven.contains(u"электронно"_s));

    const QString hidden = pdfPageText(path(), 5);
    EXPECT_TRUE(hidden.contains(QRegularExpression(u"ПЛАТЕЖНОЕ ПОРУЧЕНИЕ №(?! ?\\d)"_s))) << hidden.toStdString();
    EXPECT_FALSE(hidden.contains(u"008"_s));
    EXPECT_FALSE(hidden.contains(u"11.03.2024"_s));
}

// With the check on, a payee whose bank is not in the BIK directory is asked about: "no" leaves out
// just that order of the group, "yes" prints it too.
TEST_F(OrderPrintTest, AnsweringNoSkipsOnlyThatOrderOfTheGroup)
{
    add(kDay, 1);
    const std::int64_t faulty = add(kDay, 2, {}, fixture.unknownBank);
    add(kDay, 3);
    const OrderPrintSelection group{0, Period{kDay, kDay}};

    const OrderPrint refused = print(group, false);
    ASSERT_FALSE(refused.error);
    ASSERT_EQ(refused.orders.size(), 3u);
    EXPECT_EQ(refused.report.pages.size(), 2u);
    EXPECT_EQ(refused.report.title, u"Группа платежных поручений"_s);
    EXPECT_TRUE(refused.orders[0].printed && refused.orders[2].printed);
    EXPECT_EQ(refused.orders[1].id, faulty);
    EXPECT_FALSE(refused.orders[1].printed);
    ASSERT_EQ(refused.orders[1].questions.size(), 1);
    EXPECT_TRUE(refused.orders[1].questions[0].contains(u"Неизвестный банк"_s)) << refused.orders[1].questions[0].toStdString();
    EXPECT_FALSE(pageText(refused.report.pages[1]).contains(u"Дальний банк"_s));

    const OrderPrint accepted = print(group, true);
    EXPECT_EQ(accepted.report.pages.size(), 3u);
    EXPECT_TRUE(pageText(accepted.report.pages[1]).contains(u"ООО \"Дальний банк\""_s));
}

// The purpose is printed with its tax placeholders replaced for the order's amount; one order is
// found by its record number and printed alone.
TEST_F(OrderPrintTest, PurposeIsPrintedWithItsPlaceholdersExpanded)
{
    const std::int64_t id = add(kDay, 12, [](Record &order) {
        order.setDecimal(PLA::S1, money(120000));
        order.setText(PLA::REMARK_1, PaymentOrderRemark{u"Оплата по счету 5, в т.ч. $Имя_налога_1_12345$ $Сумма_1_12345$"_s, {}}.joined());
    });
    add(kDay, 13);
    const OrderPrint one = print({id, std::nullopt});
    ASSERT_EQ(one.orders.size(), 1u);
    EXPECT_EQ(one.report.title, u"Платежное поручение в банк"_s);
    ASSERT_EQ(one.report.pages.size(), 1u);
    const QString text = pageText(one.report.pages[0]);
    EXPECT_TRUE(text.contains(u"в т.ч. НДС 200,00"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u'$'));
}

// The single tax payment made in one step prints with the real Treasury requisites and no question; the
// whole UIN of 25 digits is printed in field 22.
TEST_F(OrderPrintTest, SingleTaxPaymentAndALongUinPrintWithoutAQuestion)
{
    const std::int64_t singleTax = fixture.addOrder(fixture.singleTaxOrder(kDay, 21));
    const QString uin = u"0865690702931375858471951"_s;
    const std::int64_t fine = add(kDay, 22, [&uin](Record &order) { order.setText(PLA::ERASE_2, uin); }, fixture.treasury);
    const OrderPrint printed = print({0, ExchangeFixture::kPeriod}, false);
    ASSERT_EQ(printed.orders.size(), 2u);
    EXPECT_EQ(printed.orders[0].id, singleTax);
    EXPECT_EQ(printed.orders[1].id, fine);
    for (const PrintedOrder &order : printed.orders) {
        EXPECT_TRUE(order.questions.isEmpty()) << order.questions.join(u'\n').toStdString();
        EXPECT_TRUE(order.printed) << order.unfit.toStdString();
    }
    ASSERT_EQ(printed.report.pages.size(), 2u);
    const QString text = pageText(printed.report.pages[0]);
    for (const QString &value : {u"Казначейство России (ФНС России)"_s, u"18201061201010000510"_s, u"7727406020"_s,
                                 u"770801001"_s, u"017003983"_s, u"40102810445370000059"_s, u"03100643000000018500"_s})
        EXPECT_TRUE(text.contains(value)) << value.toStdString();
    // The two lines of field 22 are written one after the other.
    QString written;
    for (const PageItem &item : printed.report.pages[1].items()) {
        if (const auto *line = std::get_if<PageText>(&item))
            written += line->text;
    }
    EXPECT_TRUE(written.contains(uin)) << pageText(printed.report.pages[1]).toStdString();
    QDir(QStringLiteral(KOVRIDA_BINARY_DIR)).mkpath(u"screenshots"_s);
    pageImage(printed.report.pages[1], 100).save(QStringLiteral(KOVRIDA_BINARY_DIR "/screenshots/order-uin.png"));
}

// The texts, lines and frames of the form take the font and colour of the report's choice.
TEST_F(OrderPrintTest, FormIsDrawnInTheChosenFontAndColour)
{
    const QColor navy(0, 0, 128);
    const std::int64_t id = add(kDay, 1);
    const OrderPrint one = print({id, std::nullopt}, true, {u"DejaVu Sans"_s, navy});
    ASSERT_EQ(one.report.pages.size(), 1u);
    int texts = 0;
    int lines = 0;
    for (const PageItem &item : one.report.pages[0].items()) {
        if (const auto *text = std::get_if<PageText>(&item)) {
            ++texts;
            EXPECT_EQ(text->colour, navy) << text->text.toStdString();
            EXPECT_EQ(text->font.family, u"DejaVu Sans"_s);
        } else if (const auto *line = std::get_if<PageLine>(&item)) {
            ++lines;
            EXPECT_EQ(line->colour, navy);
        } else if (const auto *box = std::get_if<PageBox>(&item)) {
            EXPECT_EQ(box->colour, navy);
        }
    }
    EXPECT_GT(texts, 0);
    EXPECT_GT(lines, 0);
}

// A text too long for its place on the form even at the smallest size keeps its order off the
// form, whatever the answers; the command line says so, and with --strict writes nothing.
TEST_F(OrderPrintTest, TextThatCannotFitIsReportedAndItsOrderNotPrinted)
{
    add(kDay, 1);
    add(kDay, 2, [](Record &order) { order.setText(PLA::REMARK_1, PaymentOrderRemark{kOverlongPurpose, {}}.joined()); });
    const QStringList period{u"--from"_s, u"10.03.2024"_s, u"--to"_s, u"10.03.2024"_s, u"--out"_s, path()};

    test::CommandRun result = run(period + QStringList{u"--strict"_s});
    EXPECT_EQ(result.exitCode, kExitCheckFailed);
    EXPECT_FALSE(QFile::exists(path()));

    result = run(period);
    ASSERT_EQ(result.exitCode, kExitOk) << result.err.toStdString();
    // The purpose is also too long for an electronic order, which the check tells first.
    EXPECT_EQ(result.err.count(u'\n'), 2) << result.err.toStdString();
    EXPECT_TRUE(result.err.startsWith(u"Платёжка № 2 от 10.03.2024: В документе: Назначение платежа длиннее 210 символов"_s))
        << result.err.toStdString();
    EXPECT_TRUE(result.err.endsWith(u"Платёжка № 2 от 10.03.2024: Документ не напечатан: даже самым мелким шрифтом на бланке "
                                    u"не помещается «Назначение платежа» !\n"_s));
    EXPECT_TRUE(test::pdfInfo(path()).contains(QRegularExpression(u"Pages:\\s+1\\n"_s)));
    EXPECT_FALSE(test::pdfText(path()).contains(u"займа"_s));
}

// Every problem goes to the error stream with the order's number; the orders are still printed.
TEST_F(OrderPrintTest, CommandLineTellsEveryProblemAndFindsTheOrderByItsNumber)
{
    add(kDay, 5, {}, fixture.unknownBank);
    test::CommandRun result = run({u"--order"_s, u"5"_s, u"--out"_s, path()});
    EXPECT_EQ(result.exitCode, kExitOk);
    EXPECT_EQ(result.err, u"Платёжка № 5 от 10.03.2024: В банковских реквизитах контрагента: ООО \"Дальний банк\" "
                          u"Обнаружена ошибка: Неизвестный банк (см. справочник БИК)\n"_s);
    EXPECT_TRUE(test::pdfText(path()).contains(u"005"_s));

    result = run({u"--order"_s, u"5"_s, u"--year"_s, u"2023"_s, u"--out"_s, path()});
    EXPECT_EQ(result.exitCode, kExitBadUsage);
    EXPECT_EQ(result.err, u"Платежное поручение № 5 за 2023 год не найдено\n"_s);

    result = run({u"--id"_s, u"999"_s, u"--out"_s, path()});
    EXPECT_EQ(result.exitCode, kExitBadUsage);
    EXPECT_EQ(result.err, u"Платежное поручение с номером записи 999 не найдено\n"_s);

    result = run({u"--from"_s, u"01.01.2025"_s, u"--to"_s, u"02.01.2025"_s, u"--out"_s, path()});
    EXPECT_EQ(result.exitCode, kExitBadUsage);
    EXPECT_EQ(result.err, u"За период нет платежных поручений\n"_s);
}

TEST_F(OrderPrintTest, BadUsageIsRefused)
{
    const QStringList cases[] = {
        {},
        {u"--order"_s, u"5"_s},
        {u"--order"_s, u"5"_s, u"--id"_s, u"1"_s, u"--out"_s, path()},
        {u"--order"_s, u"x"_s, u"--out"_s, path()},
        {u"--id"_s, u"1"_s, u"--year"_s, u"2024"_s, u"--out"_s, path()},
        {u"--from"_s, u"10.03.2024"_s, u"--out"_s, path()},
        {u"--from"_s, u"11.03.2024"_s, u"--to"_s, u"10.03.2024"_s, u"--out"_s, path()},
        {u"--from"_s, u"31.02.2024"_s, u"--to"_s, u"10.03.2024"_s, u"--out"_s, path()},
        {u"--order"_s, u"5"_s, u"--out"_s, path(), u"--quiet"_s},
    };
    for (const QStringList &options : cases) {
        const test::CommandRun result = run(options);
        EXPECT_EQ(result.exitCode, kExitBadUsage) << options.join(u' ').toStdString();
        EXPECT_TRUE(result.err.startsWith(u"Использование:"_s)) << result.err.toStdString();
    }
}

// One filled order page as a reviewed picture (tests/data/print/order.png) shows it, at a low
// resolution; a few pixels may differ where the rasteriser rounds. KOVRIDA_UPDATE_GOLDEN=1 writes
// the picture anew for review.
TEST_F(OrderPrintTest, FilledPageLooksAsTheReviewedPicture)
{
    constexpr int kDpi = 60;
    constexpr int kLightnessTolerance = 64;
    constexpr double kMostDifferingShare = 0.002;
    const std::int64_t id = add(kDay, 1015, [](Record &order) {
        order.setDecimal(PLA::S1, money(24774982));
        order.setInteger(PLA::STATUS, 1);
        order.setInteger(PLA::SR1, kDay + 3);
        order.setText(PLA::ERASE_2, u"0"_s);
        order.setText(PLA::REMARK_1, PaymentOrderRemark{u"Налог на добавленную стоимость за 4 квартал 2023 года"_s,
                                                        {u"18210301000011000110"_s, u"45378000"_s, u"ТП"_s, u"КВ.04.2023"_s,
                                                         u"0"_s, u"0"_s, {}}}.joined());
    }, fixture.treasury);
    const OrderPrint one = print({id, std::nullopt});
    ASSERT_EQ(one.report.pages.size(), 1u);
    const QImage picture = pageImage(one.report.pages[0], kDpi).convertToFormat(QImage::Format_Grayscale8);
    const QString golden = QStringLiteral(KOVRIDA_TEST_DATA_DIR "/print/order.png");
    if (qEnvironmentVariableIntValue("KOVRIDA_UPDATE_GOLDEN") == 1) {
        ASSERT_TRUE(picture.save(golden));
    }
    const QImage expected = QImage(golden).convertToFormat(QImage::Format_Grayscale8);
    ASSERT_EQ(picture.size(), expected.size());
    qint64 differing = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            differing += std::abs(qGray(picture.pixel(x, y)) - qGray(expected.pixel(x, y))) > kLightnessTolerance;
    EXPECT_LE(differing, picture.width() * picture.height() * kMostDifferingShare) << differing << " pixels differ";
}

} // namespace
} // namespace kovrida
