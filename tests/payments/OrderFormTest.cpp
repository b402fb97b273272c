/*
 * Checks the printed payment order form. fillOrderForm turns an order and print settings into one
 * text per form field, drawBlankOrderForm draws the empty form with its captions and lines, and
 * placeOrderValues sets the texts into their cells and returns the fields that did not fit. Tests
 * fill a budget payment that uses every cell, write the page to PDF and compare the words found
 * there with each field's cell in points, or rasterise the blank to find its lines. Other tests
 * cover the number and date variants and values too long for their cells.
 */
#include "output/report/ReportFiles.h"
#include "output/report/ReportPage.h"
#include "payments/print/OrderFormBlank.h"
#include "payments/print/OrderFormFill.h"
#include "payments/print/OrderFormGeometry.h"
#include "payments/print/OrderFormValues.h"
#include "tests/output/PdfTools.h"
#include "tests/support/TempFolder.h"

#include <QImage>

#include <gtest/gtest.h>

namespace kovrida {
namespace {

using namespace orderform;
using test::pdfBoxOfMm;
using test::PdfWord;
using test::printedInside;

const QString kFontFamily = ReportFont{}.family;

// A purpose of 210 characters (what the bank rules allow) and a payee name of 160.
const QString kLongPurpose = QStringLiteral(
    "Оплата по счету № 1542 от 03.12.2026 за поставку вентиляционного оборудования, монтажные работы "
    "и пусконаладку согласно договору подряда № 77/26-П от 15.09.2026. В том числе НДС (22%) 45 081-97 "
    "рублей без пени.");
const QString kLongPayee = QStringLiteral(
    "Общество с ограниченной ответственностью «Северо-Западная инженерно-техническая компания: "
    "Вентиляция, кондиционирование и холодоснабжение промышленных объектов»");

// An order of a budget payment with every cell of the form filled.
OrderPrintData budgetOrder()
{
    // Every field the form prints is set except the payee's second BIK, which the first test skips
    // when it checks that all cells are filled.
    OrderPrintData order;
    order.number = 1015;
    order.date = dayNumberFromDate(QDate(2026, 10, 7));
    order.kind = QStringLiteral("электронно");
    order.status = 1;
    // money takes kopecks: 24774982 prints as 247749-82 in the amount cell.
    order.amount = money(24774982);
    order.remark.purpose = kLongPurpose;
    // These are the seven budget indicators; the first shows up as the budget code and the last as
    // the payment type.
    order.remark.indicators = {QStringLiteral("18210301000011000110"), QStringLiteral("45378000"), QStringLiteral("ТП"),
                               QStringLiteral("МС.09.2026"), QStringLiteral("ДЕК-2026/15"), QStringLiteral("30.09.2026"),
                               QStringLiteral("НС")};
    order.paymentCode = QStringLiteral("0");
    order.incomeType = QStringLiteral("1");
    order.dueDate = dayNumberFromDate(QDate(2026, 10, 10));
    order.priority = 5;
    order.payer = {QStringLiteral("ООО «Ромашка»"), QStringLiteral("7707083893"), QStringLiteral("773601001"),
                   QStringLiteral("40702810900000000001"), QStringLiteral("ПАО Сбербанк г. Москва"),
                   QStringLiteral("044525225"), QStringLiteral("044525999"), QStringLiteral("30101810400000000225")};
    order.payer.noSecondSignature = true;
    order.payee = {kLongPayee, QStringLiteral("7841000026"), QStringLiteral("784101002"),
                   QStringLiteral("40702810532000001234"), QStringLiteral("АО «Альфа-Банк» г. Санкт-Петербург"),
                   QStringLiteral("044030786"), QString(), QStringLiteral("30101810600000000786")};
    return order;
}

OrderPrintSettings threeDigitSettings()
{
    OrderPrintSettings settings;
    settings.numberFormat = 2;
    settings.signatureFlags = QStringLiteral("000000002");
    return settings;
}

OrderFormValues fullOrder()
{
    return fillOrderForm(budgetOrder(), threeDigitSettings());
}

// The blank is drawn before the values so that they print over it. The fields placeOrderValues
// could not fit are passed out through leftOut when the caller asks for them.
Report orderReport(const OrderFormValues &values, std::vector<OrderFormField> *leftOut = nullptr)
{
    Report report{QStringLiteral("Платежное поручение"), PageOrientation::Portrait, {}};
    ReportPage &page = report.newPage();
    drawBlankOrderForm(page, kFontFamily);
    const auto notPlaced = placeOrderValues(page, values, kFontFamily);
    if (leftOut)
        *leftOut = notPlaced;
    return report;
}

std::vector<PdfWord> printedWords(const Report &report, const QString &pdf)
{
    // writePdf returns an error value that is empty on success.
    EXPECT_FALSE(writePdf(report, {1}, pdf));
    return test::pdfWords(pdf);
}

QString describe(const PdfWord &word)
{
    return QStringLiteral("«%1» at %2, %3 – %4, %5 pt")
        .arg(word.text)
        .arg(word.box.left())
        .arg(word.box.top())
        .arg(word.box.right())
        .arg(word.box.bottom());
}

// Takes a field's cell in form millimetres, moves it onto the page and turns it into PDF points,
// so it can be compared with the word boxes read from the PDF.
QRectF cellInPoints(OrderFormField field)
{
    return pdfBoxOfMm(onPage(valueCell(field).cell));
}

TEST(OrderForm, EveryValueIsPrintedInsideItsCell)
{
    // The texts sit at the limits their constants' comments name, so the fit check runs at the
    // worst case.
    ASSERT_EQ(kLongPurpose.size(), 210);
    ASSERT_EQ(kLongPayee.size(), 160);
    const OrderFormValues values = fullOrder();
    for (const ValueCell &cell : kValueCells) {
        if (cell.field != PayeeSecondBik) {
            ASSERT_FALSE(values[cell.field].isEmpty()) << "field " << int(cell.field) << " is filled";
        }
    }
    std::vector<OrderFormField> leftOut;
    const Report report = orderReport(values, &leftOut);
    EXPECT_TRUE(leftOut.empty()) << "field " << int(leftOut.front()) << " did not fit";

    test::TempFolder folder;
    const auto words = printedWords(report, folder.file(QStringLiteral("order.pdf")));
    ASSERT_FALSE(words.empty());

    // Each word of a value is on the page inside the cell of its field.
    for (const ValueCell &cell : kValueCells) {
        const QRectF box = cellInPoints(cell.field);
        // Values are split on blanks because the PDF yields separate words, and a long value may
        // break over several lines of its cell.
        for (const QString &expected : values[cell.field].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            EXPECT_TRUE(printedInside(words, expected, box)) << "«" << expected.toStdString() << "» of field " << int(cell.field)
                               << " is not inside its cell";
        }
    }
    // And no word of a value strays out of every cell that holds such a word (a caption's too).
    for (const PdfWord &word : words) {
        // A printed word counts as a value's word if any field's value contains it. It passes if
        // one of those cells, or a caption cell whose text holds the same word, contains its box,
        // because captions and values can share words.
        bool ofAValue = false;
        bool inside = false;
        for (const ValueCell &cell : kValueCells) {
            if (!values[cell.field].split(QLatin1Char(' ')).contains(word.text))
                continue;
            ofAValue = true;
            inside = inside || cellInPoints(cell.field).contains(word.box);
        }
        for (const FormCaption &caption : kCaptions)
            if (caption.text.toString().split(QLatin1Char(' ')).contains(word.text))
                inside = inside || pdfBoxOfMm(onPage(caption.cell)).contains(word.box);
        EXPECT_TRUE(!ofAValue || inside) << describe(word).toStdString();
    }
}

TEST(OrderFormFill, WritesTheNumberAsTheVariantAsks)
{
    // Format 2 keeps the last three digits padded with zeros, 1 prints the number as is, 0 pads to
    // four digits, and 3 gives 12345 whole. A zero number prints nothing.
    const struct {
        int number;
        int format;
        QString printed;
    } cases[] = {
        {1234, 2, QStringLiteral("234")}, {7, 2, QStringLiteral("007")},    {1000, 2, QStringLiteral("000")},
        {1234, 1, QStringLiteral("1234")}, {7, 1, QStringLiteral("7")},      {7, 0, QStringLiteral("0007")},
        {12345, 3, QStringLiteral("12345")}, {0, 2, QString()},
    };
    for (const auto &each : cases)
        EXPECT_EQ(printedOrderNumber(each.number, each.format), each.printed) << each.number << " / " << each.format;
}

TEST(OrderFormFill, WritesDatesAsTheVariantAsks)
{
    const DayNumber day = dayNumberFromDate(QDate(2024, 10, 7));
    // Formats 3 to 8 spell out or label the order date, while the due date stays plain. The due
    // date gets a leading zero only where the order date is written plain with one, as in formats
    // 0, 2, 5 and 9.
    const struct {
        int format;
        QString date;
        QString dueDate;
    } cases[] = {
        {1, QStringLiteral("7.10.2024"), QStringLiteral("7.10.2024")},
        {3, QStringLiteral("7 октября 2024 г."), QStringLiteral("7.10.2024")},
        {4, QStringLiteral("7.10.2024 года"), QStringLiteral("7.10.2024")},
        {5, QStringLiteral("07.10.2024 года"), QStringLiteral("07.10.2024")},
        {6, QStringLiteral("7 октября 2024 года"), QStringLiteral("7.10.2024")},
        {7, QStringLiteral("07 октября 2024 г."), QStringLiteral("7.10.2024")},
        {8, QStringLiteral("07 октября 2024"), QStringLiteral("7.10.2024")},
        {0, QStringLiteral("07.10.2024"), QStringLiteral("07.10.2024")},
        {2, QStringLiteral("07.10.2024"), QStringLiteral("07.10.2024")},
        {9, QStringLiteral("07.10.2024"), QStringLiteral("07.10.2024")},
    };
    for (const auto &each : cases) {
        EXPECT_EQ(printedOrderDate(day, each.format), each.date) << each.format;
        EXPECT_EQ(printedDueDate(day, each.format), each.dueDate) << each.format;
    }
    // A missing date prints as an empty text.
    EXPECT_EQ(printedOrderDate(kNoDate, 3), QString());
}

TEST(OrderFormFill, FillsTheFormFromTheOrder)
{
    const OrderFormValues values = fullOrder();
    // The title separates its words with two blanks and ends with the three-digit number from
    // format 2.
    EXPECT_EQ(values[Title], QStringLiteral("ПЛАТЕЖНОЕ  ПОРУЧЕНИЕ  №  015"));
    EXPECT_EQ(values[Date], QStringLiteral("07.10.2026"));
    EXPECT_EQ(values[Status], QStringLiteral("01"));
    EXPECT_EQ(values[Amount], QStringLiteral("247749-82"));
    EXPECT_EQ(values[AmountInWords], QStringLiteral("Двести сорок семь тысяч семьсот сорок девять рублей 82 копейки."));
    EXPECT_EQ(values[OperationKind], QStringLiteral("01"));
    EXPECT_EQ(values[DueDate], QStringLiteral("10.10.2026"));
    EXPECT_EQ(values[Priority], QStringLiteral("5"));
    EXPECT_EQ(values[BudgetCode], QStringLiteral("18210301000011000110"));
    EXPECT_EQ(values[PaymentType], QStringLiteral("НС"));
    EXPECT_EQ(values[Stamp], QStringLiteral("М.П."));
    EXPECT_EQ(values[SecondSignature], QStringLiteral("Без второй подписи"));

    // Hiding the number, date and kind, a zero status and no indicators empty those cells, while
    // the title keeps its words. noStamp swaps the stamp mark for a longer note.
    OrderPrintData hidden = budgetOrder();
    hidden.hideNumber = true;
    hidden.hideDate = true;
    hidden.hideKind = true;
    hidden.status = 0;
    hidden.payer.noStamp = true;
    hidden.remark.indicators = {};
    OrderPrintSettings settings = threeDigitSettings();
    settings.signatureFlags = QStringLiteral("000000001");
    const OrderFormValues shown = fillOrderForm(hidden, settings);
    EXPECT_EQ(shown[Title], QStringLiteral("ПЛАТЕЖНОЕ  ПОРУЧЕНИЕ  №  "));
    EXPECT_EQ(shown[Date], QString());
    EXPECT_EQ(shown[Kind], QString());
    EXPECT_EQ(shown[Status], QString());
    EXPECT_EQ(shown[BudgetCode], QString());
    EXPECT_EQ(shown[Stamp], QStringLiteral("Без печати"));
    EXPECT_EQ(shown[SecondSignature], QStringLiteral("С правом одной подписи"));
    std::vector<OrderFormField> leftOut;
    orderReport(shown, &leftOut);
    EXPECT_TRUE(leftOut.empty()) << "the longer stamp and note fit their places";

    hidden.payer.noSecondSignature = false;
    EXPECT_EQ(fillOrderForm(hidden, settings)[SecondSignature], QString());
    hidden.payer.noSecondSignature = true;
    settings.signatureFlags = QStringLiteral("0000000070");
    EXPECT_EQ(fillOrderForm(hidden, settings)[SecondSignature], QStringLiteral("Вторая подпись не предусмотрена"));
}

TEST(OrderForm, TheBlankCarriesItsCaptionsInTheirCellsAndItsLines)
{
    Report report{QStringLiteral("Бланк"), PageOrientation::Portrait, {}};
    drawBlankOrderForm(report.newPage(), kFontFamily);
    test::TempFolder folder;
    const auto words = printedWords(report, folder.file(QStringLiteral("blank.pdf")));

    // The form code in its frame is printed on the blank but is not one of kCaptions, so it is
    // added to the list being checked.
    auto captions = std::vector<FormCaption>(kCaptions.begin(), kCaptions.end());
    captions.push_back(FormCaption{kCodeFrame, kFormCode, kCentre});
    for (const FormCaption &caption : captions) {
        const QRectF box = pdfBoxOfMm(onPage(caption.cell));
        for (const QString &expected : caption.text.toString().split(QRegularExpression(QStringLiteral("\\s+")))) {
            EXPECT_TRUE(printedInside(words, expected, box)) << "caption word «" << expected.toStdString() << "» is not inside its cell";
        }
    }

    // Each line is drawn where the form has it: dark in its middle on the printed picture.
    const QImage picture = pageImage(report.pages.front(), kPageImageDpi);
    // Converts millimetres of the form to pixels of the picture, using the picture's dots per
    // inch.
    const double pixelsPerMm = kPageImageDpi / kMillimetresPerInch;
    for (const FormLine &line : kLines) {
        const QPointF middle = (onPage(line.x1, line.y1) + onPage(line.x2, line.y2)) / 2.0 * pixelsPerMm;
        bool dark = false;
        // A 3 by 3 pixel window around the midpoint, with lightness under 160 counting as dark,
        // lets a thin line fall one pixel off the rounded point and still be found.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                dark = dark || picture.pixelColor(qRound(middle.x()) + dx, qRound(middle.y()) + dy).lightness() < 160;
        EXPECT_TRUE(dark) << "no line at " << line.x1 << ", " << line.y1 << " – " << line.x2 << ", " << line.y2;
    }
}

// A UIN of 25 digits does not fit the narrow cell of field 22 on one line: it is printed whole on two.
TEST(OrderForm, AUinOfTwentyFiveDigitsIsPrintedWholeInItsCell)
{
    const QString uin = QStringLiteral("0865690702931375858471951");
    OrderFormValues values = fullOrder();
    values[PaymentCode] = uin;
    std::vector<OrderFormField> leftOut;
    const Report report = orderReport(values, &leftOut);
    EXPECT_TRUE(leftOut.empty());
    test::TempFolder folder;
    QString printed;
    // The words inside the cell, joined in printed order, must rebuild the 25 digits with nothing
    // lost or added at the break.
    for (const PdfWord &word : printedWords(report, folder.file(QStringLiteral("order.pdf")))) {
        if (cellInPoints(PaymentCode).contains(word.box))
            printed += word.text;
    }
    EXPECT_EQ(printed, uin);
}

TEST(OrderForm, AValueThatCannotFitIsReportedAndNotPrinted)
{
    const struct {
        OrderFormField field;
        QString text;
    } cases[] = {
        {Payee, QString(QStringLiteral("Государственное унитарное предприятие Заполярья ")).repeated(12)},
        // Line breaks the user typed are kept, so that many short lines can outgrow the box.
        {Purpose, QString(QStringLiteral("Перечисление по договору займа\r\n")).repeated(12)},
        {PaymentCode, QString(60, QLatin1Char('7'))}, // far beyond the 25 digits of a UIN
        {Title, QStringLiteral("ПЛАТЕЖНОЕ  ПОРУЧЕНИЕ  №  ") + QString(40, QLatin1Char('9'))},
    };
    for (const auto &each : cases) {
        OrderFormValues values = fullOrder();
        values[each.field] = each.text;
        std::vector<OrderFormField> leftOut;
        const Report report = orderReport(values, &leftOut);
        // Only the overflowing field is reported.
        EXPECT_EQ(leftOut, std::vector<OrderFormField>{each.field}) << int(each.field);

        const QString printed = report.pages.front().textLines().join(QLatin1Char('\n'));
        // The word looked for is the value's last one, or its first when the text ends in a blank
        // and the split leaves an empty last piece, as with the repeated payee.
        const QString word = each.text.split(QLatin1Char(' ')).last().isEmpty()
                                 ? each.text.split(QLatin1Char(' ')).first()
                                 : each.text.split(QLatin1Char(' ')).last();
        EXPECT_FALSE(printed.contains(word)) << word.toStdString() << " printed for field " << int(each.field);
        // The other values are printed as ever.
        EXPECT_TRUE(printed.contains(QStringLiteral("40702810900000000001")));
    }
}

} // namespace
} // namespace kovrida
