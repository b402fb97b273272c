// The export package for Tessaly, read back slot by slot through a second session; and a failed,
// cancelled or impossible export leaves no package behind.
#include "maintenance/ExportPackage.h"
#include "maintenance/NewDatabase.h"
#include "store/Cp1251.h"
#include "store/Dates.h"
#include "store/Fields.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>

#include <map>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::openTable;

// The working day names the package file and is stored in the header, the project slot and the
// order's statement date.
const DayNumber kWorkingDay = dayNumberFromDate(QDate(2026, 3, 5));
const DayNumber kVersionDate = dayNumberFromDate(QDate(2026, 1, 20));
const ClockTime kTime = clockFromTime(QTime(14, 30));

class ExportPackageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // CreateNewBase supplies the default records the package exports besides the orders and
        // the client added below.
        ASSERT_EQ(CreateNewBase(*store.session, kWorkingDay).outcome, NewBaseOutcome::Created);
        addOrders();
        addLongNamedClient();
        auto setup = openTable(*store.session, "SetUp");
        setup->set();
        ASSERT_TRUE(setup->next());
        // The single settings record's LNOPRINT and SOTA reappear in the client's LONG_07 and
        // LONG_08 and in the variant's LONG_15 and STRING40_01.
        setup->record().setInteger(SET::LNOPRINT, 7);
        setup->record().setText(SET::SOTA, u"0000001210"_s);
        ASSERT_TRUE(setup->put());
    }

    void addOrders()
    {
        auto plat = openTable(*store.session, "Plat");
        // An amount of 123456 is exported as REAL_01 = 1234.56, so amounts are held in hundredths.
        test::addOrder(*plat, dayNumberFromDate(QDate(2026, 3, 4)), 123456);
        Record &order = plat->record();
        order.setInteger(PLA::PAY, 1);
        order.setInteger(PLA::POTREB, 2);
        order.setInteger(PLA::D_BANK, kWorkingDay);
        order.setInteger(PLA::VID, 3);
        order.setInteger(PLA::CHEM_VID, 2);
        order.setInteger(PLA::QU1, 5);
        order.setInteger(PLA::STATUS, 8);
        order.setInteger(PLA::ACTION, 1);
        order.setInteger(PLA::COLOR, 300);
        order.setInteger(PLA::MARK, 1);
        order.setText(PLA::ERASE_2, u"0123456789"_s);
        order.setText(PLA::REMARK_1, u"Оплата по счету № 15"_s);
        order.setText(PLA::DOC_REM, u"Заметка"_s);
        ASSERT_TRUE(plat->put());
        test::addOrder(*plat, kNoDate, 500); // an undated order is not exported
    }

    void addLongNamedClient()
    {
        auto clients = openTable(*store.session, "Clients");
        clients->prime();
        // The name is kept whole in STRING250_01 and also split into the 40-character pieces
        // checked below.
        clients->record().setText(CLI::PAY_1, mLongName);
        clients->record().setText(CLI::BANK1, mLongBank);
        clients->record().setText(CLI::INN, u"7707083893"_s);
        clients->record().setInteger(CLI::COLOR, 9);
        // addNumbered gives the client the next number; it ends up as the fourth kind-23 record,
        // [23][3], after the own details at [23][0].
        ASSERT_TRUE(clients->addNumbered());
    }

    // The package's records read back by another session, as the companion product would.
    std::vector<Record> readPackage(const QString &file)
    {
        auto reader = store.newSession();
        // A separate session opens the package as a Save table, so the file is read independently
        // of the writer.
        Table save(*reader, tableDef("Save"), file);
        EXPECT_TRUE(save.open());
        std::vector<Record> records;
        save.set();
        // Each record is copied out before the next read replaces the table's current record.
        while (save.next())
            records.push_back(save.record());
        return records;
    }

    QString packageFile() const { return store.folder.file(u"2026-03-05.qlt"_s); }

    // The arguments are the file, the version date, the working day and the time, which the header
    // shows as LONG_02 to LONG_04.
    ExportOutcome exportTo(const QString &file, const ProgressReport &progress = {}, const std::atomic<bool> *cancel = nullptr)
    {
        return ExportOffice(*store.session, {file, kVersionDate, kWorkingDay, kTime}, progress, cancel);
    }

    // Files in the test folder besides the data files.
    QStringList strayFiles() const
    {
        // plat.dat is the only expected data file, so a successful export leaves just the package
        // and a failed one leaves nothing.
        QStringList files = QDir(store.folder.path()).entryList(QDir::Files);
        files.removeAll(u"plat.dat"_s);
        return files;
    }

    // The name has 120 characters: 40 А at 0–39, 39 Б at 40–78, 40 В at 79–118 and one Г at 119.
    // So mid(40, 40) is the Б run plus one В, and mid(79, 40) is exactly the В run. The bank name
    // is 40 Д then 40 Е.
    const QString mLongName = QString(40, u'А') + QString(39, u'Б') + QString(40, u'В') + u"Г"_s;
    const QString mLongBank = QString(40, u'Д') + QString(40, u'Е');
    test::StoreFixture store;
};

TEST_F(ExportPackageTest, WritesEveryKindOfRecordIntoItsSlots)
{
    std::vector<std::pair<std::int64_t, std::int64_t>> steps;
    ASSERT_EQ(exportTo(packageFile(), [&](std::int64_t done, std::int64_t total) { steps.emplace_back(done, total); }),
              ExportOutcome::Written);
    const auto records = readPackage(packageFile());

    QList<std::int64_t> kinds;
    std::map<std::int64_t, std::vector<const Record *>> byKind;
    for (const Record &record : records) {
        kinds << record.integer(SAV::FILE);
        byKind[record.integer(SAV::FILE)].push_back(&record);
    }
    // Twenty records in stored order: a header marked '-', then kinds 5, 6, 14, 15, 19, 23 and 24
    // in groups. Kind 19 holds one order because the undated one is skipped.
    EXPECT_EQ(kinds, (QList<std::int64_t>{'-', 5, 5, 5, 6, 6, 6, 14, 14, 14, 14, 15, 15, 15, 19, 23, 23, 23, 23, 24}));
    // Every source record is counted, the undated order too.
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), std::make_pair(std::int64_t{21}, std::int64_t{21}));

    const Record &header = records.front();
    EXPECT_EQ(header.integer(SAV::LONG_01), -137);
    EXPECT_EQ(header.integer(SAV::LONG_02), kVersionDate);
    EXPECT_EQ(header.integer(SAV::LONG_03), kWorkingDay);
    EXPECT_EQ(header.integer(SAV::LONG_04), kTime);
    EXPECT_EQ(header.integer(SAV::LONG_05), 1);
    EXPECT_EQ(header.text(SAV::STRING40_01), u"Kovrida"_s);

    // Kinds are indexed in stored order, so [5][1] is the second record of kind 5.
    const Record &kind = *byKind[5][1];
    EXPECT_EQ(kind.integer(SAV::LONG_01), 2);
    EXPECT_EQ(kind.text(SAV::STRING40_01), u"Клиенты"_s);
    EXPECT_EQ(byKind[6][2]->text(SAV::STRING40_01), u"Электронно"_s);

    const Record &onTop = *byKind[14][1];
    EXPECT_EQ(onTop.integer(SAV::LONG_01), 2);
    EXPECT_EQ(onTop.text(SAV::STRING40_01), u"НДС сверху от суммы платежа"_s);
    EXPECT_EQ(onTop.text(SAV::STRING40_02), u"Добавить"_s);
    EXPECT_EQ(onTop.bytes(SAV::MEMO_01),
              *toCp1251(u"$Имя_налога_1_12345$ из расчета\u00A0$Проц_1$ равен $Сумма_1_12345$= руб."));
    EXPECT_EQ(onTop.integer(SAV::BYTE_01), 1);

    const Record &project = *byKind[15][2];
    EXPECT_EQ(project.integer(SAV::LONG_01), 3);
    EXPECT_EQ(project.text(SAV::STRING120_01), u"Торговля"_s);
    EXPECT_EQ(project.integer(SAV::LONG_02), kWorkingDay);

    const Record &order = *byKind[19][0];
    const QList<std::int64_t> longs{1, dayNumberFromDate(QDate(2026, 3, 4)), 2026, 1, 1, 2, 0, kWorkingDay, 3, 2, 0, 0};
    for (int i = 0; i < longs.size(); ++i)
        EXPECT_EQ(order.integer(order.fieldNamed(u"LONG_%1"_s.arg(i + 1, 2, 10, QChar(u'0')).toStdString())), longs[i]) << "LONG_" << i + 1;
    EXPECT_EQ(order.real(SAV::REAL_01), 1234.56);
    EXPECT_EQ(order.integer(SAV::BYTE_02), 5);
    EXPECT_EQ(order.integer(SAV::BYTE_04), 8);
    EXPECT_EQ(order.integer(SAV::BYTE_08), 1);
    EXPECT_EQ(order.integer(SAV::BYTE_10), 255); // marker 300 is white, as 255 is
    EXPECT_EQ(order.integer(SAV::BYTE_15), 1);
    EXPECT_EQ(order.text(SAV::STRING40_01), u"0123456789"_s);
    EXPECT_EQ(order.bytes(SAV::MEMO_01), *toCp1251(u"Заметка"));
    EXPECT_EQ(order.bytes(SAV::MEMO_02), *toCp1251(u"Оплата по счету № 15"));

    const Record &own = *byKind[23][0];
    EXPECT_EQ(own.text(SAV::STRING250_01), u"Свои реквизиты"_s);
    EXPECT_EQ(own.text(SAV::STRING40_19), u"123"_s);
    EXPECT_EQ(own.integer(SAV::BYTE_02), 1);
    EXPECT_EQ(own.integer(SAV::LONG_06), 1);
    const Record &client = *byKind[23][3];
    EXPECT_EQ(client.text(SAV::STRING250_01), mLongName);
    EXPECT_EQ(client.text(SAV::STRING40_03), mLongName.mid(40, 40));
    EXPECT_EQ(client.text(SAV::STRING40_04), mLongName.mid(79, 40));
    // The 80-character bank name fits STRING120_05 whole, while STRING40_06 holds its second half,
    // the 40 Е.
    EXPECT_EQ(client.text(SAV::STRING120_05), mLongBank);
    EXPECT_EQ(client.text(SAV::STRING40_06), QString(40, u'Е'));
    EXPECT_EQ(client.text(SAV::STRING40_01), u"7707083893"_s);
    EXPECT_EQ(client.integer(SAV::BYTE_07), 9);
    EXPECT_EQ(client.integer(SAV::LONG_07), 7); // the current variant's SET:LNOPRINT
    EXPECT_EQ(client.integer(SAV::LONG_08), 7);
    EXPECT_EQ(client.integer(SAV::LONG_10), 1);

    const Record &variant = *byKind[24][0];
    EXPECT_EQ(variant.integer(SAV::LONG_04), 91);
    EXPECT_EQ(variant.integer(SAV::LONG_13), 1);
    EXPECT_EQ(variant.integer(SAV::LONG_15), 7);
    EXPECT_EQ(variant.integer(SAV::LONG_16), 1);
    EXPECT_EQ(variant.real(SAV::REAL_05), 22.0); // the general VAT rate a new variant takes
    EXPECT_EQ(variant.integer(SAV::BYTE_20), 4);
    EXPECT_EQ(variant.integer(SAV::BYTE_27), 1);
    EXPECT_EQ(variant.integer(SAV::BYTE_29), 2);
    EXPECT_EQ(variant.integer(SAV::BYTE_31), 1);
    EXPECT_EQ(variant.text(SAV::STRING40_01), u"0000001210"_s);
    EXPECT_EQ(variant.text(SAV::STRING40_04), u"в т.ч. НДС"_s);
    EXPECT_EQ(variant.text(SAV::STRING40_14), u"Текущая настройка"_s);

    EXPECT_EQ(strayFiles(), QStringList{u"2026-03-05.qlt"_s});
}

TEST_F(ExportPackageTest, CancelledExportKeepsTheOlderPackage)
{
    {
        QFile older(packageFile());
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("older package");
    }
    std::atomic<bool> cancel{false};
    // The callback asks to cancel at the first progress step. The older package must survive byte
    // for byte, and no partial file may remain.
    EXPECT_EQ(exportTo(packageFile(), [&](std::int64_t, std::int64_t) { cancel = true; }, &cancel), ExportOutcome::Cancelled);
    QFile older(packageFile());
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    EXPECT_EQ(older.readAll(), QByteArray("older package"));
    EXPECT_EQ(strayFiles(), QStringList{u"2026-03-05.qlt"_s});
}

TEST_F(ExportPackageTest, PackageThatCannotBePutInPlaceLeavesNoFile)
{
    // A folder of that name is in the way of the finished package.
    ASSERT_TRUE(QDir(store.folder.path()).mkpath(u"2026-03-05.qlt/inside"_s));
    // entryList with QDir::Files leaves out the blocking directory, so an empty list means no
    // partial package was left beside it.
    EXPECT_EQ(exportTo(packageFile()), ExportOutcome::WriteFailed);
    EXPECT_TRUE(strayFiles().isEmpty());
}

TEST_F(ExportPackageTest, PackageInAMissingFolderCannotBeCreated)
{
    const QString file = store.folder.file(u"missing/2026-03-05.qlt"_s);
    // The missing folder is not created, and an empty file name is refused the same way.
    EXPECT_EQ(exportTo(file), ExportOutcome::CannotCreate);
    EXPECT_FALSE(QDir(store.folder.file(u"missing"_s)).exists());
    EXPECT_EQ(exportTo(QString()), ExportOutcome::CannotCreate);
}

TEST(ExportFileName, IsTheWorkingDateInTheRootFolder)
{
    // QDir::rootPath() ends with a slash, so the name is the working day as yyyy-MM-dd plus .qlt
    // directly under the root.
    EXPECT_EQ(defaultExportFileName(dayNumberFromDate(QDate(2026, 3, 5))), QDir::rootPath() + u"2026-03-05.qlt"_s);
}

} // namespace
} // namespace kovrida
