// The counterparty check by INN against a relay started on 127.0.0.1: the status digits for a
// person and an organisation, the answers that carry no status, the size bound and the timeout,
// the requisites that keep the request from being made, and check-inn of the command line.
#include "cli/InnCheckCommand.h"
#include "directories/InnCheck.h"
#include "store/Fields.h"
#include "tests/directories/CounterpartyFixture.h"
#include "tests/support/CommandRun.h"
#include "tests/support/LocalHttpServer.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace kovrida::test {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

const QString kOrganisationInn = u"7707083893"_s;
const QString kKpp = u"773601001"_s;
const QString kPersonInn = u"500100732259"_s;
// The date of the requests (a function: the day numbers are not ready before main).
DayNumber requestDate()
{
    return dayNumberFromDate(QDate(2026, 3, 5));
}
// What the relay is asked for each of them.
const QString kOrganisationQuery = u"/fns2.php?inn=7707083893&kpp=773601001&dt=05.03.2026"_s;
const QString kPersonQuery = u"/fns2.php?inn=500100732259&dt=05.03.2026"_s;

const QString kNoAnswer = u"Не удалось выполнить запрос в ФНС России"_s;
const QString kNoStatus = u"Не удалось получить статус контрагента в ФНС России"_s;

QByteArray answer(const QByteArray &status)
{
    return "//---Veltrano-Request--->\r\n" + status;
}

class InnCheckTest : public ::testing::Test {
protected:
    void SetUp() override { qputenv("no_proxy", "127.0.0.1"); }

    InnRelay relay() const { return {server.url(u"/fns2.php"_s), 1s}; }
    static InnCheckRequest organisation() { return {u"ООО \"Ромашка\""_s, kOrganisationInn, kKpp, false, requestDate()}; }
    static InnCheckRequest person() { return {u"ИП Петров Петр Петрович"_s, kPersonInn, {}, true, requestDate()}; }

    LocalHttpServer server;
};

TEST_F(InnCheckTest, EachStatusDigitGivesItsTextForAPersonAndAnOrganisation)
{
    for (int digit = 0; digit <= 4; ++digit) {
        SCOPED_TRACE(digit);
        const QByteArray status = QByteArray::number(digit);
        server.serve(kOrganisationQuery, {200, answer(status)});
        server.serve(kPersonQuery, {200, answer(status)});

        const InnCheckResult ofOrganisation = checkInn(organisation(), relay());
        const InnCheckResult ofPerson = checkInn(person(), relay());

        for (const InnCheckResult &result : {ofOrganisation, ofPerson}) {
            EXPECT_EQ(result.outcome, InnCheckOutcome::Status);
            EXPECT_EQ(result.status, digit);
            EXPECT_EQ(result.active(), digit == 0);
        }
        EXPECT_TRUE(ofOrganisation.text.contains(u"ЮЛ"_s)) << ofOrganisation.text.toStdString();
        EXPECT_TRUE(ofPerson.text.contains(u"ИП"_s)) << ofPerson.text.toStdString();
        EXPECT_NE(ofOrganisation.text, ofPerson.text);
    }
    server.serve(kOrganisationQuery, {200, answer("0")});
    EXPECT_EQ(checkInn(organisation(), relay()).text,
              u"Налогоплательщик ЮЛ зарегистрирован в ЕГРН и имел статус действующего в интервале ± 6 дней от даты запроса"_s);
    server.serve(kPersonQuery, {200, answer("4")});
    EXPECT_EQ(checkInn(person(), relay()).text, u"Налогоплательщик ИП с указанным ИНН не зарегистрирован в ЕГРН"_s);
}

TEST_F(InnCheckTest, AnAnswerWithoutAStatusIsAFault)
{
    struct Case {
        const char *name;
        LocalHttpServer::Reply reply;
        InnCheckOutcome outcome;
        QString text;
        QString reason; // a part of it
    };
    const Case cases[] = {
        {"29 bytes: a trailing line break", {200, answer("0\r")}, InnCheckOutcome::NoAnswer, kNoAnswer, {}},
        {"27 bytes: the marker alone", {200, answer("")}, InnCheckOutcome::NoAnswer, kNoAnswer, {}},
        {"an empty body", {200, {}}, InnCheckOutcome::NoAnswer, kNoAnswer, {}},
        {"28 bytes without the marker", {200, "<html>Service unavailable</h"}, InnCheckOutcome::NoStatus, kNoStatus, {}},
        {"a status past 4", {200, answer("5")}, InnCheckOutcome::NoStatus, kNoStatus, {}},
        {"garbage in place of the digit", {200, answer("\xff")}, InnCheckOutcome::NoStatus, kNoStatus, {}},
        {"the relay's error page", {500, answer("0")}, InnCheckOutcome::NoAnswer, kNoAnswer, u"500"_s},
        {"10 MB", {200, QByteArray(10 * 1024 * 1024, '0')}, InnCheckOutcome::NoAnswer, kNoAnswer,
         u"больше допустимого размера"_s},
        // Last: the relay answers one request at a time and stays silent past the test's timeout.
        {"a silent relay", {200, answer("0"), false, 3s}, InnCheckOutcome::NoAnswer, kNoAnswer, u"Истекло время ожидания"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.serve(kOrganisationQuery, c.reply);
        const auto started = std::chrono::steady_clock::now();

        const InnCheckResult result = checkInn(organisation(), relay());

        EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_FALSE(result.active());
        EXPECT_EQ(result.text, c.text);
        EXPECT_TRUE(result.reason.contains(c.reason)) << result.reason.toStdString();
    }
}

TEST_F(InnCheckTest, NoRelayIsNoAnswer)
{
    const InnCheckResult result = checkInn(organisation(), {refusedAddress() + u"/fns2.php"_s, 1s});
    EXPECT_EQ(result.outcome, InnCheckOutcome::NoAnswer);
    EXPECT_EQ(result.text, kNoAnswer);
}

TEST_F(InnCheckTest, FaultyRequisitesAreNotSent)
{
    struct Case {
        const char *name;
        InnCheckRequest request;
        QString text;
    };
    const Case cases[] = {
        {"no INN", {u"ООО \"Пусто\""_s, u"  "_s, kKpp, false, requestDate()}, u"Ошибка в реквизитах: Для контрагента не указан ИНН"_s},
        {"a wrong check digit", {u"ООО"_s, u"7707083894"_s, kKpp, false, requestDate()}, u"Ошибка в реквизитах: "_s},
        {"a person's INN for an organisation", {u"ООО"_s, kPersonInn, {}, false, requestDate()},
         u"Ошибка в реквизитах: ИНН не соответствует юридическому лицу"_s},
        {"a short KPP", {u"ООО"_s, kOrganisationInn, u"7736"_s, false, requestDate()}, u"Ошибка в реквизитах: Ошибка в длине КПП"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const InnCheckResult result = checkInn(c.request, relay());
        EXPECT_EQ(result.outcome, InnCheckOutcome::FaultyRequisites);
        EXPECT_TRUE(result.text.startsWith(c.text)) << result.text.toStdString();
        EXPECT_GT(result.text.size(), u"Ошибка в реквизитах: "_s.size());
    }
    EXPECT_EQ(server.requests(u"/fns2.php"_s), 0);
}

TEST_F(InnCheckTest, TheBoxesTellWhatHappened)
{
    InnCheckResult received = readInnCheckAnswer(answer("1"), false);
    const MessageBoxRequest answerBox = innCheckResultBox(organisation(), received);
    EXPECT_EQ(answerBox.title, u"Информация из ФНС России"_s);
    EXPECT_EQ(answerBox.text,
              u"| Контрагент: ООО \"Ромашка\"|| На Ваш запрос получен ответ из ФНС России:|| ИНН: 7707083893| КПП: 773601001|"
              u" Запрос на дату: 05.03.2026 г.|| Статус в ФНС России: 1| Налогоплательщик ЮЛ зарегистрирован в ЕГРН, но не имел "
              u"статус действующего в интервале ± 6 дней от даты запроса|| Дополнительную информацию Вы можете получить на "
              u"сайтах ФНС и ФССП России."_s);
    EXPECT_EQ(answerBox.buttons, (QStringList{u"&1. ФНС"_s, u"&2. ФССП"_s, u"&3. Закрыть"_s}));
    EXPECT_EQ(answerBox.defaultButton, 2);
    EXPECT_EQ(answerBox.icon, MessageIcon::Warning);
    EXPECT_EQ(innCheckResultBox(organisation(), readInnCheckAnswer(answer("0"), false)).icon, MessageIcon::Information);

    InnCheckRequest noInn = organisation();
    noInn.inn.clear();
    const MessageBoxRequest refusal = innCheckResultBox(noInn, checkInn(noInn, relay()));
    EXPECT_EQ(refusal.title, u"У нас проблема !"_s);
    EXPECT_TRUE(refusal.text.contains(u"| Причина отказа в запросе в ФНС России:| Для контрагента не указан ИНН||"_s))
        << refusal.text.toStdString();

    const MessageBoxRequest failure = innCheckResultBox(organisation(), readInnCheckAnswer("nothing", false));
    EXPECT_EQ(failure.text, u" Не удалось выполнить запрос в ФНС России !"_s);

    const MessageBoxRequest question = innCheckBankQuestion(organisation(), u"Неверный контрольный ключ счета"_s);
    EXPECT_EQ(question.text, u"| В банковских реквизитах контрагента:| ООО \"Ромашка\"|| Обнаружена ошибка:| Неверный "
                             u"контрольный ключ счета|| Продолжить проверку с запросом на сайт ФНС России ?"_s);
    EXPECT_EQ(question.defaultButton, 1);
}

TEST(InnRelayTest, IsTheMakersSecondServerUnlessTheSettingsSayOtherwise)
{
    TempFolder folder;
    QSettings preferences(folder.file(u"preferences.ini"_s), QSettings::IniFormat);
    EXPECT_EQ(InnRelay::fromPreferences(preferences).url, u"https://www.veltrano.com/fns2.php"_s);
    EXPECT_EQ(InnRelay::fromPreferences(preferences).timeout, InnRelay::kDefaultTimeout);

    preferences.setValue(u"ServerUrl2"_s, u"http://mirror.example/"_s);
    EXPECT_EQ(InnRelay::fromPreferences(preferences).url, u"http://mirror.example/fns2.php"_s);
    preferences.setValue(u"InnCheckUrl"_s, u"http://relay.example/check.php"_s);
    preferences.setValue(u"InnCheckTimeout"_s, 3);
    EXPECT_EQ(InnRelay::fromPreferences(preferences).url, u"http://relay.example/check.php"_s);
    EXPECT_EQ(InnRelay::fromPreferences(preferences).timeout, 3s);
}

class InnCheckCommandTest : public InnCheckTest {
protected:
    CommandRun run(const QStringList &args)
    {
        return runCommand([&](QTextStream &out, QTextStream &err) {
            return runInnCheckCommand(args, *parties.store.session, relay(), out, err);
        });
    }

    CounterpartyFixture parties;
};

TEST_F(InnCheckCommandTest, PrintsTheStatusAndExitsByIt)
{
    const std::int64_t number = parties.addCounterparty(u"ООО \"Ромашка\""_s, [](Record &card) {
        card.setText(CLI::INN, kOrganisationInn);
        card.setText(CLI::KPP, kKpp);
    });
    const QStringList args{u"check-inn"_s, QString::number(number), u"--date"_s, u"05.03.2026"_s};

    server.serve(kOrganisationQuery, {200, answer("0")});
    CommandRun active = run(args);
    EXPECT_EQ(active.exitCode, 0);
    EXPECT_EQ(active.out, u"Статус в ФНС России: 0\nНалогоплательщик ЮЛ зарегистрирован в ЕГРН и имел статус действующего в "
                          u"интервале ± 6 дней от даты запроса\n"_s);

    server.serve(kOrganisationQuery, {200, answer("2")});
    CommandRun inactive = run(args);
    EXPECT_EQ(inactive.exitCode, 1);
    EXPECT_TRUE(inactive.out.contains(u"Налогоплательщик ЮЛ зарегистрирован в ЕГРН\n(в запросе не была указана дата)"_s))
        << inactive.out.toStdString();

    server.serve(kOrganisationQuery, {200, answer("0\r\n")});
    CommandRun noAnswer = run(args);
    EXPECT_EQ(noAnswer.exitCode, 3);
    EXPECT_TRUE(noAnswer.err.startsWith(kNoAnswer)) << noAnswer.err.toStdString();
}

TEST_F(InnCheckCommandTest, RefusesBadUsageAndUnknownCounterparties)
{
    const std::int64_t noInn = parties.addCounterparty(u"Без ИНН"_s);
    EXPECT_EQ(run({u"check-inn"_s, QString::number(noInn)}).exitCode, 1);
    EXPECT_EQ(run({u"check-inn"_s, u"999"_s}).exitCode, 2);
    EXPECT_EQ(run({u"check-inn"_s}).exitCode, 2);
    EXPECT_EQ(run({u"check-inn"_s, QString::number(noInn), u"--date"_s, u"32.13.2026"_s}).exitCode, 2);
    EXPECT_EQ(server.requests(u"/fns2.php"_s), 0);
}

} // namespace
} // namespace kovrida::test
