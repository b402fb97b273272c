// The payment order list window over the orders of the fixture: its period, search, tabs, totals,
// bank mark, bookmark and the orders' own requests.
#include "payments/ui/PlatListWindow.h"

#include "framework/ui/RecordListModel.h"
#include "framework/ui/SearchField.h"
#include "output/ui/DateField.h"
#include "output/ui/PeriodFields.h"
#include "payments/ui/BankMarkDialog.h"
#include "store/Fields.h"
#include "tests/payments/OrderListFixture.h"
#include "tests/support/Children.h"
#include "tests/support/Keyboard.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::child;
using test::OrderListFixture;

// The model column that shownNumbers reads; every expected list such as "0001" is the text of this
// column, so a change to the column order breaks these comparisons.
constexpr int kNumberColumn = 1;

// Each test gets a fresh OrderListFixture; open() swaps the print and office output services for
// lambdas that record into printed and written, so tests check what the window asked for without
// producing output.
class PlatListWindowTest : public ::testing::Test {
protected:
    // start() must succeed, and the window is shown as the active window so that the key presses
    // of test::type and the focus checks reach it.
    std::unique_ptr<PlatListWindow> open(OrderSettings settings)
    {
        OrderListServices services;
        // The lambdas capture this, so the window must not outlive the test object; each call
        // appends one pair in call order, which the print test relies on.
        services.print = [this](std::int64_t orderId, std::optional<Period> period) { printed.emplace_back(orderId, period); };
        services.officeOutput = [this](std::int64_t orderId, OfficeSuite suite) { written.emplace_back(orderId, suite); };
        // store.box collects the message boxes the window shows; BookmarkAndAnEmptyList reads it
        // after F11 on an empty list.
        auto list = std::make_unique<PlatListWindow>(WindowContext{*store.session, store.messages, store.box},
                                                     std::move(settings), std::move(services));
        // EXPECT rather than ASSERT: a failed start still returns the window so the test goes on.
        EXPECT_TRUE(list->start());
        test::showActive(*list);
        return list;
    }

    std::unique_ptr<PlatListWindow> open() { return open(marchSettings()); }

    // The working date 20.03.2026, the list period from the 1st of March.
    static OrderSettings marchSettings()
    {
        OrderSettings settings;
        settings.dates.today = OrderListFixture::march(20);
        settings.dates.defaultPeriodStart = OrderListFixture::march(1);
        return settings;
    }

    // Reads the rows in model order, so the comparisons check the order of the orders as well as
    // which are shown.
    static QStringList shownNumbers(PlatListWindow &list)
    {
        QStringList numbers;
        for (int row = 0; row < list.model().rows(); ++row)
            numbers << list.model().cellText(row, kNumberColumn);
        return numbers;
    }

    // The label stays empty until a total has been counted for the current tab.
    static QString total(PlatListWindow &list) { return child<QLabel>(list, u"totalSum"_s)->text(); }

    // Polls until the button reads "Итого" again, which the tests take as the end of the count;
    // reading the label earlier could see an empty or old total.
    static void waitForTotal(PlatListWindow &list)
    {
        EXPECT_TRUE(test::waitFor([&] { return child<QPushButton>(list, u"total"_s)->text() == u"Итого"_s; }));
    }

    OrderListFixture fixture;
    // Declared after fixture, so the reference binds to a store that is already built.
    test::StoreFixture &store = fixture.store;
    std::vector<std::pair<std::int64_t, std::optional<Period>>> printed; // what the list asked to print
    std::vector<std::pair<std::int64_t, OfficeSuite>> written;           // what it wrote into the template
};

TEST_F(PlatListWindowTest, OpensOnTheDefaultPeriodAndSearches)
{
    auto list = open();
    EXPECT_EQ(list->windowTitle(), u"Платёжные документы в банк"_s);
    EXPECT_EQ(list->period(), (Period{OrderListFixture::march(1), OrderListFixture::march(21)}));
    EXPECT_EQ(shownNumbers(*list), (QStringList{u"0001"_s, u"0002"_s, u"0003"_s, u"0004"_s}));

    // Ctrl+F moves focus to the search field; the typed text and Return then filter the list.
    test::type(Qt::Key_F, Qt::ControlModifier);
    auto *search = child<SearchField>(*list, u"search"_s);
    EXPECT_EQ(QApplication::focusWidget(), search);
    test::typeText(u"5009876"_s); // the payer's INN only
    test::type(Qt::Key_Return);
    EXPECT_EQ(shownNumbers(*list), QStringList{u"0004"_s});
    // After Return the focus goes back to the table.
    EXPECT_EQ(QApplication::focusWidget(), list->view());

    // Ctrl+E clears the search and brings back all four orders of the period.
    test::type(Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(search->text().isEmpty());
    EXPECT_EQ(shownNumbers(*list).size(), 4);

    // Tab 6 hides the period and shows every order by amount.
    test::typeLetter(u'6', Qt::AltModifier);
    EXPECT_EQ(list->tab(), OrderTab::Amount);
    EXPECT_FALSE(child<PeriodFields>(*list, u"period"_s)->isVisible());
    // 0005 appears only on this tab, so it lies outside the period; the rows come in order of
    // amount.
    EXPECT_EQ(shownNumbers(*list), (QStringList{u"0005"_s, u"0001"_s, u"0002"_s, u"0003"_s, u"0004"_s}));
    // The locator moves the current record and does not filter: landing on order 3 means orders 1
    // and 2 have smaller amounts.
    QTest::keyClicks(child<QLineEdit>(*list, u"amountLocator"_s), u"250"_s);
    EXPECT_EQ(list->currentRecord()->integer(PLA::NOMER), 3); // the first with 250.00 or more

    // A period ending before it starts is pulled together.
    test::typeLetter(u'1', Qt::AltModifier);
    auto *end = child<DateField>(*list, u"end"_s);
    end->setFocus();
    // Ten backspaces clear the ten characters of a dd.MM.yyyy date before the new end is typed.
    QTest::keyClicks(end->findChild<QLineEdit *>(), u"\b\b\b\b\b\b\b\b\b\b04.03.2026"_s);
    test::type(Qt::Key_Return);
    EXPECT_EQ(list->period(), (Period{OrderListFixture::march(1), OrderListFixture::march(4)}));
    EXPECT_EQ(shownNumbers(*list), QStringList{u"0001"_s});
}

TEST_F(PlatListWindowTest, TotalsOfTheTabs)
{
    auto list = open();
    auto *button = child<QPushButton>(*list, u"total"_s);
    auto *menu = child<QMenu>(*list, u"totalMenu"_s);
    QStringList items;
    for (const QAction *item : menu->actions())
        items << item->text();
    EXPECT_EQ(items, (QStringList{u"Все"_s, u"С проводкой"_s, u"Без проводки"_s, u"Очистить"_s}));
    // The first item, "Все", counts the total of the current tab.
    menu->actions().at(0)->trigger();
    waitForTotal(*list);
    EXPECT_EQ(total(*list), u"1,000.00 руб."_s);

    test::typeLetter(u'4', Qt::AltModifier);
    auto *counterparty = child<QComboBox>(*list, u"counterparty"_s);
    counterparty->setCurrentIndex(counterparty->findText(u"ООО Василёк"_s));
    // setCurrentIndex alone does not emit activated, so the test emits it to make the window apply
    // the choice as a user pick would.
    emit counterparty->activated(counterparty->currentIndex());
    EXPECT_EQ(shownNumbers(*list), (QStringList{u"0003"_s, u"0004"_s}));
    EXPECT_TRUE(total(*list).isEmpty()); // each tab keeps its own total
    button->click();
    waitForTotal(*list);
    EXPECT_EQ(total(*list), u"700.00 руб."_s); // the unposted order counts

    test::typeLetter(u'5', Qt::AltModifier);
    auto *project = child<QComboBox>(*list, u"project"_s);
    project->setCurrentIndex(project->findText(u"Стройка"_s));
    emit project->activated(project->currentIndex());
    EXPECT_EQ(shownNumbers(*list), (QStringList{u"0003"_s, u"0004"_s}));
    button->click();
    waitForTotal(*list);
    EXPECT_EQ(total(*list), u"300.00 руб."_s); // the unposted order does not

    test::typeLetter(u'1', Qt::AltModifier);
    // Back on the first tab its earlier total shows again without a new count.
    EXPECT_EQ(total(*list), u"1,000.00 руб."_s);
}

TEST_F(PlatListWindowTest, F11PostsAndTakesThePostingBack)
{
    auto list = open();
    // F11 goes to the focused table and acts on the current record.
    list->view()->setFocus();
    ASSERT_EQ(list->currentRecord()->integer(PLA::NOMER), 1);
    // The script is armed before F11 because the dialog it opens runs modally; played() tells
    // whether it ran.
    test::ModalScript post([&](QDialog &dialog) {
        child<DateField>(dialog, u"date"_s)->setDate(OrderListFixture::march(2));
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    test::type(Qt::Key_F11);
    EXPECT_TRUE(post.played());
    EXPECT_EQ(fixture.order(1).integer(PLA::D_BANK), OrderListFixture::march(2));
    // Column 4 of the row shows the bank date as dd.MM.yyyy and is refreshed without reopening the
    // window.
    EXPECT_EQ(list->model().cellText(0, 4), u"02.03.2026"_s);

    // The second F11, on the order now posted, opens the dialog that takes the posting back;
    // Return confirms it.
    test::ModalScript takeBack([&](QDialog &dialog) { QTest::keyClick(&dialog, Qt::Key_Return); });
    // Waits for the focus to return to the table after the first dialog closes, since F11 must
    // reach the table.
    ASSERT_TRUE(test::waitFor([&] { return QApplication::focusWidget() == list->view(); }));
    test::type(Qt::Key_F11);
    EXPECT_TRUE(takeBack.played());
    // Taking the posting back stores kNoDate, and the cell then shows nothing.
    EXPECT_EQ(fixture.order(1).integer(PLA::D_BANK), kNoDate);
    EXPECT_TRUE(list->model().cellText(0, 4).isEmpty());
}

TEST_F(PlatListWindowTest, BookmarkAndAnEmptyList)
{
    auto list = open();
    // The button toggles PLA::MARK of the current order between 1 and 0.
    child<QPushButton>(*list, u"label"_s)->click();
    EXPECT_EQ(fixture.order(1).integer(PLA::MARK), 1);
    child<QPushButton>(*list, u"label"_s)->click();
    EXPECT_EQ(fixture.order(1).integer(PLA::MARK), 0);

    const QString folder = QStringLiteral(KOVRIDA_BINARY_DIR) + u"/screenshots"_s;
    // mkpath creates the folder if needed; the picture is written but not compared here.
    QDir().mkpath(folder);
    list->resize(1200, 520);
    list->grab().save(folder + u"/Browse_Plat.png"_s);

    test::type(Qt::Key_F, Qt::ControlModifier);
    test::typeText(u"zzz"_s);
    test::type(Qt::Key_Return);
    // "zzz" matches no order, leaving the list empty.
    EXPECT_EQ(list->model().rows(), 0);
    for (const QString &name : {u"copy"_s, u"view"_s, u"viewClient"_s, u"mark"_s, u"label"_s})
        EXPECT_FALSE(child<QPushButton>(*list, name)->isEnabled()) << name.toStdString();
    // On an empty list F11 shows a message box instead of the posting dialog.
    test::type(Qt::Key_F11);
    ASSERT_EQ(store.box.shown().size(), 1u);
    EXPECT_EQ(store.box.shown().front().text, u" В текущем списке нет документов !"_s);
}

TEST_F(PlatListWindowTest, PrintsTheCurrentOrderAndThePeriod)
{
    auto list = open();
    list->view()->setFocus();
    // Down moves from order 1 to order 2.
    test::type(Qt::Key_Down);
    // F10 prints the current order at once and gives the first entry of printed, with no period.
    test::type(Qt::Key_F10);
    auto *menu = child<QMenu>(*list, u"printMenu"_s);
    ASSERT_TRUE(menu);
    menu->actions().at(1)->trigger(); // "Все за период"
    const Period march{OrderListFixture::march(1), OrderListFixture::march(21)};
    // Two requests in call order: the current order from F10, then the same order with the list's
    // period from the menu item.
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[0].first, 2);
    EXPECT_FALSE(printed[0].second);
    EXPECT_EQ(printed[1].first, 2);
    EXPECT_EQ(printed[1].second, march);
}

TEST_F(PlatListWindowTest, WritesTheCurrentOrderIntoTheTemplateOfEitherSuite)
{
    auto list = open();
    list->view()->setFocus();
    test::type(Qt::Key_Down);
    auto *menu = child<QMenu>(*list, u"printMenu"_s);
    ASSERT_TRUE(menu);
    // Triggers every "Платёжка в " action in menu order; the expected vector shows WordProcessor
    // listed before Writer.
    for (QAction *action : menu->actions()) {
        if (action->text().startsWith(u"Платёжка в "_s))
            action->trigger();
    }
    EXPECT_EQ(written, (std::vector<std::pair<std::int64_t, OfficeSuite>>{{2, OfficeSuite::WordProcessor}, {2, OfficeSuite::Writer}}));
}

TEST_F(PlatListWindowTest, OpensAtTheLastOrderWhenTheVariantAsks)
{
    OrderSettings settings = marchSettings();
    settings.listOpensAtEnd = true;
    auto list = open(settings);
    // Opening at the end puts the current record on order 4, the last of the period.
    EXPECT_EQ(list->currentRecord()->integer(PLA::NOMER), 4);
}

} // namespace
} // namespace kovrida
