// The form of a payment order without its window: what may be edited, the captions, the VAT line,
// templates, the black list and what saving writes (or leaves) in the file.
#include "payments/PaymentOrderEditor.h"

#include "payments/PaymentOrder.h"
#include "payments/PurposeTemplate.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Record.h"
#include "tests/payments/Amount.h"
#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::amount;

DayNumber day(int year, int month, int dayOfMonth)
{
    return dayNumberFromDate(QDate(year, month, dayOfMonth));
}

// 05.03.2024. storeOrder dates its orders 01.03.2024 and some tests mark them 04.03.2024, before
// this day.
const DayNumber kWorkingDay = day(2024, 3, 5);

class PaymentOrderEditorTest : public ::testing::Test {
protected:
    // Payer 1 is what saving a new order and useDefaultPayer put in PAY. The 20 % rate drives the
    // VAT line. dayOffset 3 moves a new order's date three days past the working day given, so
    // 30.12.2024 becomes 02.01.2025.
    PaymentOrderEditorTest()
    {
        mDefaults.payer = 1;
        mDefaults.vatRate = *Decimal::parse("20", 2);
        mDefaults.amountFormat = 14;
        mDefaults.dayOffset = 3;
    }

    // An order in the file, read back into the table's buffer as the list hands it to the form.
    void storeOrder(std::int64_t kopecks, DayNumber bankDate = kNoDate)
    {
        // readBack looks up NUMBER 1, so it relies on this being the first order in the file; each
        // test calls storeOrder at most once.
        mNumber = test::addOrder(*mPlat, day(2024, 3, 1), kopecks, 2024);
        mPlat->record().setInteger(PLA::D_BANK, bankDate);
        // The tests expect this purpose unchanged after a failed save. Templates, the VAT line and
        // the date are appended to it.
        PaymentOrder(mPlat->record()).setPurpose(u"Оплата по счету"_s);
        ASSERT_TRUE(mPlat->put());
        readBack(*mPlat);
    }

    void readBack(Table &table)
    {
        table.clear();
        table.record().setInteger(PLA::NUMBER, 1);
        ASSERT_TRUE(table.get(table.key("KEY_1")));
    }

    // The order as another workstation reads it from the file.
    Record stored()
    {
        // A second session's buffer shows what saving put in the file, not what the form holds.
        auto other = mStore.newSession();
        auto plat = test::openTable(*other, "Plat");
        readBack(*plat);
        return plat->record();
    }

    test::StoreFixture mStore;
    std::unique_ptr<Table> mPlat = test::openTable(*mStore.session, "Plat");
    PaymentOrderDefaults mDefaults;
    std::int64_t mNumber = 0;
};

TEST_F(PaymentOrderEditorTest, CaptionsFollowTheRequest)
{
    storeOrder(100);
    const struct {
        FormRequest request;
        QString caption;
        bool readOnly;
    } cases[] = {
        {FormRequest::Change, u"Изменить платежку ?"_s, false},
        {FormRequest::View, u"Просмотр платежки"_s, true},
        {FormRequest::Delete, u"Платежный документ"_s, false},
    };
    for (const auto &c : cases) {
        // None of the three requests raises an opening message for an order without a bank mark.
        const PaymentOrderEditor editor(*mPlat, c.request, mDefaults, kWorkingDay);
        EXPECT_EQ(editor.caption(), c.caption);
        EXPECT_EQ(editor.readOnly(), c.readOnly);
        EXPECT_EQ(editor.openingMessage(), std::nullopt);
    }
    // true gives the crossed-out printer, false the plain one.
    EXPECT_EQ(PaymentOrderEditor::printerIcon(true), PaymentOrderEditor::PrinterIcon::CrossedPrinter);
    EXPECT_EQ(PaymentOrderEditor::printerIcon(false), PaymentOrderEditor::PrinterIcon::Printer);
}

TEST_F(PaymentOrderEditorTest, AnOrderPassedThroughTheBankIsOnlyViewedAndNeverDeleted)
{
    // The bank date turns Change into View. Delete opens read-only with a warning, and saving then
    // only closes the form, leaving the record in place.
    storeOrder(100, day(2024, 3, 4));
    PaymentOrderEditor change(*mPlat, FormRequest::Change, mDefaults, kWorkingDay);
    EXPECT_EQ(change.request(), FormRequest::View);
    EXPECT_EQ(change.caption(), u"Просмотр платежки"_s);
    EXPECT_EQ(change.openingMessage(), std::nullopt);

    PaymentOrderEditor erase(*mPlat, FormRequest::Delete, mDefaults, kWorkingDay);
    EXPECT_TRUE(erase.readOnly());
    const auto message = erase.openingMessage();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->title, u"Сообщение"_s);
    EXPECT_EQ(message->text, u" Нельзя удалять документ с проводкой по банку !"_s);
    EXPECT_EQ(message->icon, MessageIcon::Warning);
    EXPECT_EQ(message->buttons, QStringList {u"&1. Закрыть"_s});
    EXPECT_TRUE(erase.save()); // "Да" only closes
    EXPECT_EQ(mPlat->records(), 1);
}

TEST_F(PaymentOrderEditorTest, InsertPrimesTheNumberedOrderAndSavingWritesYearAndRemark)
{
    // prime and addNumbered with year 2024 write order number 1 to the file. The buffer's year is
    // then zeroed, so the saved 2024 must come from the order's date.
    mPlat->prime();
    mPlat->record().setInteger(PLA::YEAR, 2024);
    ASSERT_TRUE(mPlat->addNumbered());
    mPlat->record().setInteger(PLA::YEAR, 0); // a fresh order, as the list leaves it

    PaymentOrderEditor editor(*mPlat, FormRequest::Insert, mDefaults, day(2024, 12, 30));
    EXPECT_EQ(editor.caption(), u"Добавить платежку ?"_s);
    // 30.12.2024 + 3 days = 02.01.2025. Moving the date back to 31.12.2024 is what makes the saved
    // year 2024, not 2025.
    EXPECT_EQ(editor.record().integer(PLA::DATEX), day(2025, 1, 2));
    editor.setPurpose(u"Оплата аренды"_s);
    editor.setIndicator(BudgetIndicator::BudgetCode, u"18210102010011000110"_s);
    editor.setIndicator(BudgetIndicator::TaxPeriod, u"МС.12.2024"_s);
    editor.record().setInteger(PLA::DATEX, day(2024, 12, 31)); // the user moves the date back
    ASSERT_TRUE(editor.save());

    const Record order = stored();
    EXPECT_EQ(order.integer(PLA::YEAR), 2024);
    EXPECT_EQ(order.integer(PLA::NOMER), 1);
    // PAY was filled from mDefaults.payer when the new order was saved.
    EXPECT_EQ(order.integer(PLA::PAY), 1);
    const PaymentOrderRemark remark = PaymentOrderRemark::split(order.text(PLA::REMARK_1));
    EXPECT_EQ(remark.purpose, u"Оплата аренды"_s);
    EXPECT_EQ(remark.indicator(BudgetIndicator::BudgetCode), u"18210102010011000110"_s);
    EXPECT_EQ(remark.indicator(BudgetIndicator::TaxPeriod), u"МС.12.2024"_s);
    // Inside REMARK_1 the tax period occupies the ten characters from offset 890.
    EXPECT_EQ(order.text(PLA::REMARK_1).mid(890, 10), u"МС.12.2024"_s);
}

TEST_F(PaymentOrderEditorTest, AFailedSaveSaysWhyAndLeavesTheFileAndTheFormsValues)
{
    storeOrder(100);
    PaymentOrderEditor editor(*mPlat, FormRequest::Change, mDefaults, kWorkingDay);
    editor.setPurpose(u"Оплата 中"_s); // a character Windows-1251 cannot write
    // The save reports BadValue on Update without a message box. The form keeps the typed text,
    // and the file keeps Оплата по счету.
    EXPECT_FALSE(editor.save());
    EXPECT_EQ(editor.error().code, ErrorCode::BadValue);
    EXPECT_EQ(editor.error().operation, StoreOperation::Update);
    EXPECT_TRUE(mStore.box.shown().empty()); // the form shows it
    EXPECT_EQ(editor.purpose(), u"Оплата 中"_s);
    EXPECT_EQ(PaymentOrderRemark::split(stored().text(PLA::REMARK_1)).purpose, u"Оплата по счету"_s);
}

TEST_F(PaymentOrderEditorTest, DeleteRemovesTheOrder)
{
    storeOrder(100);
    PaymentOrderEditor editor(*mPlat, FormRequest::Delete, mDefaults, kWorkingDay);
    ASSERT_TRUE(editor.save());
    EXPECT_EQ(mPlat->records(), 0);
}

TEST_F(PaymentOrderEditorTest, VatLineNeedsAnAmountAndIsAddedOnYes)
{
    // With an amount of 0 nothing is offered; only a warning is shown.
    storeOrder(0);
    PaymentOrderEditor editor(*mPlat, FormRequest::Change, mDefaults, kWorkingDay);
    auto step = editor.vatLineStep();
    EXPECT_FALSE(step.asksToAdd);
    EXPECT_EQ(step.message.text, u" Для расчета НДС необходимо указать сумму документа !"_s);
    EXPECT_EQ(step.message.icon, MessageIcon::Warning);

    // 120.00 at 20 % contains 120 × 20 / 120 = 20.00 of VAT, written as 20-00. The purpose's
    // trailing CRLF is not doubled when the line is added.
    editor.record().setDecimal(PLA::S1, amount("120.00"));
    editor.setPurpose(u"Оплата по счету\r\n"_s);
    step = editor.vatLineStep();
    ASSERT_TRUE(step.asksToAdd);
    EXPECT_EQ(step.message.title, u"Вопрос"_s);
    EXPECT_EQ(step.message.text, u" Добавить в назначение платежа строку:|В том числе НДС: 20 % на сумму 20-00 руб."_s);
    EXPECT_EQ(step.message.buttons, (QStringList {u"&1. Да"_s, u"&2. Нет"_s}));
    editor.addVatLine();
    EXPECT_EQ(editor.purpose(), u"Оплата по счету\r\nВ том числе НДС: 20 % на сумму 20-00 руб."_s);

    // At a rate of 0, adding the line appends Без НДС on a line of its own.
    editor.setVatRate(Decimal(0, 2));
    editor.addVatLine();
    EXPECT_TRUE(editor.purpose().endsWith(u"руб.\r\nБез НДС"_s));

    // A negative rate makes vatLineStep refuse, with a warning about the rate.
    editor.setVatRate(*Decimal::parse("-100", 2));
    step = editor.vatLineStep();
    EXPECT_FALSE(step.asksToAdd);
    EXPECT_EQ(step.message.text, u" Для расчета НДС указана неверная ставка налога !"_s);
}

TEST_F(PaymentOrderEditorTest, AVatRateNoLongerInForceIsPointedOutBeforeTheLineIsAdded)
{
    // An order of 120.00 moved to 10.02.2026: the test expects the 20 % rate to be reported as out
    // of force there, with 22 % as the general rate, yet the line is still offered. At 22 % the
    // VAT is 120 × 22 / 122 ≈ 21.64.
    storeOrder(12000);
    PaymentOrderEditor editor(*mPlat, FormRequest::Change, mDefaults, kWorkingDay);
    editor.record().setInteger(PLA::DATEX, day(2026, 2, 10));
    auto step = editor.vatLineStep();
    ASSERT_TRUE(step.asksToAdd);
    EXPECT_EQ(step.message.text, u" Ставка НДС 20.00 % не действует на дату документа (общая ставка - 22.00 %).||"
                                 u" Все равно добавить в назначение платежа строку:|В том числе НДС: 20 % на сумму 20-00 руб."_s);
    editor.setVatRate(*Decimal::parse("22", 2));
    step = editor.vatLineStep();
    EXPECT_EQ(step.message.text, u" Добавить в назначение платежа строку:|В том числе НДС: 22 % на сумму 21-64 руб."_s);
}

TEST_F(PaymentOrderEditorTest, TemplateIsExpandedForTheOrdersAmount)
{
    // 1180.00 with an 18 % tax: $Проц_1$ gives 18.00 % and $Сумма_1_12345$ gives 1180 × 18 / 118 =
    // 180,00. The line follows the existing purpose after a CRLF.
    storeOrder(118000);
    PaymentOrderEditor editor(*mPlat, FormRequest::Change, mDefaults, kWorkingDay);
    const PurposeTaxes taxes {{{u"НДС"_s, *Decimal::parse("18", 2), true}, {}, {}}};
    editor.insertTemplate({u"В том числе НДС $Проц_1$ $Сумма_1_12345$= руб."_s, false, true}, taxes);
    EXPECT_EQ(editor.purpose(), u"Оплата по счету\r\nВ том числе НДС 18.00 % 180,00= руб."_s);
    // 53 = 15 for the old purpose + 2 for CRLF + 36 for the new line, so the CRLF counts as two
    // characters.
    EXPECT_EQ(editor.purposeLength(), 53);

    EXPECT_EQ(PaymentOrderEditor::clearPurposeQuestion().text, u" Удалить назначение платежа ?"_s);
    editor.clearPurpose();
    EXPECT_EQ(editor.purpose(), QString());
}

TEST_F(PaymentOrderEditorTest, BlackListedPayeeIsTakenOffTheOrder)
{
    storeOrder(100);
    // POTREB 12 is put in the buffer before the form opens. A clean card leaves it, and a
    // black-listed card clears it to 0.
    mPlat->record().setInteger(PLA::POTREB, 12);
    PaymentOrderEditor editor(*mPlat, FormRequest::Change, mDefaults, kWorkingDay);
    Record payee(tableDef("Clients"));
    payee.setInteger(CLI::NOMER, 12);
    EXPECT_EQ(editor.checkPayee(payee), std::nullopt);
    EXPECT_EQ(editor.record().integer(PLA::POTREB), 12);

    payee.setInteger(CLI::BLACKLIS, 1);
    const auto notice = editor.checkPayee(payee);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text, u" Операции по клиенту запрещены - он в черном списке !"_s);
    EXPECT_EQ(notice->icon, MessageIcon::Information);
    EXPECT_EQ(editor.record().integer(PLA::POTREB), 0);

    editor.record().setInteger(PLA::PAY, 9);
    EXPECT_EQ(PaymentOrderEditor::defaultPayerQuestion().text, u" Установить предприятие по умолчанию из настройки программы ?"_s);
    // useDefaultPayer replaces PAY 9 with mDefaults.payer, 1.
    editor.useDefaultPayer();
    EXPECT_EQ(editor.record().integer(PLA::PAY), 1);
}

TEST_F(PaymentOrderEditorTest, ReminderOfACounterparty)
{
    Record client(tableDef("Clients"));
    // An empty MESSAGEX gives no reminder; a filled one is shown after a leading space.
    EXPECT_EQ(counterpartyReminder(client), std::nullopt);
    client.setText(CLI::MESSAGEX, u"Счет только в рублях"_s);
    const auto reminder = counterpartyReminder(client);
    ASSERT_TRUE(reminder);
    EXPECT_EQ(reminder->title, u"Сообщение"_s);
    EXPECT_EQ(reminder->text, u" Счет только в рублях"_s);
}

TEST_F(PaymentOrderEditorTest, MarksAndDatesOfTheForm)
{
    storeOrder(100, day(2024, 3, 4));
    // The buffer's COLOR 25 reads as 0 in the form, and the test expects the payment kind hidden
    // with ERASE_3 set.
    mPlat->record().setInteger(PLA::COLOR, 25);
    mPlat->record().setInteger(PLA::ERASE_3, 1);
    PaymentOrderEditor editor(*mPlat, FormRequest::View, mDefaults, kWorkingDay);
    EXPECT_EQ(editor.record().integer(PLA::COLOR), 0);
    EXPECT_FALSE(editor.paymentKindShown());
    EXPECT_EQ(editor.bankPassageText(), u"Выписка от 04.03.2024 г."_s);

    // The due date comes out as 04.03.2024, the bank mark's day, not the order's 01.03.2024.
    // dropDateOnPurpose then appends the order's date with " г.".
    editor.dueDateFromDate();
    EXPECT_EQ(editor.record().integer(PLA::SR1), day(2024, 3, 4));
    editor.dropDateOnPurpose();
    EXPECT_EQ(editor.purpose(), u"Оплата по счету 01.03.2024 г."_s);
}

} // namespace
} // namespace kovrida
