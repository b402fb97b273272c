/*
 * Tests the payment QR code from several sides: reading a code's text into a PaymentQr with a list
 * of problems, writing it back out, building a code from a stored order and filling a fresh Plat
 * record from one. Qr wraps an ExchangeFixture, drives the whole path from stored order through
 * code text, reading, counterpartyForQr and fillOrderFromQr, and fetches stored orders by NUMBER
 * through KEY_1. Further tests cover the header's encoding and separator, drawing a code into an
 * image and reading it back, the code printed under the order form, and the qr and qr-read
 * commands with their exit codes.
 */
#include "payments/PaymentQr.h"

#include "cli/ExitCode.h"
#include "cli/QrCommands.h"
#include "output/report/QrCode.h"
#include "payments/OrderQr.h"
#include "output/report/PagePainter.h"
#include "payments/QrPayee.h"
#include "payments/print/OrderPrintRun.h"
#include "store/Cp1251.h"
#include "store/Fields.h"
#include "tests/payments/ExchangeFixture.h"
#include "tests/payments/FakeCodeDirectory.h"
#include "tests/support/CommandRun.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::ExchangeFixture;
using test::ExchangeOrder;

// This date is two days before the fixture's working day, and the orders in these tests are dated
// with it.
constexpr DayNumber kMarch8 = ExchangeFixture::kWorkingDay - 2;

// A valid code of a payment to the supplier of the fixture; tests spoil one requisite of it.
const QString kGoodCode = u"ST00012|Name=АО \"Поставщик\"|PersonalAcc=40702810938000000001|BankName=ПАО Сбербанк"
                          u"|BIC=044525225|CorrespAcc=30101810400000000225|Sum=150000|Purpose=Оплата по счету № 15"
                          u"|PayeeINN=7712345671|KPP=771201001"_s;

// Each test makes its own Qr and therefore its own fixture, store and counterparties.
struct Qr {
    // The code of the stored order, read back into a fresh order buffer.
    Record roundTrip(std::int64_t orderId)
    {
        StoreError error;
        const auto payment = paymentQrOfStoredOrder(*fixture.store.session, orderId, {}, error);
        EXPECT_TRUE(payment.has_value());
        // The code is rendered to text and read back; finding no problems and equal field lists
        // shows that writing and reading agree.
        const PaymentQrReading reading = readPaymentQr(paymentQrText(*payment));
        EXPECT_EQ(reading.problems.join(u"; "_s), QString());
        EXPECT_EQ(paymentQrFields(reading.payment), paymentQrFields(*payment));
        // The payee is resolved against the store's counterparties; if none is found, 0 is used so
        // the expectations on the result still run and report.
        const auto payee = counterpartyForQr(*fixture.store.session, reading.payment, error);
        EXPECT_TRUE(payee.has_value()) << error.text().toStdString();
        // A fresh Plat buffer, so every field compared later comes only from the code.
        Record order(tableDef("Plat"));
        fillOrderFromQr(order, reading.payment, payee.value_or(0));
        return order;
    }

    Record stored(std::int64_t orderId)
    {
        // clear drops what the buffer held, so NUMBER alone keys the lookup.
        fixture.plat->clear();
        fixture.plat->record().setInteger(PLA::NUMBER, orderId);
        EXPECT_TRUE(fixture.plat->get(fixture.plat->key("KEY_1")));
        return fixture.plat->record();
    }

    ExchangeFixture fixture;
};

TEST(PaymentQr, AnOrderReadBackFromItsCodeHasTheSameRequisitesAndAmount)
{
    Qr x;
    ExchangeOrder plain = test::simpleOrder(kMarch8, 15, x.fixture.enterprise, x.fixture.supplier, u"Оплата по счету № 15"_s);
    plain.kopecks = 123456789;
    // The tax order adds what a plain payment lacks: budget indicators, status 1 and code "0".
    ExchangeOrder tax = test::simpleOrder(kMarch8, 16, x.fixture.enterprise, x.fixture.treasury, u"НДФЛ за март 2024"_s);
    tax.indicators = {u"18210102010011000110"_s, u"70701000"_s, u"ТП"_s, u"МС.03.2024"_s, u"0"_s, u"0"_s, {}};
    tax.status = 1;
    tax.code = u"0"_s;
    for (const auto &[name, order] : {std::pair {"to a supplier", plain}, std::pair {"a tax to the treasury", tax}}) {
        SCOPED_TRACE(name);
        const Record original = x.stored(x.fixture.addOrder(order));
        const Record read = x.roundTrip(original.integer(PLA::NUMBER));
        // Amount, payee, status, the remark with its indicators, and ERASE_2 must all survive the
        // trip through the code.
        EXPECT_EQ(read.decimal(PLA::S1), original.decimal(PLA::S1));
        for (const Field field : {PLA::POTREB, PLA::STATUS})
            EXPECT_EQ(read.integer(field), original.integer(field)) << field.name;
        for (const Field field : {PLA::REMARK_1, PLA::ERASE_2})
            EXPECT_EQ(read.text(field), original.text(field)) << field.name;
    }
}

TEST(PaymentQr, APayeeTheDirectoryLacksGetsACardOnce)
{
    Qr x;
    QString code = kGoodCode;
    code.replace(u"40702810938000000001"_s, u"40702810238000000002"_s); // another account of the bank, its key valid
    const PaymentQrReading reading = readPaymentQr(code);
    ASSERT_EQ(reading.problems.join(u"; "_s), QString());
    StoreError error;
    // The account does not match the supplier's card, so a new counterparty is made, carrying the
    // name and correspondent account from the code.
    const auto first = counterpartyForQr(*x.fixture.store.session, reading.payment, error);
    ASSERT_TRUE(first.has_value());
    EXPECT_NE(*first, x.fixture.supplier);
    const Record &card = x.fixture.parties.counterparty(*first);
    EXPECT_EQ(card.text(CLI::PAY_1).trimmed(), u"АО \"Поставщик\""_s);
    EXPECT_EQ(card.text(CLI::COUNT2).trimmed(), u"30101810400000000225"_s);
    // A second call with the same code finds that card instead of making another.
    EXPECT_EQ(counterpartyForQr(*x.fixture.store.session, reading.payment, error), first);
}

TEST(PaymentQr, EveryRequisiteIsChecked)
{
    const struct {
        const char *name;
        QString from;
        QString to;
        QString problem; // the start of the one problem found; empty when the code is good
    } cases[] = {
        {"good", {}, {}, {}},
        {"no correspondent account (\"0\")", u"CorrespAcc=30101810400000000225"_s, u"CorrespAcc=0"_s, {}},
        {"no header", u"ST00012|"_s, u"ST0002|"_s, u"Это не QR-код платежа"_s},
        {"mandatory left out", u"|BankName=ПАО Сбербанк"_s, {}, u"Банк получателя (BankName): нет обязательного"_s},
        {"BIK of eight digits", u"BIC=044525225"_s, u"BIC=04452522"_s, u"БИК банка получателя (BIC): "_s},
        {"account with a wrong key", u"PersonalAcc=40702810938000000001"_s, u"PersonalAcc=40702810938000000002"_s,
         u"Счёт получателя (PersonalAcc): "_s},
        {"INN with a wrong check digit", u"PayeeINN=7712345671"_s, u"PayeeINN=7712345672"_s, u"ИНН получателя (PayeeINN): "_s},
        {"KPP of letters", u"KPP=771201001"_s, u"KPP=77120100A"_s, u"КПП получателя (KPP): "_s},
        {"sum in roubles", u"Sum=150000"_s, u"Sum=1500.00"_s, u"Сумма (Sum): "_s},
        {"purpose too long", u"Purpose=Оплата по счету № 15"_s, u"Purpose="_s + QString(211, u'я'), u"Назначение платежа (Purpose): "_s},
        {"OKTMO of nine digits", u"|KPP="_s, u"|OKTMO=707010001|KPP="_s, u"ОКТМО (OKTMO): "_s},
        {"UIN with letters", u"|KPP="_s, u"|UIN=1234567890ABCDEFGHIJ|KPP="_s, u"УИН (UIN): "_s},
    };
    // Each case changes one substring of the good code: an empty replacement deletes the
    // requisite, OKTMO and UIN are inserted before KPP, and a CorrespAcc of "0" is accepted as no
    // account. A faulty code must give exactly one problem, the one named in the case.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QString code = kGoodCode;
        if (!c.from.isEmpty())
            code.replace(c.from, c.to);
        const QStringList problems = readPaymentQr(code).problems;
        if (c.problem.isEmpty()) {
            EXPECT_EQ(problems.join(u"; "_s), QString());
        } else {
            ASSERT_EQ(problems.size(), 1) << problems.join(u"; "_s).toStdString();
            EXPECT_TRUE(problems.front().startsWith(c.problem)) << problems.front().toStdString();
        }
    }
}

TEST(PaymentQr, TheHeaderNamesTheEncodingAndAValueMayHoldTheSeparator)
{
    // The ST00011 header selects CP1251 here, and the character after it, '#', separates the
    // requisites, so the '|' inside Name belongs to the value.
    const QString cp1251 = u"ST00011#Name=ООО Ромашка|Лютик#PersonalAcc=1"_s;
    EXPECT_EQ(paymentQrTextOfBytes(toCp1251(cp1251).value()), cp1251);
    EXPECT_EQ(paymentQrTextOfBytes(kGoodCode.toUtf8()), kGoodCode);
    EXPECT_EQ(readPaymentQr(cp1251).payment.payeeName, u"ООО Ромашка|Лютик"_s);

    // With a '|' in the purpose the writer uses '#' as the separator, and reading the text back
    // gives an equal payment.
    PaymentQr payment = readPaymentQr(kGoodCode).payment;
    payment.purpose = u"Счёт 15|16"_s;
    const QString written = paymentQrText(payment);
    EXPECT_TRUE(written.startsWith(u"ST00012#Name="_s)) << written.toStdString();
    EXPECT_EQ(readPaymentQr(written).payment, payment);
}

TEST(PaymentQr, APictureOfTheCodeReadsBackToItsBytes)
{
    const QImage code = qrCodeImage(kGoodCode);
    ASSERT_FALSE(code.isNull());
    // The image is scaled four times so each module is several pixels wide, as on a scan;
    // readQrCode returns the raw bytes, here the UTF-8 of the text.
    const QImage printed = code.scaled(code.size() * 4); // as a scan shows it, a module several dots wide
    EXPECT_EQ(readQrCode(printed), kGoodCode.toUtf8());
    // A plain white image holds no code, so reading it gives nullopt.
    QImage blank(200, 200, QImage::Format_Grayscale8);
    blank.fill(Qt::white);
    EXPECT_EQ(readQrCode(blank), std::nullopt);
}

// The page of the print as a scan of it shows it, eight dots a millimetre.
QImage scanned(const ReportPage &page)
{
    constexpr int kDotsPerMm = 8;
    // A portrait A4 sheet at 8 dots per millimetre, with the page painted over the whole sheet.
    QImage sheet(static_cast<int>(kA4ShortSideMm) * kDotsPerMm, static_cast<int>(kA4LongSideMm) * kDotsPerMm,
                 QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    paintPage(painter, page, QRectF(0, 0, sheet.width(), sheet.height()));
    return sheet;
}

TEST(PaymentQr, ThePrintedOrderCarriesItsCodeUnderTheFormOnRequest)
{
    Qr x;
    const std::int64_t id = x.fixture.addOrder(
        test::simpleOrder(kMarch8, 15, x.fixture.enterprise, x.fixture.supplier, u"Оплата по счету № 15"_s));
    const test::FakeCodeDirectory banks;
    const test::FakeCodeDirectory budgetCodes;
    // Builds the print of the one stored order with paymentQr switched on or off, using stubbed
    // bank and budget-code directories.
    const auto print = [&](bool paymentQr) {
        OrderPrintLook look;
        look.paymentQr = paymentQr;
        return buildOrderPrint(*x.fixture.store.session, {id, std::nullopt}, look,
                               {banks, budgetCodes, [](const PrintedOrder &, const QString &) { return true; }});
    };
    const OrderPrint withCode = print(true);
    ASSERT_EQ(withCode.report.pages.size(), 1u);
    StoreError error;
    // The code expected on the page is the stored order's code, built the same way as in
    // roundTrip.
    const QString expected = paymentQrText(*paymentQrOfStoredOrder(*x.fixture.store.session, id, {}, error));
    // Reading the painted page must find exactly those bytes, and the page must also carry the
    // caption line.
    EXPECT_EQ(readQrCode(scanned(withCode.report.pages.front())), expected.toUtf8());
    EXPECT_TRUE(withCode.report.pages.front().textLines().contains(u"QR-код для оплаты"_s));

    const OrderPrint plain = print(false);
    ASSERT_EQ(plain.report.pages.size(), 1u);
    // Without the option, the page holds no readable code.
    EXPECT_EQ(readQrCode(scanned(plain.report.pages.front())), std::nullopt);
}

TEST(PaymentQrCommands, WriteTheCodeOfAnOrderAndReadOneBack)
{
    Qr x;
    x.fixture.addOrder(test::simpleOrder(kMarch8, 15, x.fixture.enterprise, x.fixture.supplier, u"Оплата по счету № 15"_s));
    // qr --order 15 writes the code of order 15 to the output stream.
    const auto write = test::runCommand([&](QTextStream &out, QTextStream &err) {
        return runQrCommand({u"qr"_s, u"--order"_s, u"15"_s}, *x.fixture.store.session, kMarch8, out, err);
    });
    EXPECT_EQ(write.exitCode, kExitOk) << write.err.toStdString();
    // The output matches the good code up to Sum, then has Sum=1500 and, unlike the good code,
    // PayerINN between PayeeINN and KPP, ending with a newline.
    EXPECT_EQ(write.out, kGoodCode.left(kGoodCode.indexOf(u"|Sum="_s)) + u"|Sum=1500|Purpose=Оплата по счету № 15"
                                                                          u"|PayeeINN=7712345671|PayerINN=7707083893|KPP=771201001\n"_s);

    const QString picture = x.fixture.store.folder.file(u"code.png"_s);
    // The written text is drawn into a 400 by 400 picture in the store's folder, for qr-read to
    // open.
    ASSERT_TRUE(qrCodeImage(write.out.trimmed()).scaled(400, 400).save(picture));
    const auto read = [](const QStringList &args) {
        return test::runCommand([&](QTextStream &out, QTextStream &err) { return runQrReadCommand(args, out, err); });
    };
    // qr-read prints the requisites one per line as name=value, with Name first.
    const test::CommandRun fromPicture = read({u"qr-read"_s, picture});
    EXPECT_EQ(fromPicture.exitCode, kExitOk) << fromPicture.err.toStdString();
    EXPECT_TRUE(fromPicture.out.startsWith(u"Name=АО \"Поставщик\"\nPersonalAcc=40702810938000000001\n"_s));
    EXPECT_TRUE(fromPicture.out.contains(u"\nSum=1500\n"_s));

    // --text takes the code itself; a code lacking PersonalAcc fails the check and reports it on
    // the error stream.
    const test::CommandRun spoilt = read({u"qr-read"_s, u"--text"_s, u"ST00012|Name=X|BIC=1"_s});
    EXPECT_EQ(spoilt.exitCode, kExitCheckFailed);
    EXPECT_TRUE(spoilt.err.contains(u"Счёт получателя (PersonalAcc): нет обязательного реквизита\n"_s));

    // Asking for an order number that does not exist is a usage error, and the message names the
    // number and the year 2024.
    const auto missing = test::runCommand([&](QTextStream &out, QTextStream &err) {
        return runQrCommand({u"qr"_s, u"--order"_s, u"99"_s}, *x.fixture.store.session, kMarch8, out, err);
    });
    EXPECT_EQ(missing.exitCode, kExitBadUsage);
    EXPECT_EQ(missing.err, u"Платежное поручение № 99 за 2024 год не найдено\n"_s);
}

} // namespace
} // namespace kovrida
