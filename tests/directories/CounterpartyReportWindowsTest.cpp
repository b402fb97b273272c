// The counterparty list's report buttons and the run of the register of faulty requisites.

#include "directories/ui/ClientListWindow.h"
#include "directories/ui/CounterpartyProcedures.h"
#include "directories/ui/FaultyRequisitesWindow.h"
#include "framework/ui/Procedures.h"
#include "store/Fields.h"
#include "tests/directories/CounterpartyFixture.h"
#include "tests/support/Children.h"
#include "tests/support/Keyboard.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QMainWindow>
#include <QPushButton>

#include <optional>

using namespace Qt::StringLiterals;

namespace kovrida::test {
namespace {

class CounterpartyReportWindowsTest : public ::testing::Test {
protected:
    // Built afresh on each call from the fixture's session, messages and box.
    WindowContext context() { return {*data.store.session, data.store.messages, data.store.box}; }

    CounterpartyFixture data;
};

TEST_F(CounterpartyReportWindowsTest, ListButtonsStartTheReportsOfTheHighlightedCardAndTheCurrentTab)
{
    const auto kind = data.addKind(u"Покупатели"_s);
    data.addCounterparty(u"Альфа"_s, [&](Record &r) { r.setInteger(CLI::CVID, kind); });
    const auto beta = data.addCounterparty(u"Бета"_s, [&](Record &r) { r.setInteger(CLI::CVID, kind); });
    std::vector<std::int64_t> cards;
    std::vector<std::pair<int, std::int64_t>> registers;
    std::vector<std::pair<int, std::int64_t>> faulty;
    // The callbacks record what the list would start: card numbers, and the tab and kind of the
    // two register reports. The fourth is left empty.
    ClientListWindow list(context(), CounterpartyMode::Directory, nullptr,
                          {[&](std::int64_t number) { cards.push_back(number); },
                           [&](const CounterpartySelection &s) { registers.emplace_back(s.tab, s.kind); },
                           [&](const CounterpartySelection &s) { faulty.emplace_back(s.tab, s.kind); },
                           {}});
    ASSERT_TRUE(list.start());
    // The list is shown and made active, so the keys typed below reach it.
    showActive(list);
    // Down moves the highlight from the first card to the second, so the card button must report
    // Бета's number.
    type(Qt::Key_Down);
    child<QPushButton>(list, u"card"_s)->click();
    EXPECT_EQ(cards, std::vector<std::int64_t>{beta});

    // Alt+2 switches tabs; both reports then receive tab 2 with the chosen kind.
    typeLetter(u'2', Qt::AltModifier); // " По виду"
    child<QPushButton>(list, u"register"_s)->click();
    child<QPushButton>(list, u"faultyRequisites"_s)->click();
    EXPECT_EQ(registers, (std::vector<std::pair<int, std::int64_t>>{{2, kind}}));
    EXPECT_EQ(faulty, (std::vector<std::pair<int, std::int64_t>>{{2, kind}}));

    // The black list is empty: nothing to print from it.
    typeLetter(u'5', Qt::AltModifier);
    for (const QString &name : {u"card"_s, u"register"_s, u"faultyRequisites"_s})
        EXPECT_FALSE(child<QPushButton>(list, name)->isEnabled()) << name.toStdString();
    typeLetter(u'1', Qt::AltModifier);
    EXPECT_TRUE(child<QPushButton>(list, u"card"_s)->isEnabled());

    // The plain list without reports has none of their buttons.
    ClientListWindow plain(context(), CounterpartyMode::Directory);
    EXPECT_EQ(plain.findChild<QPushButton *>(u"card"_s), nullptr);
}

TEST_F(CounterpartyReportWindowsTest, RunStartsStoppedPausesAndFindsTheDuplicateInn)
{
    std::vector<Record> counterparties;
    // Two cards with the same INN, so the duplicate check has one card to report.
    for (const QString &name : {u"Первый"_s, u"Второй"_s}) {
        Record r(tableDef("Clients"));
        r.setText(CLI::PAY_1, name);
        r.setText(CLI::INN, u"7707083893"_s);
        counterparties.push_back(r);
    }
    FaultyRequisitesWindow run(*data.store.session, counterparties, {{}, {dayNumberFromDate(QDate(2026, 3, 5))}});
    showActive(run);
    // A screenshot of the run window is saved under the build folder.
    const QString folder = QStringLiteral(KOVRIDA_BINARY_DIR) + u"/screenshots"_s;
    QDir().mkpath(folder);
    run.grab().save(folder + u"/Report_ClientTest.png"_s);

    auto *create = child<QPushButton>(run, u"create"_s);
    child<QCheckBox>(run, u"duplicates"_s)->setFocus();
    // Space toggles the focused duplicates box, as a user would. The duplicate-INN fault expected
    // at the end depends on it.
    type(Qt::Key_Space);
    create->click();
    EXPECT_EQ(create->text(), u"Пауза"_s);
    // The second click comes before the event loop runs, so the run pauses before any step.
    create->click(); // paused before a single step ran
    EXPECT_EQ(create->text(), u"Продолжить"_s);
    // Pending events are processed while paused; the window stays open and its options stay
    // locked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(run.isVisible());
    EXPECT_FALSE(child<QCheckBox>(run, u"duplicates"_s)->isEnabled());

    // Resumes the run. The window is expected to end accepted.
    create->click();
    ASSERT_TRUE(waitFor([&] { return run.result() == QDialog::Accepted; }));
    ASSERT_EQ(run.faulty().size(), 1u);
    // Of the two cards with one INN, the second is the one reported.
    EXPECT_EQ(run.faulty().front().counterparty.text(CLI::PAY_1).trimmed(), u"Второй"_s);
    EXPECT_EQ(run.faulty().front().fault, u"Дублирование поля ИНН в списке контрагентов"_s);
    // No bank has been added to the store, so the bank directory is reported as not loaded.
    EXPECT_FALSE(run.bikDirectoryLoaded());
}

// The reports as the program starts them: "Создать отчет ?" first, then the preview, or the message
// that nothing is faulty.
TEST_F(CounterpartyReportWindowsTest, ProceduresAskFirstThenPreviewOrSayNothingWasFound)
{
    const auto number = data.addCounterparty(u"Исправный"_s, [](Record &r) { r.setInteger(CLI::HOME, 1); });
    Procedures procedures;
    // Registers the reports with the store folder path plus a trailing slash.
    registerCounterpartyProcedures(procedures, data.store.folder.path() + u'/');
    // Looks up a report by name and starts it. It returns the preview window, or null when nothing
    // is shown.
    const auto start = [&](const QString &name, const QString &argument) {
        return (*procedures.find(name))({argument, data.store.paths, data.store.box, nullptr});
    };
    // Ticks the preview box and answers yes, so a preview window is expected in return.
    const auto yesWithPreview = [](QDialog &ask) {
        child<QCheckBox>(ask, u"preview"_s)->setChecked(true);
        child<QPushButton>(ask, u"yes"_s)->click();
    };

    ModalScript askCard(yesWithPreview);
    std::unique_ptr<QWidget> preview(start(u"Report_Client"_s, QString::number(number)));
    ASSERT_TRUE(askCard.played());
    ASSERT_TRUE(qobject_cast<QMainWindow *>(preview.get()));
    EXPECT_TRUE(preview->windowTitle().contains(u"Карточка предприятия"_s)) << preview->windowTitle().toStdString();

    // Declining the question returns null.
    ModalScript declined([](QDialog &ask) { ask.reject(); });
    EXPECT_EQ(start(u"Report_AllClient"_s, u"1"_s), nullptr);
    EXPECT_TRUE(declined.played());

    std::optional<ModalScript> runChecks;
    // While answering the question, a second script is armed for the run window that follows. It
    // clicks create and waits for the window to close.
    ModalScript askFaulty([&](QDialog &ask) {
        runChecks.emplace([](QDialog &run) {
            child<QPushButton>(run, u"create"_s)->click();
            EXPECT_TRUE(waitFor([&] { return !run.isVisible(); }));
        });
        yesWithPreview(ask);
    });
    // The only card has valid requisites and no bank directory is loaded, so there is no preview.
    // The advice to load the BIK directory is shown instead.
    EXPECT_EQ(start(u"Report_ClientTest"_s, u"1,0"_s), nullptr);
    ASSERT_TRUE(runChecks && runChecks->played());
    EXPECT_TRUE(data.store.wasShown(u"рекомендуем загрузить справочник БИК"_s));
}

} // namespace
} // namespace kovrida::test
