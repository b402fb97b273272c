// The counterparty card, the register of counterparties and the register of faulty requisites, read
// back from the PDF a user would print.

#include "cli/DirectoriesCommands.h"
#include "directories/BikDirectory.h"
#include "directories/CounterpartyReports.h"
#include "output/report/ReportExport.h"
#include "store/Fields.h"
#include "tests/directories/CounterpartyFixture.h"
#include "tests/output/PdfTools.h"
#include "tests/support/CommandRun.h"
#include "tests/support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace kovrida::test {
namespace {

// A fixed day, so the dated title of the faulty register is the same on every run.
constexpr DayNumber kReportDay = 84000;

// A counterparty with a valid INN, KPP and accounts at a bank of the directory.
void validRequisites(Record &record)
{
    // Used together as one valid set: the INN and accounts pass their checks, and the BIK and
    // correspondent account match the bank that the faulty-requisites test adds.
    record.setText(CLI::INN, u"7707083893"_s);
    record.setText(CLI::KPP, u"773601001"_s);
    record.setText(CLI::BIK1, u"044525225"_s);
    record.setText(CLI::COUNT1, u"40702810938000000001"_s);
    record.setText(CLI::COUNT2, u"30101810400000000225"_s);
    record.setText(CLI::BANK1, u"ПАО СБЕРБАНК, г. Москва"_s);
}

QString pdfOf(const Report &report, const TempFolder &folder)
{
    // Every call writes the same file in the folder, so each PDF replaces the last.
    const QString file = folder.file(u"report.pdf"_s);
    const ExportedReport exported = exportReport(report, PageFilter{}, file);
    // gtest evaluates the streamed message only when the expectation fails, so `failure` is
    // dereferenced only when it is set.
    EXPECT_FALSE(exported.failure) << exported.failure->message.toStdString();
    return pdfText(file);
}

// The text of a PDF with its runs of blanks and line breaks made one blank, so that values wrapped
// in their cells still read as one phrase.
QString flat(const QString &text)
{
    // simplified() trims the ends and turns every inner run of whitespace into one blank.
    return text.simplified();
}

class CounterpartyReportsTest : public ::testing::Test {
protected:
    CounterpartyFixture data;
    TempFolder output;
};

TEST_F(CounterpartyReportsTest, CardShowsEveryRequisiteUnderTheTitleOfItsKind)
{
    const auto number = data.addCounterparty(u"ООО \"Ромашка и партнеры\""_s, [](Record &r) {
        validRequisites(r);
        r.setText(CLI::BIK2, u"045004641"_s);
        r.setText(CLI::ADRESS, u"г. Москва, ул. Вавилова, д. 19"_s);
        r.setText(CLI::PHONE_1, u"+7 495 500-55-50"_s);
        r.setText(CLI::P_REM_1, u"бухгалтерия"_s);
        r.setText(CLI::PHONE_2, u"+7 495 500-55-51"_s);
        r.setText(CLI::P_REM_2, u"приемная"_s);
    });
    const Record counterparty = data.counterparty(number);
    const QString text = flat(pdfOf(counterpartyCardReport(counterparty), output));

    EXPECT_TRUE(text.startsWith(u"Карточка контрагента"_s)) << text.toStdString();
    // Each label is followed by its value. The second BIK is printed right after the correspondent
    // account.
    for (const QString &expected : {u"Наименование ООО \"Ромашка и партнеры\""_s, u"ИНН 7707083893"_s, u"КПП 773601001"_s,
                                    u"Банк ПАО СБЕРБАНК, г. Москва"_s, u"БИК 044525225"_s,
                                    u"Расчетный счет 40702810938000000001"_s,
                                    u"Корреспондентский счет 30101810400000000225 045004641"_s,
                                    u"Адрес г. Москва, ул. Вавилова, д. 19"_s, u"Телефоны и факс"_s,
                                    u"Телефон +7 495 500-55-50 бухгалтерия"_s, u"Факс +7 495 500-55-51 приемная"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\nin: " << text.toStdString();

    // The same card marked as the user's own enterprise takes the other title and still fits on
    // one page.
    Record enterprise = counterparty;
    enterprise.setInteger(CLI::HOME, 1);
    const Report card = counterpartyCardReport(enterprise);
    EXPECT_EQ(card.title, u"Карточка предприятия"_s);
    EXPECT_EQ(card.pages.size(), 1u);
    EXPECT_TRUE(flat(pdfOf(card, output)).startsWith(u"Карточка предприятия"_s));
}

TEST_F(CounterpartyReportsTest, SelectionFollowsTheTabsOfTheList)
{
    Record record(tableDef("Clients"));
    // Copies `record` and changes one field. `record` is captured by reference, and the cases are
    // built after its name is set below, so every copy carries the name.
    const auto with = [&](Field field, std::int64_t value) {
        Record changed = record;
        changed.setInteger(field, value);
        return changed;
    };
    record.setText(CLI::PAY_1, u"Альфа"_s);
    // A card with no name at all.
    Record unnamed(tableDef("Clients"));
    struct Case {
        const char *name;
        CounterpartySelection selection;
        Record counterparty;
        bool passes;
    } cases[] = {
        {"all: named", {1, 0}, record, true},
        {"all: a card without a name", {1, 0}, unnamed, false},
        {"kind: the chosen one", {2, 7}, with(CLI::CVID, 7), true},
        {"kind: another one", {2, 7}, with(CLI::CVID, 3), false},
        {"enterprises: own", {3, 0}, with(CLI::HOME, 1), true},
        {"enterprises: a counterparty", {3, 0}, record, false},
        {"working list: not black-listed", {4, 0}, record, true},
        {"working list: black-listed", {4, 0}, with(CLI::BLACKLIS, 1), false},
        {"black list: black-listed", {5, 0}, with(CLI::BLACKLIS, 1), true},
        {"black list: not black-listed", {5, 0}, record, false},
        {"every card: even unnamed", {6, 0}, unnamed, true},
        {"no such tab", {7, 0}, record, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each selection is given as tab then kind. The kind matters only on tab 2, and tab 7
        // passes nothing.
        EXPECT_EQ(c.selection.passes(c.counterparty), c.passes);
    }
}

TEST_F(CounterpartyReportsTest, RegisterListsTheSelectedCounterpartiesByNameOverItsSheets)
{
    const auto kind = data.addKind(u"Поставщики"_s);
    data.addCounterparty(u"Яблоко"_s, [&](Record &r) { validRequisites(r); r.setInteger(CLI::CVID, kind); });
    data.addCounterparty(u"Береза"_s, [&](Record &r) {
        validRequisites(r);
        r.setInteger(CLI::CVID, kind);
        r.setText(CLI::BIK2, u"045004641"_s);
        r.setText(CLI::ADRESS, u"г. Тверь"_s);
    });
    data.addCounterparty(u"Вне вида"_s, validRequisites);

    // Tab 2 with this kind; the card of no kind is left out. The result is sorted by name, so
    // Береза comes first although it was added later.
    const auto selected = selectedCounterparties(*data.store.session, {2, kind});
    ASSERT_TRUE(selected);
    ASSERT_EQ(selected->size(), 2u);
    EXPECT_EQ(selected->at(0).text(CLI::PAY_1).trimmed(), u"Береза"_s);
    EXPECT_EQ(selected->at(1).text(CLI::PAY_1).trimmed(), u"Яблоко"_s);

    const QString text = pdfOf(counterpartyRegisterReport(*selected), output);
    const QString words = flat(text);
    for (const QString &expected : {u"Реестр контрагентов"_s, u"Банковские реквизиты"_s, u"Наименование банка"_s,
                                    u"Коды учета"_s, u"р/с: 40702810938000000001"_s, u"к/с: 30101810400000000225"_s,
                                    u"ИНН: 7707083893"_s, u"КПП: 773601001"_s, u"045004641"_s, u"г. Тверь"_s})
        EXPECT_TRUE(words.contains(expected)) << expected.toStdString() << "\nin: " << text.toStdString();
    // The order by name must also hold in the printed text.
    EXPECT_LT(text.indexOf(u"Береза"_s), text.indexOf(u"Яблоко"_s));
    EXPECT_FALSE(text.contains(u"Вне вида"_s));

    // A long register goes on over several sheets, every counterparty on exactly one of them.
    std::vector<Record> many;
    // Sixty cards are enough to need more than one sheet.
    for (int i = 0; i < 60; ++i) {
        Record r(tableDef("Clients"));
        validRequisites(r);
        r.setText(CLI::PAY_1, u"Контрагент номер %1"_s.arg(i, 3, 10, QLatin1Char('0')));
        many.push_back(r);
    }
    const Report longRegister = counterpartyRegisterReport(many);
    ASSERT_GT(longRegister.pages.size(), 1u);
    const QString longText = pdfOf(longRegister, output);
    // The last sheet carries its own number, equal to the page count.
    EXPECT_TRUE(longText.contains(u"Лист %1"_s.arg(longRegister.pages.size())));
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(longText.count(u"Контрагент номер %1"_s.arg(i, 3, 10, QLatin1Char('0'))), 1) << i;
}

class FaultyRequisitesTest : public CounterpartyReportsTest {
protected:
    // Runs the register's checks over every counterparty by name, as the register does.
    std::vector<FaultyCounterparty> faulty(bool duplicates)
    {
        // The directory is built over the current store on each call, so banks added before the
        // call are seen.
        const BikDirectory banks(*data.store.session);
        FaultyRequisitesCheck check(banks, duplicates);
        // Tab 6 selects every card, even unnamed ones.
        return faultyCounterparties(*selectedCounterparties(*data.store.session, {6, 0}), check);
    }

    static QStringList names(const std::vector<FaultyCounterparty> &faulty)
    {
        QStringList names;
        for (const auto &entry : faulty)
            names << entry.counterparty.text(CLI::PAY_1).trimmed() + u": "_s + entry.fault;
        return names;
    }
};

TEST_F(FaultyRequisitesTest, ListsExactlyTheFaultyCardsAndTheLaterOfTwoWithOneInn)
{
    // Only the bank of the valid set is added. The BIK 044525974 used below stays unknown.
    data.addBank(u"044525225"_s, u"ПАО СБЕРБАНК"_s, u"30101810400000000225"_s);
    data.addCounterparty(u"А Исправный"_s, validRequisites);
    // Same INN as the card before it; only the later card is reported as the duplicate.
    data.addCounterparty(u"Б Повтор ИНН"_s, validRequisites);
    // This card also repeats the INN, but only its account checksum fault is listed.
    data.addCounterparty(u"В Повтор с ошибкой счета"_s, [](Record &r) {
        validRequisites(r);
        r.setText(CLI::COUNT1, u"40702810938000000002"_s);
    });
    // Only the last digit of the INN differs from the valid set, which breaks its check digit.
    data.addCounterparty(u"Г Неверный ИНН"_s, [](Record &r) {
        validRequisites(r);
        r.setText(CLI::INN, u"7707083894"_s);
    });
    // A 12-digit INN with the private-person flag and no KPP; its only fault is the unknown bank.
    data.addCounterparty(u"Д Неизвестный банк"_s, [](Record &r) {
        validRequisites(r);
        r.setText(CLI::INN, u"500100732259"_s);
        r.setInteger(CLI::FIZIK, 1);
        r.setText(CLI::KPP, QString());
        r.setText(CLI::BIK1, u"044525974"_s);
        r.setText(CLI::COUNT1, u"40702810380000000001"_s);
        r.setText(CLI::COUNT2, u"30101810145250000974"_s);
    });

    EXPECT_EQ(names(faulty(true)),
              QStringList({u"Б Повтор ИНН: Дублирование поля ИНН в списке контрагентов"_s,
                           u"В Повтор с ошибкой счета: Ошибка контрольной суммы в расчетном счете"_s,
                           u"Г Неверный ИНН: Ошибка в 10-ом разряде ИНН организации"_s,
                           u"Д Неизвестный банк: Неизвестный банк\n(см. справочник БИК)"_s}));
    // Without the duplicate check, Б is no longer listed and the other faults stay.
    EXPECT_EQ(names(faulty(false)),
              QStringList({u"В Повтор с ошибкой счета: Ошибка контрольной суммы в расчетном счете"_s,
                           u"Г Неверный ИНН: Ошибка в 10-ом разряде ИНН организации"_s,
                           u"Д Неизвестный банк: Неизвестный банк\n(см. справочник БИК)"_s}));

    // The last argument false gives the title that says the tax service was not consulted.
    const QString text = pdfOf(faultyRequisitesReport(faulty(true), kReportDay, false), output);
    const QString words = flat(text);
    EXPECT_TRUE(words.contains(u"Реестр контрагентов с ошибками в реквизитах на "_s + formatDate(kReportDay)
                               + u" (без проверки на сайте ФНС Росиии)"_s))
        << text.toStdString();
    EXPECT_FALSE(text.contains(u"Исправный"_s));
    // Four faulty cards, one account line each.
    EXPECT_EQ(text.count(u"р/с:"_s), 4) << text.toStdString(); // a row a faulty card
    // The tax codes stand above the name; the fault beside them, wrapped in its column.
    for (const QString &expected : {u"ИНН 7707083893 КПП 773601001"_s, u"Б Повтор ИНН"_s, u"Г Неверный ИНН"_s,
                                    u"ИНН 500100732259 "_s, u"Дублирование поля ИНН в"_s,
                                    u"Ошибка в 10-ом разряде ИНН организации"_s, u"(см. справочник БИК)"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\nin: " << text.toStdString();
}

TEST_F(FaultyRequisitesTest, SaysWhyNothingWasFound)
{
    data.addCounterparty(u"Исправный"_s, validRequisites);
    // No bank has been added here, and the valid card is still not listed.
    EXPECT_TRUE(faulty(true).empty());
    EXPECT_EQ(noFaultsMessage(true), u" Ошибки в реквизитах контрагентов отсутствуют !"_s);
    // Only the message for `false` adds the advice to load the BIK directory.
    EXPECT_TRUE(noFaultsMessage(false).contains(u"рекомендуем загрузить справочник БИК"_s));
}

TEST_F(CounterpartyReportsTest, CommandLineWritesEachReportAndRefusesWhatItCannotMake)
{
    const auto kind = data.addKind(u"Поставщики"_s);
    const auto card = data.addCounterparty(u"Поставщик с ошибкой"_s, [&](Record &r) {
        validRequisites(r);
        r.setInteger(CLI::CVID, kind);
        // An eight-character KPP, so the card fails on KPP length.
        r.setText(CLI::KPP, u"77360100"_s);
    });
    data.addCounterparty(u"Исправный вне вида"_s, validRequisites);
    qputenv("no_proxy", "127.0.0.1");
    test::LocalHttpServer relay;
    // The exact query expected for the valid card with the date given below; its requests are
    // counted to show when the relay is used.
    const QString kTaxQuery = u"/fns2.php?inn=7707083893&kpp=773601001&dt=05.03.2026"_s;
    const auto run = [&](const QStringList &args) {
        return runCommand([&](QTextStream &out, QTextStream &err) {
            // The relay points at the local server with a one-second timeout.
            return runDirectoriesCommand(args, *data.store.session, InnRelay{relay.url(u"/fns2.php"_s), 1s}, out, err);
        });
    };
    const QString file = output.file(u"out.pdf"_s);

    EXPECT_EQ(run({u"clients-report"_s, u"card"_s, QString::number(card), u"--out"_s, file}).exitCode, 0);
    EXPECT_TRUE(pdfText(file).contains(u"Поставщик с ошибкой"_s));

    // Tab 2 with the kind, so only the card of that kind is printed.
    EXPECT_EQ(run({u"clients-report"_s, u"all"_s, u"--tab"_s, u"2"_s, u"--kind"_s, QString::number(kind), u"--out"_s, file}).exitCode, 0);
    QString text = pdfText(file);
    EXPECT_TRUE(text.contains(u"Поставщик с ошибкой"_s));
    EXPECT_FALSE(text.contains(u"Исправный вне вида"_s));

    // Without a tax date the faulty register asks nothing, as the zero request count below shows.
    EXPECT_EQ(run({u"clients-report"_s, u"faulty"_s, u"--out"_s, file}).exitCode, 0);
    text = pdfText(file);
    EXPECT_TRUE(text.contains(u"Поставщик с ошибкой"_s));
    EXPECT_TRUE(text.contains(u"Ошибка в длине КПП"_s));
    EXPECT_FALSE(text.contains(u"Исправный"_s));
    EXPECT_EQ(relay.requests(kTaxQuery), 0);

    // Asked at the tax service, the card without faults of its own is listed with the status it got.
    relay.serve(kTaxQuery, {200, "//---Veltrano-Request--->\r\n4"});
    EXPECT_EQ(run({u"clients-report"_s, u"faulty"_s, u"--tax-date"_s, u"05.03.2026"_s, u"--out"_s, file}).exitCode, 0);
    text = flat(pdfText(file));
    EXPECT_TRUE(text.contains(u"(с проверкой на сайте ФНС"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Исправный вне вида"_s));
    EXPECT_TRUE(text.contains(u"не зарегистрирован в ЕГРН"_s));
    // Exactly one request with this query was made.
    EXPECT_EQ(relay.requests(kTaxQuery), 1);

    const CommandRun missing = run({u"clients-report"_s, u"card"_s, u"999"_s, u"--out"_s, output.file(u"none.pdf"_s)});
    // An unknown card number exits with 3 and writes no file.
    EXPECT_EQ(missing.exitCode, 3);
    EXPECT_TRUE(missing.err.contains(u"Нет контрагента с номером 999"_s));
    EXPECT_FALSE(QFile::exists(output.file(u"none.pdf"_s)));

    // Each line must exit with 2. They are: no --out, a card number that is not a number, an
    // unknown report, a tab that is not a number, a tax date on a report other than faulty, and a
    // day that does not exist.
    const QStringList badUsage[] = {
        {u"clients-report"_s, u"all"_s},
        {u"clients-report"_s, u"card"_s, u"abc"_s, u"--out"_s, file},
        {u"clients-report"_s, u"everything"_s, u"--out"_s, file},
        {u"clients-report"_s, u"all"_s, u"--tab"_s, u"x"_s, u"--out"_s, file},
        {u"clients-report"_s, u"all"_s, u"--tax-date"_s, u"05.03.2026"_s, u"--out"_s, file}, // only the faulty ask
        {u"clients-report"_s, u"faulty"_s, u"--tax-date"_s, u"31.02.2026"_s, u"--out"_s, file},
    };
    for (const QStringList &args : badUsage) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        EXPECT_EQ(run(args).exitCode, 2);
    }
    // An output name with an unknown extension exits with 4 and explains why on the error stream.
    const CommandRun unwritable = run({u"clients-report"_s, u"all"_s, u"--out"_s, output.file(u"report.xyz"_s)});
    EXPECT_EQ(unwritable.exitCode, 4);
    EXPECT_FALSE(unwritable.err.isEmpty());
}

} // namespace
} // namespace kovrida::test
