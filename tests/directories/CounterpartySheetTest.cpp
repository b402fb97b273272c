// The spreadsheet exchange of counterparties without the office suite: the CSV LibreOffice writes of
// a sheet, a row and its counterparty both ways, and the import of the rows of a sheet.
#include "directories/sheet/CounterpartyExchange.h"
#include "directories/sheet/CounterpartySheet.h"
#include "output/office/CsvText.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "tests/directories/CounterpartyFixture.h"

#include <gtest/gtest.h>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;

TEST(CsvText, ReadsTheRowsLibreOfficeWrites)
{
    struct Case {
        const char *name;
        QString text;
        std::vector<QStringList> rows;
    } const cases[] = {
        {"plain_with_empty_fields", u"a,,b\nc,d,\n"_s, {{u"a"_s, {}, u"b"_s}, {u"c"_s, u"d"_s, {}}}},
        {"quoted_separator_quote_and_line_break", u"\"x, \"\"y\"\"\",\"1\r\n2\"\r\nz\r\n"_s,
         {{u"x, \"y\""_s, u"1\r\n2"_s}, {u"z"_s}}},
        {"leading_zeros_and_no_last_line_break", u"\"0012345678\",007"_s, {{u"0012345678"_s, u"007"_s}}},
        {"empty_quoted_field_is_a_row", u"\"\"\n"_s, {{QString()}}},
        {"nothing", QString(), {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(csvRows(c.text), c.rows) << c.name;
}

// A full row of the sheet, the 22 columns filled.
QStringList fullRow()
{
    return {u"  ООО \"Альфа\"  "_s, u""_s, u"0012345678"_s, u"001201001"_s, u"ПАО Сбербанк"_s, u"00702810938000000001"_s,
            u"30101810400000000225"_s, u"044525225"_s, u"044525000"_s, u"г. Москва"_s, u"Проверить договор"_s,
            u"+7 495 000-00-00"_s, u"+7 495 000-00-01"_s, u"бухгалтерия"_s, u"Поставщики"_s, u"7"_s, u"0"_s, u"1"_s,
            u"1"_s, u"0"_s, u"1234"_s, u"11"_s};
}

TEST(CounterpartySheet, RowReadsIntoACounterpartyAndBack)
{
    auto read = counterpartyFromSheetRow(fullRow());
    ASSERT_TRUE(std::holds_alternative<SheetCounterparty>(read)) << std::get<SheetRowFault>(read).text.toStdString();
    const SheetCounterparty &counterparty = std::get<SheetCounterparty>(read);
    const Record &client = counterparty.client;
    EXPECT_EQ(client.text(CLI::PAY_1), u"ООО \"Альфа\""_s);
    EXPECT_EQ(client.text(CLI::NAME), u"ООО \"Альфа\""_s) << "a blank short name is the full name's start";
    EXPECT_EQ(client.text(CLI::INN), u"0012345678"_s);
    EXPECT_EQ(client.text(CLI::COUNT1), u"00702810938000000001"_s);
    EXPECT_EQ(client.integer(CLI::BLACKLIS), 1) << "any non-zero flag is 1";
    EXPECT_EQ(client.integer(CLI::HOME), 0);
    EXPECT_EQ(client.integer(CLI::NOMER), 1234);
    EXPECT_EQ(client.integer(CLI::COLOR), 11);
    EXPECT_EQ(counterparty.kindName, u"Поставщики"_s);

    const std::vector<SheetCell> row = counterpartySheetRow(client, counterparty.kindName);
    ASSERT_EQ(row.size(), std::size_t(kCounterpartySheetColumns));
    QStringList written;
    for (const SheetCell &cell : row)
        written << cell.value;
    QStringList expected = fullRow();
    expected[0] = expected[1] = u"ООО \"Альфа\""_s;
    expected[15] = u"1"_s;
    EXPECT_EQ(written, expected);
    EXPECT_FALSE(row[2].number) << "an INN is text";
    EXPECT_TRUE(row[20].number);
}

TEST(CounterpartySheet, RowRules)
{
    struct Case {
        const char *name;
        int column; // 1-based
        QString cell;
        Field field;
        std::int64_t number;
        QString text;
    } const cases[] = {
        {"twelve_digit_inn_is_a_person", 3, u"500100732259"_s, CLI::FIZIK, 1, {}},
        {"person_flag_as_given", 20, u"3"_s, CLI::FIZIK, 3, {}},
        {"blank_code_is_none", 21, u""_s, CLI::NOMER, 0, {}},
        {"long_text_cut_to_its_field", 4, QString(40, u'7'), CLI::KPP, 0, QString(30, u'7')},
        {"long_name_gives_twenty_characters", 1, QString(30, u'Я'), CLI::NAME, 0, QString(20, u'Я')},
    };
    for (const Case &c : cases) {
        QStringList row = fullRow();
        row[1].clear();
        row[c.column - 1] = c.cell;
        const auto read = counterpartyFromSheetRow(row);
        ASSERT_TRUE(std::holds_alternative<SheetCounterparty>(read)) << c.name;
        const Record &client = std::get<SheetCounterparty>(read).client;
        if (c.text.isNull())
            EXPECT_EQ(client.integer(c.field), c.number) << c.name;
        else
            EXPECT_EQ(client.text(c.field), c.text) << c.name;
    }
}

TEST(CounterpartySheet, RowsOfWrongWidthsAreFaults)
{
    struct Case {
        const char *name;
        int column;
        QString cell;
        QString fault;
    } const cases[] = {
        {"cell_after_the_last_column", 23, u"лишнее"_s, u"в столбце 23 есть данные"_s},
        {"colour_too_wide", 22, u"300"_s, u"столбец 22 («Цвет»): «300» не число от 0 до 255"_s},
        {"code_not_a_number", 21, u"12А"_s, u"столбец 21 («Уникальный код»)"_s},
        {"flag_not_a_number", 16, u"да"_s, u"столбец 16"_s},
        {"character_without_windows_1251", 1, u"ООО 中"_s, u"PAY_1"_s},
    };
    for (const Case &c : cases) {
        QStringList row = fullRow();
        while (row.size() < c.column)
            row << QString();
        row[c.column - 1] = c.cell;
        const auto read = counterpartyFromSheetRow(row);
        ASSERT_TRUE(std::holds_alternative<SheetRowFault>(read)) << c.name;
        EXPECT_TRUE(std::get<SheetRowFault>(read).text.contains(c.fault)) << c.name << ": " << std::get<SheetRowFault>(read).text.toStdString();
    }
}

class SheetImportTest : public ::testing::Test {
protected:
    SheetImportTest()
    {
        parties.addKind(u"  "_s);
        defaultKind = parties.addKind(u"Банки"_s);
        parties.addKind(u"Покупатели"_s);
        existing = parties.addCounterparty(u"ООО \"Альфа\""_s);
    }

    // A sheet of the header and rows with these full names, codes and kinds.
    static std::vector<QStringList> sheet(const std::vector<std::tuple<QString, QString, QString>> &rows)
    {
        std::vector<QStringList> sheet{counterpartySheetHeader()};
        for (const auto &[name, code, kind] : rows) {
            QStringList row(kCounterpartySheetColumns);
            row[0] = name;
            row[kKindColumn - 1] = kind;
            row[20] = code;
            sheet.push_back(row);
        }
        return sheet;
    }

    SheetImportResult import(const std::vector<QStringList> &rows, bool skipDuplicates = false)
    {
        SheetImportOptions options;
        options.skipDuplicateNames = skipDuplicates;
        return importSheetRows(*parties.store.session, rows, options);
    }

    std::int64_t count(const char *label) { return *test::openTable(*parties.store.session, label)->records(); }

    // The kind of the counterparty of this name.
    std::int64_t kindOf(const QString &name)
    {
        auto clients = test::openTable(*parties.store.session, "Clients");
        clients->set();
        while (clients->next()) {
            if (clients->record().text(CLI::PAY_1) == name)
                return clients->record().integer(CLI::CVID);
        }
        return -1;
    }

    test::CounterpartyFixture parties;
    std::int64_t defaultKind = 0;
    std::int64_t existing = 0;
};

TEST_F(SheetImportTest, AddsUpToTheFirstEmptyRowCreatingEachNewKindOnce)
{
    auto rows = sheet({{u"ООО \"Бета\""_s, {}, u"Поставщики"_s},
                       {u"ООО \"Гамма\""_s, {}, u"Поставщики"_s},
                       {u"ООО \"Дельта\""_s, {}, {}},
                       {u"ООО \"Альфа\""_s, {}, u"покупатели"_s},
                       {{}, {}, {}},
                       {u"ООО \"После пустой\""_s, {}, {}}});
    const SheetImportResult result = import(rows);
    ASSERT_FALSE(result.failure) << result.failure->toStdString();
    EXPECT_EQ(result.read, 4);
    EXPECT_EQ(result.added, 4);
    EXPECT_EQ(importReport(result), u" Удалось считать записей: 4| Добавлено записей в БД: 4"_s);
    EXPECT_EQ(count("CVid"), 4) << "one new kind";
    EXPECT_EQ(kindOf(u"ООО \"Бета\""_s), kindOf(u"ООО \"Гамма\""_s));
    EXPECT_EQ(kindOf(u"ООО \"Дельта\""_s), defaultKind) << "a blank kind is the first named one";
    EXPECT_EQ(kindOf(u"ООО \"После пустой\""_s), -1);
    EXPECT_EQ(count("Clients"), 5);
}

TEST_F(SheetImportTest, DuplicateNamesAreReadButNotAddedWhenAsked)
{
    const SheetImportResult result = import(sheet({{u"ООО \"Альфа\""_s, {}, {}}, {u"ООО \"альфа\""_s, {}, {}}}), true);
    ASSERT_FALSE(result.failure);
    EXPECT_EQ(result.read, 2);
    EXPECT_EQ(result.added, 1) << "only the same name exactly is a duplicate";
}

TEST_F(SheetImportTest, TheHeaderAloneAddsNothing)
{
    const SheetImportResult result = import({counterpartySheetHeader()});
    ASSERT_FALSE(result.failure);
    EXPECT_EQ(importReport(result), u" Удалось считать записей: 0| Добавлено записей в БД: 0"_s);
}

TEST_F(SheetImportTest, FailuresLeaveTheDirectoryAsItWas)
{
    std::vector<QStringList> pastTheLimit = sheet({});
    pastTheLimit.resize(kLastSheetRow + 1, QStringList{u"ООО"_s});
    std::vector<QStringList> wrongWidth = sheet({{u"ООО \"Бета\""_s, {}, u"Новый вид"_s}, {u"ООО \"Гамма\""_s, u"код"_s, {}}});
    struct Case {
        const char *name;
        std::vector<QStringList> rows;
        QString message;
        bool refused;
    } const cases[] = {
        {"taken_code", sheet({{u"ООО \"Бета\""_s, {}, u"Новый вид"_s}, {u"ООО \"Гамма\""_s, QString::number(existing), {}}}),
         u" Не удалось выполнить операцию !|| Строка 3: "_s, true},
        {"wrong_width", wrongWidth, u" Не удалось выполнить операцию !|| Строка 3: столбец 21"_s, false},
        {"past_the_row_limit", pastTheLimit, u" Не удалось выполнить операцию !|| В файле больше 99999 строк"_s, false},
    };
    for (const Case &c : cases) {
        const SheetImportResult result = import(c.rows);
        ASSERT_TRUE(result.failure) << c.name;
        EXPECT_TRUE(result.failure->startsWith(c.message)) << c.name << ": " << result.failure->toStdString();
        EXPECT_EQ(result.refused, c.refused) << c.name;
        EXPECT_EQ(count("Clients"), 1) << c.name;
        EXPECT_EQ(count("CVid"), 3) << c.name;
    }
    SheetImportResult full = import(std::vector<QStringList>(pastTheLimit.begin(), pastTheLimit.end() - 1));
    EXPECT_FALSE(full.failure) << "99,999 rows are within the limit";
    EXPECT_EQ(full.added, kLastSheetRow - 1);
}

} // namespace
} // namespace kovrida
