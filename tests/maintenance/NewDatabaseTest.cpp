// The starter records of a new database: what they are, that they come once, and that any record in
// one of the tables they fill stops them.
#include "maintenance/NewDatabase.h"
#include "store/Dates.h"
#include "tests/store/RefusedWrites.h"
#include "tests/store/StoreRows.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>

#include <QDate>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::openTable;
using test::rows;

const DayNumber kWorkingDay = dayNumberFromDate(QDate(2026, 3, 5));

TEST(NewDatabase, StarterRecordsAreAddedOnce)
{
    test::StoreFixture store;
    ASSERT_EQ(CreateNewBase(*store.session, kWorkingDay).outcome, NewBaseOutcome::Created);

    auto setup = openTable(*store.session, "SetUp");
    EXPECT_EQ(rows(*setup, {"AUTOX", "CURRENTX", "NAME", "PROJECT", "KE", "FORMATS", "CASSATION", "DOPOLN", "PERIOD", "NDS", "NAME_NALOG_2"}),
              QStringList{u"1|1|Текущая настройка|1|1|4|1||91|22|в т.ч. НДС"_s});
    auto kinds = openTable(*store.session, "CVid");
    EXPECT_EQ(rows(*kinds, {"NUMBER", "NAME"}), (QStringList{u"1|Предприятия"_s, u"2|Клиенты"_s, u"3|Поставщики"_s}));
    auto clients = openTable(*store.session, "Clients");
    EXPECT_EQ(rows(*clients, {"NOMER", "PAY_1", "INN", "KPP", "HOME", "CVID", "NAME"}),
              (QStringList{u"1|Свои реквизиты|1234567890|123|1|1|Фирма"_s, u"2|Клиент|1234554321|0|0|2|ООО"_s,
                           u"3|Поставщик|1122334455|312|0|3|ЗАО"_s}));
    auto projects = openTable(*store.session, "Vid");
    const QString opened = QString::number(kWorkingDay);
    EXPECT_EQ(rows(*projects, {"NUMBER", "NAME", "DATE_S"}),
              (QStringList{u"1|Основной проект|"_s + opened, u"2|Строительство|"_s + opened, u"3|Торговля|"_s + opened}));
    auto kindsOfPayment = openTable(*store.session, "Chem");
    EXPECT_EQ(rows(*kindsOfPayment, {"NUMBER", "NAME"}), (QStringList{u"1|Почтой"_s, u"2|Телеграфом"_s, u"3|Электронно"_s}));
    auto templates = openTable(*store.session, "Remark");
    const QString included = u"НДС в том числе в сумме платежа|В том числе НДС $Проц_2$ $Сумма_2_12345$= руб."_s;
    const QString onTop = u"НДС сверху от суммы платежа|$Имя_налога_1_12345$ из расчета\u00A0$Проц_1$ равен $Сумма_1_12345$= руб."_s;
    EXPECT_EQ(rows(*templates, {"NUMBER", "NAME", "REMARK", "CALC", "TYPE_INS"}),
              (QStringList{u"1|"_s + included + u"|1|Добавить"_s, u"2|"_s + onTop + u"|1|Добавить"_s,
                           u"3|"_s + included + u"|0|Добавить"_s, u"4|"_s + onTop + u"|0|Добавить"_s}));

    EXPECT_EQ(CreateNewBase(*store.session, kWorkingDay).outcome, NewBaseOutcome::NotEmpty);
    EXPECT_EQ(setup->records(), 1);
    EXPECT_EQ(templates->records(), 4);
    EXPECT_TRUE(store.box.shown().empty());
}

TEST(NewDatabase, AnyRecordInOneOfTheTablesStopsTheStarterRecords)
{
    const char *tables[] = {"Chem", "SetUp", "Plat", "Clients", "CVid", "Vid", "Remark"};
    const char *checked[] = {"SetUp", "Plat", "Clients", "CVid", "Vid", "Remark", "Chem"};
    for (const char *filled : tables) {
        SCOPED_TRACE(filled);
        test::StoreFixture store;
        auto table = openTable(*store.session, filled);
        table->clear();
        ASSERT_TRUE(table->addNumbered());
        EXPECT_EQ(CreateNewBase(*store.session, kWorkingDay).outcome, NewBaseOutcome::NotEmpty);
        for (const char *label : checked)
            EXPECT_EQ(openTable(*store.session, label)->records(), label == std::string_view(filled) ? 1 : 0) << label;
    }
}

TEST(NewDatabase, FailedStartLeavesTheBaseEmptyForTheNextStart)
{
    test::StoreFixture store;
    openTable(*store.session, "Remark");
    test::refuseWrites(store.paths.filePath(DataFile::Plat), "Rema1", "INSERT", "new.NUMBER = 3");
    const NewBaseResult result = CreateNewBase(*store.session, kWorkingDay);
    EXPECT_EQ(result.outcome, NewBaseOutcome::Failed);
    for (const char *label : {"SetUp", "Clients", "CVid", "Vid", "Remark", "Chem"})
        EXPECT_EQ(openTable(*store.session, label)->records(), 0) << label;
    EXPECT_TRUE(store.box.shown().empty()); // nothing is shown while the transaction holds the file
    EXPECT_EQ(result.error.operation, StoreOperation::Add);
    EXPECT_EQ(result.error.table, QStringLiteral("Remark"));
}

} // namespace
} // namespace kovrida
