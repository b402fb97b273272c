// The form of a payment order through its widgets: what the user types and sees, and what the file
// holds afterwards.
#include "payments/ui/PlatForm.h"

#include "store/Fields.h"

#include "app/ProgramLookups.h"
#include "framework/ui/FormWindow.h"
#include "framework/ui/ListWindow.h"
#include "output/ui/DateField.h"
#include "payments/PaymentOrder.h"
#include "payments/ui/CounterpartyBox.h"
#include "payments/ui/NewOrder.h"
#include "payments/ui/OrderDateDrag.h"
#include "store/Table.h"
#include "tests/payments/Amount.h"
#include "tests/payments/Typing.h"
#include "tests/support/Children.h"
#include "tests/support/Keyboard.h"
#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::amount;
using test::child;
using test::type;

DayNumber day(int year, int month, int dayOfMonth)
{
    return dayNumberFromDate(QDate(year, month, dayOfMonth));
}

// The name the form's counterparty box ("payee" or "payer") shows.
QString shownName(const PlatForm &form, const QString &box)
{
    return child<QLineEdit>(*child<CounterpartyBox>(form, box), u"name"_s)->text();
}

PaymentOrderRemark remarkOf(Record order)
{
    return PaymentOrder(order).remark();
}

// Replaces what a line edit holds, as the user selects it all and types.
void retype(QLineEdit *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    type(field, text);
}

class PlatFormTest : public ::testing::Test {
protected:
    PlatFormTest()
    {
        settings.dates.today = kWorkingDay;
        settings.defaults.payer = 1;
        settings.defaults.dayOffset = 2;
        settings.defaults.priority = 5;
        settings.defaults.vatRate = amount("20.00");
        addClient(u"ООО Наше предприятие"_s, false);
        addClient(u"ООО Черный список"_s, true);
        addClient(u"ООО Получатель"_s, false);
    }

    void addClient(const QString &name, bool blackListed)
    {
        clients->prime();
        clients->record().setText(CLI::PAY_1, name);
        clients->record().setText(CLI::INN, u"7707083893"_s);
        clients->record().setInteger(CLI::BLACKLIS, blackListed ? 1 : 0);
        ASSERT_TRUE(clients->addNumbered());
    }

    // An order of 10.03.2024 due 15.03.2024 to payee 3, read back as the list hands it to the form.
    void storeOrder(DayNumber bankDate = kNoDate)
    {
        test::addOrder(*plat, day(2024, 3, 10), 100000, 2024);
        Record &order = plat->record();
        order.setInteger(PLA::SR1, day(2024, 3, 15));
        order.setInteger(PLA::POTREB, 3);
        order.setInteger(PLA::PAY, 1);
        order.setInteger(PLA::D_BANK, bankDate);
        PaymentOrder(order).setPurpose(u"Оплата по счету 5"_s);
        ASSERT_TRUE(plat->put());
        readOrder(*plat, 1);
    }

    static void readOrder(Table &table, std::int64_t number)
    {
        table.clear();
        table.record().setInteger(PLA::NUMBER, number);
        ASSERT_TRUE(table.get(table.key("KEY_1")));
    }

    // The order as another workstation reads it from the file; nullopt when it is not there.
    std::optional<Record> stored(std::int64_t number)
    {
        auto other = store.newSession();
        auto table = test::openTable(*other, "Plat");
        table->clear();
        table->record().setInteger(PLA::NUMBER, number);
        if (!table->get(table->key("KEY_1")))
            return std::nullopt;
        return table->record();
    }

    std::unique_ptr<PlatForm> open(FormRequest request)
    {
        auto form = std::make_unique<PlatForm>(context, *plat, request, settings, lookups);
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return form;
    }

    // Waits for the message the form shows once it has opened.
    bool waitForMessage(std::size_t count = 1)
    {
        return QTest::qWaitFor([this, count] { return store.box.shown().size() >= count; });
    }

    static constexpr DayNumber kWorkingDay = 81542; // 30.03.2024

    test::StoreFixture store;
    WindowContext context{*store.session, store.messages, store.box};
    std::unique_ptr<Table> plat = test::openTable(*store.session, "Plat");
    std::unique_ptr<Table> clients = test::openTable(*store.session, "Clients");
    OrderSettings settings;
    PlatLookups lookups;
};

TEST_F(PlatFormTest, InsertedOrderIsPrimedFromTheSettingsAndSavedAsTyped)
{
    ASSERT_EQ(formatDate(kWorkingDay), u"30.03.2024"_s);
    ASSERT_TRUE(numberNewOrder(*plat, kWorkingDay));
    auto form = open(FormRequest::Insert);

    EXPECT_EQ(form->windowTitle(), u"Добавить платежку ?"_s);
    EXPECT_EQ(child<DateField>(*form, u"date"_s)->editor()->text(), u"01.04.2024"_s);
    EXPECT_EQ(child<QLineEdit>(*form, u"number"_s)->text(), u"1"_s);
    EXPECT_EQ(shownName(*form, u"payer"_s), u"ООО Наше предприятие"_s);
    EXPECT_EQ(child<QLabel>(*form, u"bankPassage"_s)->text(), u"Нет выписки из банка"_s);

    retype(child<QLineEdit>(*form, u"amount"_s), u"1500"_s);
    QTest::keyClick(child<QLineEdit>(*form, u"amount"_s), Qt::Key_Comma, Qt::KeypadModifier); // the keypad's decimal key
    type(child<QLineEdit>(*form, u"amount"_s), u"50"_s);
    EXPECT_EQ(child<QLineEdit>(*form, u"amount"_s)->text(), u"1500.50"_s);
    test::ModalScript calculated([](QDialog &) {
        test::typeText(u"*2"_s);
        test::type(Qt::Key_Return);
    });
    child<QToolButton>(*form, u"calculator"_s)->click(); // the calculator starts from the amount typed
    EXPECT_TRUE(calculated.played());
    EXPECT_EQ(child<QLineEdit>(*form, u"amount"_s)->text(), u"3,001.00"_s);
    test::showActive(*form);
    retype(child<QLineEdit>(*form, u"payeeNumber"_s), u"3"_s);
    QTest::keyClick(child<QLineEdit>(*form, u"payeeNumber"_s), Qt::Key_Tab);
    EXPECT_EQ(shownName(*form, u"payee"_s), u"ООО Получатель"_s);
    type(child<QPlainTextEdit>(*form, u"purpose"_s), u"За товар"_s);
    EXPECT_EQ(child<QLabel>(*form, u"purposeCount"_s)->text(), u"8"_s);
    retype(child<QLineEdit>(*form, u"oktmo"_s), u"45000000"_s);
    QTest::keyClick(child<QPlainTextEdit>(*form, u"purpose"_s), Qt::Key_Return, Qt::ControlModifier); // Ctrl+Enter saves

    EXPECT_TRUE(form->completed());
    const auto order = stored(1);
    ASSERT_TRUE(order);
    EXPECT_EQ(order->decimal(PLA::S1), amount("3001.00"));
    EXPECT_EQ(order->integer(PLA::POTREB), 3);
    EXPECT_EQ(order->integer(PLA::PAY), 1);
    EXPECT_EQ(order->integer(PLA::QU1), 5);
    EXPECT_EQ(order->integer(PLA::YEAR), 2024);
    EXPECT_EQ(order->integer(PLA::DATEX), day(2024, 4, 1));
    EXPECT_EQ(remarkOf(*order).purpose, u"За товар"_s);
    EXPECT_EQ(remarkOf(*order).indicator(BudgetIndicator::Oktmo), u"45000000"_s);
}

TEST_F(PlatFormTest, APurposeTheFileCannotKeepIsToldByItsNameAndNothingIsSaved)
{
    ASSERT_TRUE(numberNewOrder(*plat, kWorkingDay));
    auto form = open(FormRequest::Insert);
    retype(child<QLineEdit>(*form, u"amount"_s), u"100"_s);
    type(child<QPlainTextEdit>(*form, u"purpose"_s), u"За товар 中"_s);
    QTest::keyClick(child<QPlainTextEdit>(*form, u"purpose"_s), Qt::Key_Return, Qt::ControlModifier);

    EXPECT_FALSE(form->completed());
    ASSERT_EQ(store.box.shown().size(), 1u) << store.shownMessages().join(u'\n').toStdString();
    EXPECT_TRUE(store.wasShown(u"«Назначение платежа»"_s)) << store.shownMessages().join(u'\n').toStdString();
    EXPECT_FALSE(store.wasShown(u"REMARK_1"_s));
    EXPECT_TRUE(child<QPlainTextEdit>(*form, u"purpose"_s)->hasFocus());
    const auto order = stored(1); // the number is held for the form while it is open
    EXPECT_TRUE(!order || remarkOf(*order).purpose.isEmpty());
}

TEST_F(PlatFormTest, CancelledInsertLeavesNoOrderBehind)
{
    ASSERT_TRUE(numberNewOrder(*plat, kWorkingDay));
    {
        auto form = open(FormRequest::Insert);
        QTest::keyClick(child<QLineEdit>(*form, u"amount"_s), Qt::Key_Escape);
        EXPECT_FALSE(form->isVisible());
        EXPECT_FALSE(form->completed());
    }
    EXPECT_FALSE(stored(1));
}

TEST_F(PlatFormTest, CopyMovesToTheWorkingDateKeepingTheDueDateDistance)
{
    settings.defaults.dayOffset = 0;
    settings.dates.today = day(2024, 4, 1);
    storeOrder();
    const Record original = plat->record();
    ASSERT_TRUE(numberNewOrder(*plat, settings.dates.today, &original));
    auto form = open(FormRequest::Insert);

    EXPECT_EQ(child<DateField>(*form, u"date"_s)->editor()->text(), u"01.04.2024"_s);
    EXPECT_EQ(child<DateField>(*form, u"dueDate"_s)->editor()->text(), u"06.04.2024"_s);
    EXPECT_EQ(child<QPlainTextEdit>(*form, u"purpose"_s)->toPlainText(), u"Оплата по счету 5"_s);
    QTest::mouseClick(child<QPushButton>(*form, u"ok"_s), Qt::LeftButton);

    const auto copy = stored(2);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->integer(PLA::NOMER), 2);
    EXPECT_EQ(copy->decimal(PLA::S1), amount("1000.00"));
    EXPECT_EQ(copy->integer(PLA::SR1), day(2024, 4, 6));
    EXPECT_EQ(stored(1)->integer(PLA::DATEX), day(2024, 3, 10));
}

TEST_F(PlatFormTest, PostedOrderOpensReadOnlyForChange)
{
    storeOrder(day(2024, 3, 12));
    auto form = open(FormRequest::Change);

    EXPECT_EQ(form->windowTitle(), u"Просмотр платежки"_s);
    EXPECT_FALSE(child<QPushButton>(*form, u"ok"_s)->isVisible());
    EXPECT_EQ(child<QPushButton>(*form, u"cancel"_s)->text(), u"Закрыть"_s);
    EXPECT_EQ(child<QLabel>(*form, u"bankPassage"_s)->text(), u"Выписка от 12.03.2024 г."_s);
    EXPECT_TRUE(child<QLineEdit>(*form, u"amount"_s)->isReadOnly());
    EXPECT_TRUE(child<QPlainTextEdit>(*form, u"purpose"_s)->isReadOnly());
    EXPECT_FALSE(child<QPushButton>(*form, u"templateButton"_s)->isEnabled());
    EXPECT_EQ(child<QToolButton>(*form, u"payeeButton"_s)->toolTip(), u"Просмотр карточки контрагента"_s);

    type(child<QLineEdit>(*form, u"amount"_s), u"9"_s);
    QTest::keyClick(child<QLineEdit>(*form, u"amount"_s), Qt::Key_Return);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(stored(1)->decimal(PLA::S1), amount("1000.00"));
    EXPECT_TRUE(store.box.shown().empty());
}

TEST_F(PlatFormTest, PostedOrderIsNotDeleted)
{
    storeOrder(day(2024, 3, 12));
    auto form = open(FormRequest::Delete);

    ASSERT_TRUE(waitForMessage());
    EXPECT_EQ(store.box.shown().front().text, u" Нельзя удалять документ с проводкой по банку !"_s);
    EXPECT_EQ(store.box.shown().front().title, u"Сообщение"_s);
    EXPECT_EQ(form->windowTitle(), u"Просмотр платежки"_s);
    QTest::mouseClick(child<QPushButton>(*form, u"cancel"_s), Qt::LeftButton);
    EXPECT_TRUE(stored(1));
}

TEST_F(PlatFormTest, BlackListedPayeeIsTakenOffTheOrder)
{
    storeOrder();
    lookups.choosePayee = [this](QWidget *, std::int64_t current) -> std::optional<Record> {
        EXPECT_EQ(current, 3);
        clients->clear();
        clients->record().setInteger(CLI::NOMER, 2);
        EXPECT_TRUE(clients->get(clients->key("BY_NUMBER")));
        return clients->record();
    };
    auto form = open(FormRequest::Change);
    QTest::mouseClick(child<QToolButton>(*form, u"payeeButton"_s), Qt::LeftButton);

    ASSERT_EQ(store.box.shown().size(), 1u);
    EXPECT_EQ(store.box.shown().front().text, u" Операции по клиенту запрещены - он в черном списке !"_s);
    EXPECT_EQ(child<QLineEdit>(*form, u"payeeNumber"_s)->text(), u"0"_s);
    EXPECT_EQ(shownName(*form, u"payee"_s), QString());
    QTest::mouseClick(child<QPushButton>(*form, u"ok"_s), Qt::LeftButton);
    EXPECT_EQ(stored(1)->integer(PLA::POTREB), 0);
}

TEST_F(PlatFormTest, TypedNumberOfABlackListedPayeeIsTaken)
{
    storeOrder();
    auto form = open(FormRequest::Change);
    retype(child<QLineEdit>(*form, u"payeeNumber"_s), u"2"_s);
    QTest::keyClick(child<QLineEdit>(*form, u"payeeNumber"_s), Qt::Key_Tab);

    EXPECT_EQ(shownName(*form, u"payee"_s), u"ООО Черный список"_s);
    EXPECT_TRUE(store.box.shown().empty());
}

TEST_F(PlatFormTest, DateDroppedOntoTheDueDateAndThePurpose)
{
    storeOrder();
    auto form = open(FormRequest::Change);
    const auto drop = [](QWidget *target) {
        // As a drag of the mouse delivers it: entering the target makes it the drop's target.
        std::unique_ptr<QMimeData> data(orderDateMimeData());
        QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent dropEvent(QPointF(1, 1), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropEvent);
    };
    drop(child<DateField>(*form, u"dueDate"_s)->editor());
    drop(child<QPlainTextEdit>(*form, u"purpose"_s)->viewport());

    EXPECT_EQ(child<DateField>(*form, u"dueDate"_s)->editor()->text(), u"12.03.2024"_s);
    EXPECT_EQ(child<QPlainTextEdit>(*form, u"purpose"_s)->toPlainText(), u"Оплата по счету 5 10.03.2024 г."_s);
}

TEST_F(PlatFormTest, VatLineIsAddedOnANewLineAfterTheQuestion)
{
    storeOrder();
    auto form = open(FormRequest::Change);
    retype(child<QLineEdit>(*form, u"amount"_s), u"120.00"_s);
    QTest::mouseClick(child<QPushButton>(*form, u"vatButton"_s), Qt::LeftButton);

    ASSERT_EQ(store.box.shown().size(), 1u);
    EXPECT_TRUE(store.box.shown().front().text.startsWith(u" Добавить в назначение платежа строку:|В том числе НДС: 20 % на сумму "_s));
    QTest::mouseClick(child<QPushButton>(*form, u"ok"_s), Qt::LeftButton);
    const QString purpose = remarkOf(*stored(1)).purpose;
    EXPECT_TRUE(purpose.startsWith(u"Оплата по счету 5\r\nВ том числе НДС: 20 % на сумму "_s)) << purpose.toStdString();
}

TEST_F(PlatFormTest, BasisMenuPutsItsCode)
{
    storeOrder();
    auto form = open(FormRequest::Change);
    QMenu *menu = child<QToolButton>(*form, u"basisButton"_s)->menu();
    ASSERT_NE(menu, nullptr);
    const auto actions = menu->actions();
    const auto item = std::find_if(actions.begin(), actions.end(), [](QAction *a) { return a->text().startsWith(u"ТР - "_s); });
    ASSERT_NE(item, actions.end());
    (*item)->trigger();
    EXPECT_EQ(child<QLineEdit>(*form, u"basis"_s)->text(), u"ТР"_s);
    actions.back()->trigger(); // "&Отменить"
    EXPECT_EQ(child<QLineEdit>(*form, u"basis"_s)->text(), u"ТР"_s);
}

// One press makes the order a single tax payment: the Treasury card added once and taken as the payee,
// the purpose, the status and the budget indicators filled; the amount and the payer stay.
TEST_F(PlatFormTest, SingleTaxButtonMakesTheOrderASingleTaxPaymentInOneStep)
{
    storeOrder();
    auto form = open(FormRequest::Change);
    child<DateField>(*form, u"date"_s)->setDate(day(2026, 4, 28));
    QTest::mouseClick(child<QPushButton>(*form, u"singleTaxButton"_s), Qt::LeftButton);
    EXPECT_TRUE(store.box.shown().empty()) << store.shownMessages().join(u'\n').toStdString();
    EXPECT_EQ(shownName(*form, u"payee"_s), u"Казначейство России (ФНС России)"_s);
    EXPECT_EQ(child<QLineEdit>(*form, u"budgetCode"_s)->text(), u"18201061201010000510"_s);
    EXPECT_EQ(child<QLineEdit>(*form, u"paymentType"_s)->text(), QString());
    QDir(QStringLiteral(KOVRIDA_BINARY_DIR)).mkpath(u"screenshots"_s);
    form->grab().save(QStringLiteral(KOVRIDA_BINARY_DIR "/screenshots/order-single-tax.png"));
    QTest::mouseClick(child<QPushButton>(*form, u"ok"_s), Qt::LeftButton);

    const auto order = stored(1);
    ASSERT_TRUE(order);
    EXPECT_EQ(order->integer(PLA::POTREB), 4); // the card added after the three of the test
    EXPECT_EQ(order->integer(PLA::STATUS), 1);
    EXPECT_EQ(order->integer(PLA::PAY), 1);
    EXPECT_EQ(order->decimal(PLA::S1), amount("1000.00"));
    EXPECT_EQ(order->text(PLA::ERASE_2), u"0"_s);
    const PaymentOrderRemark remark = remarkOf(*order);
    EXPECT_EQ(remark.purpose, u"Единый налоговый платеж"_s);
    for (BudgetIndicator which : {BudgetIndicator::Oktmo, BudgetIndicator::Basis, BudgetIndicator::TaxPeriod,
                                  BudgetIndicator::DocumentNumber, BudgetIndicator::DocumentDate})
        EXPECT_EQ(remark.indicator(which), u"0"_s);

    // A second single tax payment finds the card instead of adding another.
    auto again = open(FormRequest::Change);
    QTest::mouseClick(child<QPushButton>(*again, u"singleTaxButton"_s), Qt::LeftButton);
    EXPECT_EQ(child<QLineEdit>(*again, u"payeeNumber"_s)->text(), u"4"_s);
    EXPECT_EQ(clients->records(), 4);
}

// The income-type code shows only for a payee who is a person (12-digit INN or a person's account) and is
// kept with the order.
TEST_F(PlatFormTest, IncomeTypeCodeShowsForAPersonPayeeAndIsKept)
{
    clients->prime();
    clients->record().setText(CLI::PAY_1, u"Иванов Иван Иванович"_s);
    clients->record().setText(CLI::INN, u"500100732259"_s);
    ASSERT_TRUE(clients->addNumbered());
    storeOrder();
    auto form = open(FormRequest::Change);
    auto *incomeType = child<QLineEdit>(*form, u"incomeType"_s);
    EXPECT_FALSE(incomeType->isVisibleTo(form.get()));
    retype(child<QLineEdit>(*form, u"payeeNumber"_s), u"4"_s);
    QTest::keyClick(child<QLineEdit>(*form, u"payeeNumber"_s), Qt::Key_Tab);
    ASSERT_TRUE(incomeType->isVisibleTo(form.get()));
    retype(incomeType, u"1"_s);
    retype(child<QLineEdit>(*form, u"code"_s), u"0865690702931375858471951"_s);
    QTest::mouseClick(child<QPushButton>(*form, u"ok"_s), Qt::LeftButton);
    const auto order = stored(1);
    ASSERT_TRUE(order);
    EXPECT_EQ(order->text(PLA::NAZ_PL), u"1"_s);
    EXPECT_EQ(order->text(PLA::ERASE_2), u"0865690702931375858471951"_s);
}

TEST_F(PlatFormTest, SingleTaxButtonRefusesAnOrderDatedBeforeTheSingleTaxPayment)
{
    storeOrder();
    auto form = open(FormRequest::Change);
    child<DateField>(*form, u"date"_s)->setDate(day(2022, 12, 30));
    QTest::mouseClick(child<QPushButton>(*form, u"singleTaxButton"_s), Qt::LeftButton);
    EXPECT_TRUE(store.wasShown(u"единого налогового платежа еще нет"_s)) << store.shownMessages().join(u'\n').toStdString();
    EXPECT_EQ(shownName(*form, u"payee"_s), u"ООО Получатель"_s);
}

TEST_F(PlatFormTest, TemplateChosenInTheListIsAddedAndExpanded)
{
    auto remarks = test::openTable(*store.session, "Remark");
    for (const auto &[name, text] : {std::pair{u"Аренда"_s, u"Аренда, в т.ч. НДС $Сумма_1_12345$"_s},
                                     std::pair{u"Связь"_s, u"Услуги связи"_s}}) {
        remarks->prime();
        remarks->record().setText(REM::NAME, name);
        remarks->record().setText(REM::REMARK, text);
        remarks->record().setText(REM::TYPE_INS, u"Добавить"_s);
        remarks->record().setInteger(REM::CALC, 1);
        ASSERT_TRUE(remarks->addNumbered());
    }
    settings.taxes[0] = {u"НДС"_s, amount("20.00"), true};
    storeOrder();
    auto form = open(FormRequest::Change);
    retype(child<QLineEdit>(*form, u"amount"_s), u"1200.00"_s);

    // The list opens modal: the user finds the template by typing its name and presses Enter.
    QString caption;
    QTimer::singleShot(0, [&caption] {
        QWidget *list = QApplication::activeModalWidget();
        ASSERT_NE(list, nullptr);
        caption = list->windowTitle();
        auto *view = list->findChild<QTableView *>();
        view->setFocus();
        type(view, u"Ар"_s);
        QTest::keyClick(view, Qt::Key_Return);
    });
    QTest::mouseClick(child<QPushButton>(*form, u"templateButton"_s), Qt::LeftButton);

    EXPECT_EQ(caption, u"Выбор шаблона назначения платежа"_s);
    EXPECT_EQ(child<QPlainTextEdit>(*form, u"purpose"_s)->toPlainText(), u"Оплата по счету 5\nАренда, в т.ч. НДС 200,00"_s);
    QTest::mouseClick(child<QPushButton>(*form, u"ok"_s), Qt::LeftButton);
    EXPECT_EQ(remarkOf(*stored(1)).purpose, u"Оплата по счету 5\r\nАренда, в т.ч. НДС 200,00"_s);
}

} // namespace
} // namespace kovrida

namespace kovrida {
namespace {

TEST_F(PlatFormTest, ThePayeeIsChosenFromTheCounterpartyListOfTheProgram)
{
    addClient(u"ООО Новый получатель"_s, false);
    storeOrder();
    lookups = programLookups(context);
    auto form = open(FormRequest::Change);
    // The list opens on the order's payee, leaves out the black list, and Enter takes the row above.
    test::ModalScript choose([](QDialog &dialog) {
        auto *list = qobject_cast<ListWindow *>(&dialog);
        ASSERT_TRUE(list);
        ASSERT_TRUE(list->currentRecord());
        EXPECT_EQ(list->currentRecord()->text(CLI::PAY_1), u"ООО Получатель"_s);
        QTableView *rows = list->view();
        rows->setFocus();
        QTest::keyClick(rows, Qt::Key_Up);
        QTest::keyClick(rows, Qt::Key_Return);
    });
    QTest::mouseClick(child<QToolButton>(*form, u"payeeButton"_s), Qt::LeftButton);
    EXPECT_TRUE(choose.played());
    EXPECT_EQ(child<QLineEdit>(*form, u"payeeNumber"_s)->text(), u"4"_s);
    QTest::mouseClick(child<QPushButton>(*form, u"ok"_s), Qt::LeftButton);
    EXPECT_EQ(stored(1)->integer(PLA::POTREB), 4);
}

} // namespace
} // namespace kovrida

namespace kovrida {
namespace {

TEST_F(PlatFormTest, EscapeAsksBeforeThrowingTypedChangesAway)
{
    storeOrder();
    auto form = open(FormRequest::Change);
    QTest::keyClick(form.get(), Qt::Key_Escape); // nothing typed: closes without a word
    EXPECT_TRUE(store.box.shown().empty());
    EXPECT_FALSE(form->isVisible());

    form = open(FormRequest::Change);
    child<QPlainTextEdit>(*form, u"purpose"_s)->setFocus();
    child<QPlainTextEdit>(*form, u"purpose"_s)->moveCursor(QTextCursor::End);
    QTest::keyClicks(child<QPlainTextEdit>(*form, u"purpose"_s), QStringLiteral(" 6"));
    ASSERT_EQ(child<QPlainTextEdit>(*form, u"purpose"_s)->toPlainText(), u"Оплата по счету 5 6"_s);
    store.box.answer(1); // "&2. Нет": keep the form
    QTest::keyClick(form.get(), Qt::Key_Escape);
    ASSERT_EQ(store.box.shown().size(), 1u);
    EXPECT_EQ(store.box.shown()[0].title, u"Изменения будут потеряны!"_s);
    EXPECT_TRUE(form->isVisible());
    store.box.answer(0); // "&1. Да": throw them away
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(remarkOf(*stored(1)).purpose, u"Оплата по счету 5"_s);
}

} // namespace
} // namespace kovrida

namespace kovrida {
namespace {

// The generic form with a date field, beside the order form's amount.
class ProjectDateForm : public FormWindow {
public:
    explicit ProjectDateForm(WindowContext context)
        : FormWindow(context, tableDef("Vid"), FormRequest::Insert)
    {
        addField(u"Открыт"_s, VID::DATE_S, u"@d6.b"_s);
    }
};

TEST_F(PlatFormTest, TheKeypadDecimalKeyTypesAPointInTheOrderFormAndTheGenericForm)
{
    ASSERT_TRUE(numberNewOrder(*plat, kWorkingDay));
    auto order = open(FormRequest::Insert);
    ProjectDateForm project(context);
    ASSERT_TRUE(project.start(nullptr));
    test::showActive(project);
    const struct {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString typed; // "12", the key, "5"
    } cases[] = {
        {"keypad comma", Qt::Key_Comma, Qt::KeypadModifier, u"12.5"_s},
        {"keypad point", Qt::Key_Period, Qt::KeypadModifier, u"12.5"_s},
        {"keypad Delete, as with Num Lock off", Qt::Key_Delete, Qt::KeypadModifier, u"12.5"_s},
        {"comma of the main keys", Qt::Key_Comma, Qt::NoModifier, u"12,5"_s},
        {"Delete of the main keys", Qt::Key_Delete, Qt::NoModifier, u"125"_s},
    };
    for (QLineEdit *field : {child<QLineEdit>(*order, u"amount"_s), project.findChild<QLineEdit *>()}) {
        ASSERT_NE(field, nullptr);
        for (const auto &c : cases) {
            SCOPED_TRACE(c.name);
            field->clear();
            type(field, u"12"_s);
            QTest::keyClick(field, c.key, c.modifiers);
            type(field, u"5"_s);
            EXPECT_EQ(field->text(), c.typed);
        }
    }
}

} // namespace
} // namespace kovrida
