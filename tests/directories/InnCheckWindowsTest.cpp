// The counterparty check by INN from the windows: " Проверить" of the list and the card's button,
// the answer box and its pages, the question about faulty bank requisites, and the register of
// faulty requisites asking the tax service.
#include "directories/BikDirectory.h"
#include "directories/ui/ClientForm.h"
#include "directories/ui/ClientListWindow.h"
#include "directories/ui/FaultyRequisitesWindow.h"
#include "directories/ui/InnCheckStart.h"
#include "framework/ui/WidgetMessageBox.h"
#include "output/ui/DateField.h"
#include "store/Fields.h"
#include "tests/directories/CounterpartyFixture.h"
#include "tests/support/Children.h"
#include "tests/support/Keyboard.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace kovrida::test {
namespace {

const QByteArray kMarker = "//---Veltrano-Request--->\r\n";

DayNumber requestDate()
{
    return dayNumberFromDate(QDate(2026, 3, 5));
}

class InnCheckWindowsTest : public ::testing::Test {
protected:
    void SetUp() override { qputenv("no_proxy", "127.0.0.1"); }

    WindowContext context() { return {*data.store.session, data.store.messages, data.store.box}; }
    InnRelay relay() const { return {server.url(u"/fns2.php"_s), 1s}; }
    std::int64_t addOrganisation(const QString &name, const QString &inn)
    {
        return data.addCounterparty(name, [&](Record &card) { card.setText(CLI::INN, inn); });
    }
    void answer(const QString &inn, const QByteArray &status)
    {
        server.serve(u"/fns2.php?inn="_s + inn + u"&dt=05.03.2026"_s, {200, kMarker + status});
    }
    const std::vector<MessageBoxRequest> &shown() const { return data.store.box.shown(); }

    CounterpartyFixture data;
    LocalHttpServer server;
};

TEST_F(InnCheckWindowsTest, TheListAndTheCardAskAboutTheirCounterparty)
{
    addOrganisation(u"Альфа"_s, u"7707083893"_s);
    std::vector<QString> asked;
    const auto check = [&](const Record &counterparty) { asked.push_back(counterparty.text(CLI::PAY_1).trimmed()); };
    ClientListWindow list(context(), CounterpartyMode::Directory, nullptr, {{}, {}, {}, check});
    ASSERT_TRUE(list.start());
    showActive(list);
    auto *button = child<QPushButton>(list, u"checkTaxService"_s);
    EXPECT_EQ(button->text(), u" Проверить"_s);
    button->click();
    EXPECT_EQ(asked, std::vector<QString>{u"Альфа"_s});

    ClientForm card(context(), FormRequest::Insert, nullptr, check);
    ASSERT_TRUE(card.start(nullptr));
    card.findChild<QPlainTextEdit *>()->setPlainText(u"Бета, как набрана"_s);
    child<QPushButton>(card, u"checkTaxService"_s)->click();
    EXPECT_EQ(asked.back(), u"Бета, как набрана"_s);
    card.reject();

    ClientListWindow plain(context(), CounterpartyMode::Directory);
    EXPECT_EQ(plain.findChild<QPushButton *>(u"checkTaxService"_s), nullptr);
}

TEST_F(InnCheckWindowsTest, TheAnswerArrivesInABoxWhoseButtonsOpenThePages)
{
    const Record alpha = data.counterparty(addOrganisation(u"ООО \"Альфа\""_s, u"7707083893"_s));
    answer(u"7707083893"_s, "0");
    const BikDirectory banks(*data.store.session);
    QWidget owner;
    WidgetMessageBox box(&owner);
    std::vector<QString> opened;
    QString shownTitle;
    ModalScript pressTaxService([&](QDialog &dialog) {
        shownTitle = dialog.windowTitle();
        test::saveScreenshot(dialog, u"InnCheckAnswer.png"_s);
        QKeyEvent digitOne(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &digitOne);
        waitFor([&] { return !dialog.isVisible(); }); // the box clicks its button after a moment
    });

    startInnCheck(alpha, banks, box, relay(), requestDate(), &owner, [&](const QString &page) { opened.push_back(page); });

    ASSERT_TRUE(waitFor([&] { return !opened.empty(); }));
    EXPECT_EQ(shownTitle, u"Информация из ФНС России"_s);
    EXPECT_EQ(opened, std::vector<QString>{taxServiceSearchPage()});
}

TEST_F(InnCheckWindowsTest, FaultyBankRequisitesAskFirst)
{
    const Record alpha = data.counterparty(data.addCounterparty(u"Альфа"_s, [](Record &card) {
        card.setText(CLI::INN, u"7707083893"_s);
        card.setText(CLI::BIK1, u"044525225"_s);
        card.setText(CLI::COUNT1, u"40702810000000000001"_s);
    }));
    answer(u"7707083893"_s, "0");
    const BikDirectory banks(*data.store.session);
    QObject owner;
    data.store.box.answer(1); // "Нет"

    startInnCheck(alpha, banks, data.store.box, relay(), requestDate(), &owner, [](const QString &) {});

    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown().front().text.startsWith(u"| В банковских реквизитах контрагента:| Альфа|| Обнаружена ошибка:"_s))
        << shown().front().text.toStdString();
    QTest::qWait(200);
    EXPECT_EQ(shown().size(), 1u);
    EXPECT_EQ(server.requests(u"/fns2.php?inn=7707083893&dt=05.03.2026"_s), 0);
}

TEST_F(InnCheckWindowsTest, TheRegisterOfFaultyRequisitesAsksTheTaxServiceOnTheDateChosen)
{
    std::vector<Record> counterparties;
    for (const auto &[name, inn] : {std::pair{u"Действующий"_s, u"7707083893"_s}, std::pair{u"Неизвестный"_s, u"7736050003"_s}})
        counterparties.push_back(data.counterparty(addOrganisation(name, inn)));
    answer(u"7707083893"_s, "0");
    answer(u"7736050003"_s, "4");
    FaultyRequisitesWindow run(*data.store.session, counterparties,
                               {relay(), {dayNumberFromDate(QDate(2026, 12, 13)), kNoDate, DatePickerKind::MonthCalendar, &data.store.box}});
    showActive(run);
    auto *option = child<QCheckBox>(run, u"taxService"_s);
    auto *date = child<DateField>(run, u"taxServiceDate"_s);
    EXPECT_FALSE(date->isVisible());
    option->click();
    EXPECT_TRUE(date->isVisible());
    EXPECT_EQ(date->date(), dayNumberFromDate(QDate(2026, 12, 13)));
    date->setDate(requestDate());
    test::saveScreenshot(run, u"Report_ClientTest_tax_service.png"_s);

    child<QPushButton>(run, u"create"_s)->click();

    ASSERT_TRUE(waitFor([&] { return run.result() == QDialog::Accepted; }));
    ASSERT_EQ(run.faulty().size(), 1u);
    EXPECT_EQ(run.faulty().front().counterparty.text(CLI::PAY_1).trimmed(), u"Неизвестный"_s);
    EXPECT_EQ(run.faulty().front().fault, u"Налогоплательщик ЮЛ с указанными ИНН и КПП не зарегистрирован в ЕГРН"_s);
    EXPECT_EQ(run.taxServiceDate(), requestDate());
    EXPECT_TRUE(shown().empty());
}

} // namespace
} // namespace kovrida::test
