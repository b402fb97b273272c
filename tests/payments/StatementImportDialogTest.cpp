// The window of the import of a bank statement, on its own and from the order list.
#include "payments/ui/StatementImportDialog.h"

#include "framework/ui/RecordListModel.h"
#include "store/Fields.h"
#include "tests/payments/MarchOrderList.h"
#include "tests/payments/OrderListFixture.h"
#include "tests/payments/StatementFixture.h"
#include "tests/support/Children.h"
#include "tests/support/FileBytes.h"
#include "tests/support/Keyboard.h"
#include "tests/support/Screenshot.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QAction>
#include <QTest>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::child;
using test::OrderListFixture;

// Order № 1 of the fixture as the bank sends it back, and a payment of the bank's that is none of ours.
QString writeStatement(const OrderListFixture &fixture)
{
    // The first document carries only the number, date, amount and debit day of order № 1, and the
    // import still marks that order. The second document, numbered 77, carries a payee name and
    // account, which the unmatched list later shows.
    test::StatementFile file;
    file.documents = {
        {u"СекцияДокумент=Платежное поручение"_s, u"Номер=1"_s, u"Дата=01.03.2026"_s, u"Сумма=100.00"_s,
         u"ДатаСписано=02.03.2026"_s, u"КонецДокумента"_s},
        {u"СекцияДокумент=Платежное поручение"_s, u"Номер=77"_s, u"Дата=01.03.2026"_s, u"Сумма=12.50"_s,
         u"Получатель1=ООО \"Незнакомец\""_s, u"ПолучательСчет=40702810900000000077"_s, u"ДатаСписано=02.03.2026"_s,
         u"КонецДокумента"_s},
    };
    const QString path = fixture.store.folder.file(u"statement.txt"_s);
    test::writeBytes(path, file.bytes());
    return path;
}

TEST(StatementImportDialog, TellsWhatWasMarkedAndListsWhatWasNotFound)
{
    OrderListFixture fixture;
    test::StoreFixture &store = fixture.store;
    StatementImportDialog dialog(*store.session, store.box);
    test::showActive(dialog);

    // The path is typed before the file exists. The bytes are written before Return, so the import
    // reads a file that is no statement, shows one error box and leaves the bank date unset.
    test::typeText(store.folder.file(u"note.txt"_s));
    test::writeBytes(store.folder.file(u"note.txt"_s), "no statement");
    test::type(Qt::Key_Return);
    ASSERT_EQ(store.box.shown().size(), 1u);
    EXPECT_EQ(store.box.shown().back().title, u"Ошибка"_s);
    EXPECT_EQ(fixture.order(1).integer(PLA::D_BANK), kNoDate);

    // Cleared so that the typed path replaces the first one instead of adding to it.
    auto *file = child<QLineEdit>(dialog, u"file"_s);
    file->clear();
    test::typeText(writeStatement(fixture));
    test::type(Qt::Key_Return);
    // march(2) is the 02.03.2026 written as the debit day of order № 1.
    EXPECT_EQ(fixture.order(1).integer(PLA::D_BANK), OrderListFixture::march(2));
    // The summary holds only the counts; the unmatched documents go to the list below it.
    EXPECT_EQ(child<QLabel>(dialog, u"summary"_s)->text(),
              u"Списаний в выписке: 2, поступлений: 0\nОтмечено прохождение банка: 1\n"
              u"Уже были отмечены ранее: 0\nНе найдено среди платёжек: 1"_s);
    auto *unmatched = child<QListWidget>(dialog, u"unmatched"_s);
    ASSERT_EQ(unmatched->count(), 1);
    EXPECT_EQ(unmatched->item(0)->text(),
              u"№ 77 от 01.03.2026 на 12.50 руб., получатель ООО \"Незнакомец\", счёт 40702810900000000077"_s);
    EXPECT_EQ(dialog.markedOrders(), 1);
    QCoreApplication::processEvents(); // the layout makes room for the summary
    test::saveScreenshot(dialog, u"statement-import.png"_s);
}

TEST(StatementImportDialog, TheOrderListOpensItAndShowsTheMarks)
{
    OrderListFixture fixture;
    test::StoreFixture &store = fixture.store;
    const auto opened = test::openMarchOrderList(store);
    ASSERT_NE(opened, nullptr);
    PlatListWindow &list = *opened;
    const QString path = writeStatement(fixture);
    // The script runs while the dialog is modal: it sets the path, imports with Return and closes
    // with Escape, so trigger() returns only after the import.
    test::ModalScript import([&](QDialog &dialog) {
        child<QLineEdit>(dialog, u"file"_s)->setText(path);
        QTest::keyClick(&dialog, Qt::Key_Return);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    child<QAction>(list, u"statement"_s)->trigger();
    EXPECT_TRUE(import.played());
    EXPECT_EQ(fixture.order(1).integer(PLA::D_BANK), OrderListFixture::march(2));
    // Column 4 of the first row shows the new bank date once the dialog has closed.
    EXPECT_EQ(list.model().cellText(0, 4), u"02.03.2026"_s);
}

} // namespace
} // namespace kovrida
