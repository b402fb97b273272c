// Browse_Archive driven from the keyboard: the orders follow the counterparty under the cursor, the
// two order tabs, the order commands and the services the archive hands work to.

#include "framework/ui/RecordIconDelegate.h"
#include "framework/ui/RecordListModel.h"
#include "payments/ui/ArchiveWindow.h"
#include "shell/WorkingDate.h"
#include "store/Fields.h"
#include "tests/support/Children.h"
#include "tests/support/Keyboard.h"
#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace kovrida::test {
namespace {

constexpr std::int64_t kKopecks = 100;

class ArchiveWindowTest : public ::testing::Test {
protected:
    ArchiveWindowTest() : plat(openTable(*store.session, "Plat")), clients(openTable(*store.session, "Clients"))
    {
        today = workingDate();
        alpha = addCounterparty(u"Альфа"_s, u"7707083893"_s);
        beta = addCounterparty(u"Бета"_s, u"5001007322"_s);
        addCounterparty(u"Гамма без платежек"_s, u"1234567890"_s);
        orderTo(alpha, today - 3, 1000);
        orderTo(alpha, today, 2000);
        orderTo(alpha, today + 30, 3000); // after the period
        orderTo(beta, today - 1, 4000);
    }

    std::int64_t addCounterparty(const QString &name, const QString &inn)
    {
        clients->prime();
        clients->record().setText(CLI::PAY_1, name);
        clients->record().setText(CLI::INN, inn);
        EXPECT_TRUE(clients->addNumbered());
        return clients->record().integer(CLI::NOMER);
    }

    std::int64_t orderTo(std::int64_t counterparty, DayNumber day, std::int64_t roubles)
    {
        addOrder(*plat, day, roubles * kKopecks, dateFromDayNumber(day).year());
        plat->record().setInteger(PLA::POTREB, counterparty);
        EXPECT_TRUE(plat->put());
        return plat->record().integer(PLA::NUMBER);
    }

    ArchiveWindow &open(ArchiveServices services = {})
    {
        services.counterpartySearch = [](const Record &counterparty, QStringView search) {
            return search.isEmpty() || counterparty.text(CLI::INN).contains(search);
        };
        window = std::make_unique<ArchiveWindow>(WindowContext{*store.session, store.messages, store.box}, std::move(services));
        EXPECT_TRUE(window->start());
        showActive(*window);
        return *window;
    }

    QTableView &orders() const { return *child<QTableView>(*window, u"orders"_s); }
    int orderRows() const { return orders().model()->rowCount(); }
    QString orderCell(int row, int column) const { return orders().model()->index(row, column).data().toString(); }

    void saveScreenshot(const QString &name) const
    {
        const QString folder = QStringLiteral(KOVRIDA_BINARY_DIR) + u"/screenshots"_s;
        QDir().mkpath(folder);
        window->grab().save(folder + u'/' + name);
    }

    StoreFixture store;
    std::unique_ptr<Table> plat;
    std::unique_ptr<Table> clients;
    DayNumber today = kNoDate;
    std::int64_t alpha = 0;
    std::int64_t beta = 0;
    std::unique_ptr<ArchiveWindow> window;
};

TEST_F(ArchiveWindowTest, OrdersFollowTheCounterpartyUnderTheCursor)
{
    open();
    saveScreenshot(u"Browse_Archive.png"_s);
    ASSERT_EQ(window->currentRecord()->integer(CLI::NOMER), alpha);
    EXPECT_EQ(orderRows(), 2); // the period ends with the working date
    EXPECT_EQ(orderCell(0, 2), formatDate(today - 3));
    EXPECT_EQ(orderCell(1, 4).trimmed(), u"2,000.00"_s);

    type(Qt::Key_Down);
    EXPECT_EQ(window->currentRecord()->integer(CLI::NOMER), beta);
    ASSERT_EQ(orderRows(), 1);
    EXPECT_EQ(orderCell(0, 2), formatDate(today - 1));

    // A counterparty without orders: an empty list, and F10 says there is nothing to print.
    type(Qt::Key_Down);
    EXPECT_EQ(orderRows(), 0);
    EXPECT_FALSE(child<QPushButton>(*window, u"changeOrder"_s)->isEnabled());
    orders().setFocus();
    type(Qt::Key_F10);
    EXPECT_TRUE(store.wasShown(u" В текущем списке нет документов !"_s));

    // " &5. Все по контрагенту" shows the order after the period too.
    window->view()->setFocus();
    type(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(window->currentRecord()->integer(CLI::NOMER), alpha);
    typeLetter(u'5', Qt::AltModifier);
    ASSERT_EQ(orderRows(), 3);
    EXPECT_EQ(orderCell(2, 2), formatDate(today + 30));
    typeLetter(u'4', Qt::AltModifier);
    EXPECT_EQ(orderRows(), 2);
}

TEST_F(ArchiveWindowTest, SearchNarrowsTheCounterpartiesAndTheirOrdersFollow)
{
    open();
    child<QLineEdit>(*window, u"search"_s)->setFocus();
    typeText(u"50010"_s);
    type(Qt::Key_Return);
    EXPECT_EQ(window->model().rows(), 1);
    EXPECT_EQ(window->currentRecord()->integer(CLI::NOMER), beta);
    EXPECT_EQ(orderRows(), 1);
}

TEST_F(ArchiveWindowTest, OrderCommandsWorkOnTheHighlightedOrderAndHandOverTheRest)
{
    std::vector<std::int64_t> printed;
    std::vector<std::int64_t> cards;
    std::optional<std::pair<Period, std::int64_t>> registerAsked;
    ArchiveServices services;
    services.printOrder = [&](std::int64_t id) { printed.push_back(id); };
    services.counterpartyCard = [&](std::int64_t number) { cards.push_back(number); };
    services.counterpartyRegister = [&](const Period &period, std::int64_t number) { registerAsked = {period, number}; };
    open(std::move(services));

    ASSERT_EQ(orderRows(), 2);
    const std::int64_t first = static_cast<RecordListModel *>(orders().model())->record(0).integer(PLA::NUMBER);
    orders().setFocus();
    type(Qt::Key_F10);
    EXPECT_EQ(printed, std::vector<std::int64_t>{first});

    // " Отметить" stores the bookmark; pressed again it takes it back.
    child<QPushButton>(*window, u"bookmarkOrder"_s)->click();
    plat->record().setInteger(PLA::NUMBER, first);
    ASSERT_TRUE(plat->get(plat->key("KEY_1")));
    EXPECT_EQ(plat->record().integer(PLA::MARK), 1);
    const auto *flag = qobject_cast<RecordIconDelegate *>(orders().itemDelegateForColumn(1));
    ASSERT_NE(flag, nullptr);
    EXPECT_TRUE(flag->shows(0)); // the "№" of the bookmarked order carries the flag
    EXPECT_FALSE(flag->shows(1));
    child<QPushButton>(*window, u"bookmarkOrder"_s)->click();
    ASSERT_TRUE(plat->get(plat->key("KEY_1")));
    EXPECT_EQ(plat->record().integer(PLA::MARK), 0);

    // The register covers the period even on the tab of every order.
    typeLetter(u'5', Qt::AltModifier);
    child<QPushButton>(*window, u"orderRegister"_s)->click();
    ASSERT_TRUE(registerAsked);
    EXPECT_EQ(registerAsked->second, alpha);
    EXPECT_EQ(registerAsked->first.end, today);

    child<QPushButton>(*window, u"card"_s)->click();
    EXPECT_EQ(cards, std::vector<std::int64_t>{alpha});

    // Ins opens the order form on a new order to the counterparty; "Нет" takes it out again.
    bool formShown = false;
    ModalScript script([&](QDialog &form) {
        formShown = true;
        form.reject();
    });
    orders().setFocus();
    type(Qt::Key_Insert);
    EXPECT_TRUE(formShown);
    EXPECT_EQ(orderRows(), 3);
    EXPECT_EQ(plat->records(), 4);
}

} // namespace
} // namespace kovrida::test
