// The spreadsheet exchange of counterparties through LibreOffice, by the command line: a directory
// written and read back into an empty one, and files that must change nothing.
#include "cli/ExitCode.h"
#include "cli/SpreadsheetCommands.h"
#include "directories/sheet/CounterpartySheet.h"
#include "output/office/Spreadsheet.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "tests/directories/CounterpartyFixture.h"
#include "tests/support/CommandRun.h"
#include "tests/support/FileBytes.h"

#include <gtest/gtest.h>

#include <map>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;

// The number of cards exported and read back; the import summary must report exactly this many.
constexpr int kCounterparties = 1000;

// Runs the "clients" spreadsheet command against the fixture's session and captures the exit code,
// standard output and error text.
test::CommandRun clients(test::CounterpartyFixture &fixture, const QStringList &args)
{
    return test::runCommand([&](QTextStream &out, QTextStream &err) {
        return runSpreadsheetCommand(QStringList{u"clients"_s} + args, *fixture.store.session, out, err);
    });
}

// The fields a spreadsheet carries, each as text, the kind by its name; by unique code.
std::map<std::int64_t, QStringList> exchanged(test::CounterpartyFixture &fixture)
{
    // Kind numbers are mapped to names so that the source and target stores are compared by kind
    // name, whatever numbers each store gave its kinds.
    std::map<std::int64_t, QString> kinds;
    auto kindTable = test::openTable(*fixture.store.session, "CVid");
    kindTable->set();
    while (kindTable->next())
        kinds[kindTable->record().integer(CVI::NUMBER)] = kindTable->record().text(CVI::NAME);
    std::map<std::int64_t, QStringList> records;
    auto table = test::openTable(*fixture.store.session, "Clients");
    table->set();
    while (table->next()) {
        const Record &client = table->record();
        QStringList fields;
        // Each text field goes into the list in this fixed order, followed by the kind name and
        // then the six integer fields, so two lists compare position by position.
        for (const Field field : {CLI::PAY_1, CLI::NAME, CLI::INN, CLI::KPP, CLI::BANK1, CLI::COUNT1, CLI::COUNT2, CLI::BIK1,
                                  CLI::BIK2, CLI::ADRESS, CLI::MESSAGEX, CLI::PHONE_1, CLI::PHONE_2, CLI::P_REM_1})
            fields << client.text(field);
        fields << kinds[client.integer(CLI::CVID)];
        for (const Field field : {CLI::BLACKLIS, CLI::HOME, CLI::NOSTAMP, CLI::NO2SEAL, CLI::FIZIK, CLI::COLOR})
            fields << QString::number(client.integer(field));
        // Keyed by the unique code, so the comparison also checks that the import keeps each
        // card's code.
        records[client.integer(CLI::NOMER)] = fields;
    }
    return records;
}

void fillDirectory(test::CounterpartyFixture &fixture)
{
    // Three kinds, given out in turn by `n % 3`.
    const std::int64_t kinds[] = {fixture.addKind(u"Поставщики"_s), fixture.addKind(u"Покупатели"_s), fixture.addKind(u"Бюджет"_s)};
    for (int n = 0; n < kCounterparties; ++n) {
        fixture.addCounterparty(u"ООО \"Контрагент %1\""_s.arg(n, 4, 10, QChar(u'0')), [&](Record &card) {
            card.setText(CLI::NAME, u"Контр %1"_s.arg(n));
            // Card 0 gets an INN with two leading zeros. The check at the end shows that the zeros
            // survive the spreadsheet and the value is not read back as a number.
            card.setText(CLI::INN, n == 0 ? u"0012345678"_s : u"77%1"_s.arg(n, 8, 10, QChar(u'0')));
            card.setText(CLI::KPP, u"0%1"_s.arg(n, 8, 10, QChar(u'0')));
            // The double blank here, and the quotes and semicolon in the address below, check that
            // text comes back unchanged.
            card.setText(CLI::BANK1, u"ПАО  Банк, г. Москва"_s);
            card.setText(CLI::COUNT1, u"00702810%1"_s.arg(n, 12, 10, QChar(u'0')));
            card.setText(CLI::COUNT2, u"30101810400000000225"_s);
            card.setText(CLI::BIK1, u"044525225"_s);
            card.setText(CLI::ADRESS, u"г. Москва, ул. Тверская, д. %1; \"офис\""_s.arg(n));
            // Every seventh card has a note and the rest leave the cell empty, so empty cells go
            // through the round trip too.
            card.setText(CLI::MESSAGEX, n % 7 == 0 ? u"Проверить договор"_s : QString());
            card.setText(CLI::PHONE_1, u"+7 (495) 000-%1"_s.arg(n, 4, 10, QChar(u'0')));
            card.setInteger(CLI::CVID, kinds[n % 3]);
            // The flags are 0 or 1 from their predicates. `n % 18` spreads the colour over 0 to
            // 17.
            card.setInteger(CLI::BLACKLIS, n % 11 == 0);
            card.setInteger(CLI::HOME, n == 1);
            card.setInteger(CLI::FIZIK, n % 5 == 0);
            card.setInteger(CLI::COLOR, n % 18);
        });
    }
}

TEST(CounterpartyExchangeOffice, AThousandCounterpartiesComeBackFieldByField)
{
    test::CounterpartyFixture source;
    fillDirectory(source);
    const QString file = source.store.folder.file(u"Клиенты.ods"_s);
    const auto written = clients(source, {u"export"_s, file});
    ASSERT_EQ(written.exitCode, kExitOk) << written.err.toStdString();

    test::CounterpartyFixture target;
    // The target is a fresh fixture with no cards and no kinds, so everything it ends up with
    // comes from the file.
    const auto read = clients(target, {u"import"_s, file});
    ASSERT_EQ(read.exitCode, kExitOk) << read.err.toStdString();
    // Both counts must be 1000: every row was read and every row was added.
    EXPECT_EQ(read.out.trimmed(), u"Удалось считать записей: 1000 Добавлено записей в БД: 1000"_s);
    const auto before = exchanged(source);
    const auto after = exchanged(target);
    ASSERT_EQ(after.size(), before.size());
    for (const auto &[code, fields] : before) {
        ASSERT_TRUE(after.contains(code)) << code;
        EXPECT_EQ(after.at(code), fields) << code;
    }
    // The test takes the smallest code as the first card added, the one whose INN starts with
    // zeros. Field 2 is CLI::INN in the order built above.
    EXPECT_EQ(after.begin()->second[2], u"0012345678"_s);
}

TEST(CounterpartyExchangeOffice, BrokenFilesAndWrongCellsChangeNothing)
{
    test::CounterpartyFixture fixture;
    fixture.addCounterparty(u"ООО \"Альфа\""_s);
    const QString broken = fixture.store.folder.file(u"broken.ods"_s);
    // The bytes begin like a ZIP archive but are not a spreadsheet, so opening fails.
    test::writeBytes(broken, "PK\x03\x04 not a spreadsheet at all");

    // A header row and one data row, filled below.
    SheetTable wrong{u"Лист1"_s, {}, {{}, {}}};
    for (const QString &header : counterpartySheetHeader())
        wrong.rows[0].push_back({header});
    // Columns are numbered from 1. Column 1 holds the name and column 22 holds "300". The second
    // value of each cell is true for the columns after kKindColumn.
    for (int column = 1; column <= kCounterpartySheetColumns; ++column)
        wrong.rows[1].push_back({column == 1 ? u"ООО \"Бета\""_s : column == 22 ? u"300"_s : QString(), column > kKindColumn});
    const QString wrongWidth = fixture.store.folder.file(u"wrong.xls"_s);
    // A false result is taken here as a successful write.
    ASSERT_FALSE(writeSpreadsheet(wrong, wrongWidth, {}));

    struct Case {
        const char *name;
        QString file;
        QString message;
    } const cases[] = {
        {"broken", broken, u"Не удалось открыть файл в OO / Libre Calc: "_s + broken},
        {"wrong_width", wrongWidth, u"Не удалось выполнить операцию ! Строка 2: столбец 22 («Цвет»): «300» не число от 0 до 255"_s},
        {"missing", fixture.store.folder.file(u"none.xlsx"_s), u"Не удалось найти файл для загрузки данных в справочник !"_s},
    };
    // The existing fixture card is left in place, so after each failed import the table must still
    // hold exactly that one record.
    for (const Case &c : cases) {
        // Even with duplicates set to "add", a rejected file adds nothing.
        const auto run = clients(fixture, {u"import"_s, c.file, u"--duplicates"_s, u"add"_s});
        EXPECT_EQ(run.exitCode, kExitBadUsage) << c.name;
        EXPECT_TRUE(run.err.startsWith(c.message)) << c.name << ": " << run.err.toStdString();
        EXPECT_EQ(*test::openTable(*fixture.store.session, "Clients")->records(), 1) << c.name;
    }

    const QString form = fixture.store.folder.file(u"form.xlsx"_s);
    // The template is a form with no data rows; importing it succeeds and reports zero read and
    // zero added.
    ASSERT_EQ(clients(fixture, {u"template"_s, form}).exitCode, kExitOk);
    const auto empty = clients(fixture, {u"import"_s, form});
    EXPECT_EQ(empty.out.trimmed(), u"Удалось считать записей: 0 Добавлено записей в БД: 0"_s) << empty.err.toStdString();
}

} // namespace
} // namespace kovrida
