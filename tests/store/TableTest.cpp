// Records in key order: positioning and stepping both ways, opt and descending keys, the Russian
// order of names, values the fields cannot hold, memos and blobs, updates and deletes.
#include "store/Dates.h"
#include "store/Fields.h"
#include "store/Table.h"
#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>

namespace kovrida {
namespace {

using test::addOrder;
using test::openTable;

class TableTest : public ::testing::TestWithParam<test::Backend> {
protected:
    test::StoreFixture store{GetParam()};
};

std::vector<std::int64_t> walk(Table &table, int key, bool backward = false)
{
    std::vector<std::int64_t> numbers;
    table.set(key);
    while (backward ? table.previous() : table.next())
        numbers.push_back(table.record().integer(PLA::NOMER));
    EXPECT_EQ(table.error().code, ErrorCode::RecordNotFound);
    return numbers;
}

TEST_P(TableTest, WalksByDateBothWaysAcrossPages)
{
    auto plat = openTable(*store.session, "Plat");
    const std::int64_t firstDay = dayNumberFromDate(QDate(2026, 1, 1));
    // Dates run backwards against numbers, so date order is the reverse of adding order.
    const int count = 150;
    for (int i = 0; i < count; ++i)
        addOrder(*plat, firstDay + count - i, 100 * i);
    const int byDate = plat->key("BY_DATE");
    const auto forward = walk(*plat, byDate);
    ASSERT_EQ(forward.size(), std::size_t(count));
    EXPECT_EQ(forward.front(), count);
    EXPECT_EQ(forward.back(), 1);
    auto backward = walk(*plat, byDate, true);
    std::reverse(backward.begin(), backward.end());
    EXPECT_EQ(backward, forward);
}

TEST_P(TableTest, PositionsAtKeyValuesAndTurnsBack)
{
    auto plat = openTable(*store.session, "Plat");
    const std::int64_t day = dayNumberFromDate(QDate(2026, 3, 1));
    for (int i = 0; i < 10; ++i)
        addOrder(*plat, day + i / 2, 100); // two orders a day, numbers 1..10
    const int byDate = plat->key("BY_DATE");

    plat->clear();
    plat->record().setInteger(PLA::DATEX, day + 2);
    plat->setAt(byDate);
    ASSERT_TRUE(plat->next());
    EXPECT_EQ(plat->record().integer(PLA::NOMER), 5);  // first of the day
    ASSERT_TRUE(plat->next());
    EXPECT_EQ(plat->record().integer(PLA::NOMER), 6);
    ASSERT_TRUE(plat->previous());                  // turning back reads the one before
    EXPECT_EQ(plat->record().integer(PLA::NOMER), 5);

    plat->clear();
    plat->record().setInteger(PLA::DATEX, day + 2);
    plat->record().setInteger(PLA::NOMER, 99);
    plat->setAt(byDate);
    ASSERT_TRUE(plat->previous());                  // last at or before (day + 2, 99)
    EXPECT_EQ(plat->record().integer(PLA::NOMER), 6);

    plat->clear();
    plat->record().setInteger(PLA::DATEX, day + 100);
    plat->setAt(byDate);
    EXPECT_FALSE(plat->next());
    EXPECT_EQ(plat->error().code, ErrorCode::RecordNotFound);
}

TEST_P(TableTest, OptKeysLeaveOutBlankRecordsOthersKeepThem)
{
    auto plat = openTable(*store.session, "Plat");
    addOrder(*plat, 100, 1);
    plat->clear(); // all of DATEX and NOMER zero: not in BY_DATE, but counted
    ASSERT_TRUE(plat->add());
    EXPECT_EQ(walk(*plat, plat->key("BY_DATE")).size(), 1u);
    EXPECT_EQ(plat->records(), 2);
    EXPECT_EQ(walk(*plat, plat->key("BY_SUMMA")).size(), 2u); // not opt

    auto kbk = openTable(*store.session, "CodKBK");
    kbk->clear();
    ASSERT_TRUE(kbk->add()); // a blank code is still listed by the code
    kbk->set(kbk->key("BYNUMBER"));
    EXPECT_TRUE(kbk->next());

    auto rows = openTable(*store.session, "DRequest");
    rows->clear();
    ASSERT_TRUE(rows->add());
    rows->set(rows->key("BY_DATE"));
    EXPECT_FALSE(rows->next());
}

TEST_P(TableTest, DescendingKeyPutsTheCurrentVariantFirst)
{
    auto setup = openTable(*store.session, "SetUp");
    for (int current : {0, 0, 1, 0}) {
        setup->prime();
        setup->record().setInteger(SET::CURRENTX, current);
        setup->record().setText(SET::NAME, QStringLiteral("Вариант %1").arg(setup->records().value_or(0) + 1));
        ASSERT_TRUE(setup->addNumbered());
    }
    const int byCurrent = setup->key("BY_CURRENT");
    setup->set(byCurrent);
    ASSERT_TRUE(setup->next());
    EXPECT_EQ(setup->record().integer(SET::AUTOX), 3);
    ASSERT_TRUE(setup->next()); // then the others in the order they were added
    EXPECT_EQ(setup->record().integer(SET::AUTOX), 1);
    setup->set(byCurrent);
    ASSERT_TRUE(setup->previous());
    EXPECT_EQ(setup->record().integer(SET::AUTOX), 4);

    setup->clear();
    setup->record().setInteger(SET::CURRENTX, 1);
    ASSERT_TRUE(setup->get(byCurrent));
    EXPECT_EQ(setup->record().text(SET::NAME), QStringLiteral("Вариант 3"));
}

TEST_P(TableTest, NamesAreInRussianOrderIgnoringCase)
{
    auto clients = openTable(*store.session, "Clients");
    for (const char *name : {"ООО Ясень", "ао Берёза", "АО Берег", "Zeta LLC", "alpha", "ёлка", "Елена"}) {
        clients->prime();
        clients->record().setText(CLI::PAY_1, QString::fromUtf8(name));
        ASSERT_TRUE(clients->addNumbered());
    }
    QStringList names;
    clients->set(clients->key("BY_NAME"));
    while (clients->next())
        names << clients->record().text(CLI::PAY_1);
    EXPECT_EQ(names, (QStringList{QStringLiteral("alpha"), QStringLiteral("Zeta LLC"), QStringLiteral("АО Берег"),
                                  QStringLiteral("ао Берёза"), QStringLiteral("Елена"), QStringLiteral("ёлка"),
                                  QStringLiteral("ООО Ясень")}));

    clients->clear(); // the locator: the first name at or after what was typed, in any case
    clients->record().setText(CLI::PAY_1, QStringLiteral("ао бере"));
    clients->setAt(clients->key("BY_NAME"));
    ASSERT_TRUE(clients->next());
    EXPECT_EQ(clients->record().text(CLI::PAY_1), QStringLiteral("АО Берег"));
}

TEST_P(TableTest, RefusesValuesTheFieldsCannotHoldAndWritesNothing)
{
    auto clients = openTable(*store.session, "Clients");
    struct Case { Field field; QString text; const char *explanation; };
    const Case cases[] = {
        {CLI::PAY_1, QStringLiteral("ООО «Рога» 😀"), "нет в кодировке Windows-1251"},
        {CLI::INN, QString(31, u'7'), "поля INN таблицы Clients длиннее допустимого: 31 символов при ширине 30. Сократите его до 30 символов."},
        {CLI::HOME, QStringLiteral("256"), "(256) вне допустимых пределов. Введите число от 0 до 255."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field.name);
        clients->clear();
        ASSERT_FALSE(clients->record().setValueText(clients->record().field(c.field), c.text));
        EXPECT_FALSE(clients->add());
        EXPECT_EQ(clients->error().code, ErrorCode::BadValue);
        EXPECT_TRUE(clients->error().driverText.contains(QString::fromUtf8(c.explanation))) << clients->error().driverText.toStdString();
    }
    store.messages.report(clients->error());
    EXPECT_TRUE(store.wasShown(QStringLiteral("Ошибка добавления записи: Возникла ошибка при создании записи. Ошибка: Недопустимое значение поля (Значение поля HOME таблицы Clients"))) << store.shownMessages().join(u'\n').toStdString();

    EXPECT_EQ(clients->records(), 0);

    auto plat = openTable(*store.session, "Plat"); // a payer number beyond what an order can hold
    plat->clear();
    plat->record().setInteger(PLA::PAY, 70000);
    EXPECT_FALSE(plat->add());
    EXPECT_TRUE(plat->error().driverText.contains(QStringLiteral("PAY таблицы Plat (70\u00A0000) вне допустимых пределов"))) << plat->error().driverText.toStdString();
    // Trailing blanks carry no meaning: a value wider only by blanks fits.
    clients->clear();
    clients->record().setText(CLI::INN, QStringLiteral("7707083893") + QString(40, u' '));
    EXPECT_TRUE(clients->add());
}

TEST_P(TableTest, RefusesAnUnwritableCharacterWhereverItStands)
{
    auto clients = openTable(*store.session, "Clients");
    for (const QString &name : {QStringLiteral("😀Банк"), QStringLiteral("Ба😀нк"), QStringLiteral("Банк😀"), QStringLiteral("中"),
                                QStringLiteral("Банк中")}) {
        SCOPED_TRACE(name.toStdString());
        clients->clear();
        ASSERT_FALSE(clients->record().setValueText(clients->record().field(CLI::PAY_1), name));
        EXPECT_FALSE(clients->add());
        EXPECT_EQ(clients->error().code, ErrorCode::BadValue);
        const QString bad = name.contains(QStringLiteral("😀")) ? QStringLiteral("😀") : QStringLiteral("中");
        EXPECT_TRUE(clients->error().driverText.contains(u'«' + bad + u'»')) << clients->error().driverText.toStdString();
    }
    EXPECT_EQ(clients->records(), 0);
}

TEST_P(TableTest, MemosAndBlobsComeBackAsWritten)
{
    auto plat = openTable(*store.session, "Plat");
    const QString note = QStringLiteral("Оплата по счёту № 15\r\nот 01.02.2026 — «срочно»");
    addOrder(*plat, 10, 100);
    plat->record().setText(PLA::DOC_REM, note);
    ASSERT_TRUE(plat->put());
    plat->clear();
    plat->record().setInteger(PLA::NUMBER, 1);
    ASSERT_TRUE(plat->get(plat->key("KEY_1")));
    EXPECT_EQ(plat->record().text(PLA::DOC_REM), note);

    plat->record().setText(PLA::DOC_REM, QString(1001, u'я'));
    EXPECT_FALSE(plat->put());
    EXPECT_EQ(plat->error().code, ErrorCode::BadValue);

    const QString packagePath = store.folder.file(QStringLiteral("package.sav"));
    Table save(*store.session, tableDef("Save"), packagePath);
    ASSERT_TRUE(save.open());
    QByteArray picture(100000, '\0');
    for (int i = 0; i < picture.size(); ++i)
        picture[i] = static_cast<char>(i * 7);
    save.clear();
    save.record().setBytes(SAV::BLOB_06, picture);
    save.record().setBytes(SAV::MEMO_05, QByteArray("\x00\x01\xff", 3));
    ASSERT_TRUE(save.add());

    save.close();
    ASSERT_TRUE(store.session->releaseFile(packagePath)); // let go, so the finished package can be renamed
    EXPECT_FALSE(store.session->releaseFile(store.folder.file(QStringLiteral("plat.dat"))));
    const QString finalPath = store.folder.file(QStringLiteral("package.qlt"));
    ASSERT_TRUE(QFile::rename(packagePath, finalPath));

    auto reader = store.newSession();
    Table again(*reader, tableDef("Save"), finalPath);
    ASSERT_TRUE(again.open());
    again.set(); // no keys: the order the records were written in
    ASSERT_TRUE(again.next());
    EXPECT_EQ(again.record().bytes(SAV::BLOB_06), picture);
    EXPECT_EQ(again.record().bytes(SAV::MEMO_05), QByteArray("\x00\x01\xff", 3));
    EXPECT_FALSE(again.next());
}

TEST_P(TableTest, UpdateAndDeleteTheRecordLastRead)
{
    auto cvid = openTable(*store.session, "CVid");
    for (const char *name : {"Поставщики", "Покупатели"}) {
        cvid->prime();
        cvid->record().setText(CVI::NAME, QString::fromUtf8(name));
        ASSERT_TRUE(cvid->addNumbered());
    }
    cvid->clear();
    cvid->record().setInteger(CVI::NUMBER, 1);
    ASSERT_TRUE(cvid->get(cvid->key("BY_NUMBER")));
    cvid->record().setText(CVI::NAME, QStringLiteral("Банки"));
    ASSERT_TRUE(cvid->put());
    cvid->record().setInteger(CVI::NUMBER, 2);
    ASSERT_TRUE(cvid->get(cvid->key("BY_NUMBER")));
    ASSERT_TRUE(cvid->erase());
    EXPECT_FALSE(cvid->erase());
    EXPECT_EQ(cvid->error().code, ErrorCode::RecordNotFound);
    EXPECT_EQ(cvid->records(), 1);
    cvid->set(cvid->key("BY_NAME"));
    ASSERT_TRUE(cvid->next());
    EXPECT_EQ(cvid->record().text(CVI::NAME), QStringLiteral("Банки"));
}


TEST_P(TableTest, RebuildingKeysKeepsRecordsAndTheirOrder)
{
    auto clients = openTable(*store.session, "Clients");
    for (const char *name : {"Вега", "Альфа", "Бета"}) {
        clients->prime();
        clients->record().setText(CLI::PAY_1, QString::fromUtf8(name));
        ASSERT_TRUE(clients->addNumbered());
    }
    ASSERT_TRUE(clients->rebuildKeys());
    QStringList names;
    clients->set(clients->key("BY_NAME"));
    while (clients->next())
        names << clients->record().text(CLI::PAY_1);
    EXPECT_EQ(names, (QStringList{QStringLiteral("Альфа"), QStringLiteral("Бета"), QStringLiteral("Вега")}));
}

INSTANTIATE_TEST_SUITE_P(Backends, TableTest, test::kEveryBackend, test::backendName);

} // namespace
} // namespace kovrida
