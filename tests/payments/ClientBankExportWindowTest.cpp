#include "payments/ui/ClientBankExportWindow.h"

#include "directories/BikDirectory.h"
#include "directories/KbkDirectory.h"
#include "framework/MarkerPalette.h"
#include "payments/exchange/ClientBankSettings.h"
#include "store/Fields.h"
#include "tests/payments/ExchangeFixture.h"
#include "tests/support/FileBytes.h"
#include "tests/support/Keyboard.h"
#include "tests/support/Screenshot.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::ExchangeFixture;
using test::ExchangeOrder;
using test::readBytes;

constexpr DayNumber kMarch8 = ExchangeFixture::kWorkingDay - 2; // 08.03.2024

// The orders of the expected file purpose.txt: a purpose with line breaks, and one of 240 characters.
ExchangeOrder purposeOrder(const ExchangeFixture &fixture, const QString &purpose)
{
    ExchangeOrder order = test::simpleOrder(kMarch8, 15, fixture.enterprise, fixture.supplier, purpose);
    order.kopecks = 150000;
    order.paymentKind = fixture.electronic;
    return order;
}

QString longPurpose()
{
    QString text;
    for (int slice = 0; text.size() < 240; ++slice)
        text += u"Часть %1 назначения платежа по договору поставки."_s.arg(slice + 1).leftJustified(50, u'.');
    return text.left(240);
}

class ClientBankExportWindowTest : public ::testing::Test {
protected:
    // CB_KVRD.ini as the user left it: the period 07.03.2024 to 11.03.2024 around the working date.
    void writeSettings(bool check, const QByteArray &more = {})
    {
        test::writeBytes(fixture.store.folder.file(u"CB_KVRD.ini"_s),
                         "[SetSoft]\r\nMinusD=3\r\nPlusD=1\r\nCheckClient=" + QByteArray(check ? "1" : "0")
                             + "\r\nFileExport=" + out().toUtf8() + "\r\n" + more);
    }

    void open()
    {
        OrderSettings settings;
        settings.dates.today = ExchangeFixture::kWorkingDay;
        Session &session = *fixture.store.session;
        window = std::make_unique<ClientBankExportWindow>(
            WindowContext {session, fixture.store.messages, fixture.store.box},
            ClientBankExportServices {settings, {}, std::make_shared<BikDirectory>(session),
                                      std::make_shared<KbkDirectory>(session), [] { return ExchangeFixture::kTime; }},
            std::function<void(std::int64_t)>());
        ASSERT_TRUE(window->start());
        test::showActive(*window);
    }

    template <typename T>
    T *child(const QString &name) const
    {
        T *found = window->findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    QPushButton *button(const QString &name) const { return child<QPushButton>(name); }
    QTableView *list() const { return child<QWidget>(u"list"_s)->findChild<QTableView *>(); }

    void find()
    {
        button(u"find"_s)->click();
        list()->setFocus();
    }

    // Exports and waits until the export's thread is done.
    void exportPicked()
    {
        button(u"export"_s)->click();
        ASSERT_TRUE(test::waitFor([&] { return !child<QProgressBar>(u"progress"_s)->isVisible(); }));
    }

    void goToRow(int row) { list()->setCurrentIndex(list()->model()->index(row, 0)); }

    QString out() const { return fixture.store.folder.file(u"out.txt"_s); }

    // The file must equal the expected one byte for byte; when it does not, it is kept to be looked at.
    void expectGolden(const QString &name)
    {
        const QByteArray actual = readBytes(out());
        if (actual == readBytes(test::goldenExchangeFile(name)))
            return;
        const QString kept = QDir(QStringLiteral(KOVRIDA_BINARY_DIR)).filePath(u"window-"_s + name);
        test::writeBytes(kept, actual);
        ADD_FAILURE() << "the file differs from " << name.toStdString() << "; it is kept in " << kept.toStdString();
    }

    ExchangeFixture fixture;
    std::unique_ptr<ClientBankExportWindow> window;
};

// The search asks about every problem the check finds; an order the user goes on with is picked, and
// the export writes what the command line writes for those orders (the expected file parties.txt: a
// payer without INN, a bank the directory does not know, no payee, a payee that is gone).
TEST_F(ClientBankExportWindowTest, SearchAsksAboutProblemsAndExportsTheOrdersGoneOnWith)
{
    ExchangeOrder plain = purposeOrder(fixture, u"Оплата по счету № 15"_s);
    const auto order = [&](std::int64_t payer, std::int64_t payee) {
        ExchangeOrder made = plain;
        made.payer = payer;
        made.payee = payee;
        return fixture.addOrder(made);
    };
    order(fixture.person, fixture.supplier);
    order(fixture.enterprise, fixture.unknownBank);
    const std::int64_t noPayee = order(fixture.enterprise, 0);
    const std::int64_t gone = fixture.parties.addCounterparty(u"Удалённый"_s);
    order(fixture.enterprise, gone);
    fixture.removeCounterparty(gone);
    ExchangeOrder posted = plain;
    posted.posted = kMarch8;
    fixture.addOrder(posted);
    writeSettings(true, "FColor1=1\r\nColor1=5\r\n");
    open();
    find();
    // Every question is answered "Да" (the box's answer when none is queued).
    EXPECT_TRUE(fixture.store.wasShown(u"Обнаружена ошибка:| Неизвестный банк"_s));
    EXPECT_TRUE(fixture.store.wasShown(u"В документе не указан контрагент-получатель"_s));
    EXPECT_EQ(window->windowTitle(), u"Выгрузка платёжек в клиент-банк ( выбрано: 4 из 4 )"_s);
    exportPicked();
    expectGolden(u"parties.txt"_s);
    EXPECT_TRUE(fixture.store.wasShown(u" Записано документов для загрузки в клиент-банк: 4"_s));
    EXPECT_EQ(fixture.marker(noPayee), 5);
    EXPECT_EQ(list()->model()->rowCount(), 4) << "the posted order is not found";
    const QRect cell = list()->visualRect(list()->model()->index(2, 1));
    EXPECT_EQ(list()->viewport()->grab().toImage().pixelColor(cell.center()), *markerColour(5))
        << "the list shows the marker the export gave";
}

// "Нет" to a question leaves that order unpicked and marked; the others go on.
TEST_F(ClientBankExportWindowTest, OrderTheUserStopsAtStaysUnpicked)
{
    fixture.addOrder(test::simpleOrder(kMarch8, 1, fixture.enterprise, fixture.supplier));
    fixture.addOrder(test::simpleOrder(kMarch8, 2, fixture.enterprise, fixture.unknownBank));
    fixture.addOrder(test::simpleOrder(kMarch8, 3, fixture.enterprise, fixture.supplier));
    writeSettings(true);
    open();
    fixture.store.box.answer(1);
    find();
    EXPECT_EQ(window->windowTitle(), u"Выгрузка платёжек в клиент-банк ( выбрано: 2 из 3 )"_s);
    EXPECT_EQ(list()->model()->index(1, 0).data().toString(), u"!"_s);
    exportPicked();
    const QStringList lines = test::exchangeLines(readBytes(out()));
    EXPECT_TRUE(lines.contains(u"Номер=1"_s));
    EXPECT_FALSE(lines.contains(u"Номер=2"_s));
    EXPECT_TRUE(lines.contains(u"Номер=3"_s));
}

// Ctrl+D unpicks all, a range (F8 ... F8) picks the three rows again, Space unpicks the middle one:
// the file is the expected purpose.txt of the other two, in the order found.
TEST_F(ClientBankExportWindowTest, SpaceAndRangesPickWhatIsWritten)
{
    fixture.addOrder(purposeOrder(fixture, u"\r\nОплата по счету № 15\r\nот 01.03.2024  \r\nза товар  "_s));
    fixture.addOrder(purposeOrder(fixture, u"Не отправлять"_s));
    fixture.addOrder(purposeOrder(fixture, longPurpose()));
    writeSettings(false);
    open();
    find();
    EXPECT_EQ(list()->model()->index(0, 11).data().toString(), u"Оплата по счету № 15 от 01.03.2024   за товар"_s);
    test::type(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(window->windowTitle(), u"Выгрузка платёжек в клиент-банк"_s);
    EXPECT_FALSE(button(u"export"_s)->isEnabled());
    goToRow(0);
    test::type(Qt::Key_F8);
    goToRow(2);
    test::type(Qt::Key_F8);
    EXPECT_EQ(window->windowTitle(), u"Выгрузка платёжек в клиент-банк ( выбрано: 3 из 3 )"_s);
    goToRow(1);
    test::type(Qt::Key_Space);
    EXPECT_EQ(list()->currentIndex().row(), 2) << "Space moves down";
    EXPECT_EQ(window->windowTitle(), u"Выгрузка платёжек в клиент-банк ( выбрано: 2 из 3 )"_s);
    QDir(QStringLiteral(KOVRIDA_BINARY_DIR)).mkpath(u"screenshots"_s);
    EXPECT_TRUE(window->grab().save(QStringLiteral(KOVRIDA_BINARY_DIR "/screenshots/cb-export-operation.png")));
    exportPicked();
    expectGolden(u"purpose.txt"_s);
}

// Ctrl+I inverts every pick, Ctrl+A picks all; on an empty list every key says so.
TEST_F(ClientBankExportWindowTest, PickAllInvertAndAnEmptyList)
{
    writeSettings(false);
    open();
    find();
    EXPECT_EQ(child<QLabel>(u"status"_s)->text(), u"Нет документов по запросу"_s);
    EXPECT_FALSE(button(u"export"_s)->isEnabled());
    test::type(Qt::Key_Space);
    EXPECT_TRUE(fixture.store.wasShown(u" В текущем списке нет документов !"_s));

    fixture.addOrder(test::simpleOrder(kMarch8, 1, fixture.enterprise, fixture.supplier));
    fixture.addOrder(test::simpleOrder(kMarch8, 2, fixture.enterprise, fixture.supplier));
    find();
    test::type(Qt::Key_Space);
    test::type(Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(window->windowTitle(), u"Выгрузка платёжек в клиент-банк ( выбрано: 1 из 2 )"_s);
    test::type(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(window->windowTitle(), u"Выгрузка платёжек в клиент-банк ( выбрано: 2 из 2 )"_s);
    button(u"clear"_s)->click(); // the default answer of the scripted box is "Да"
    EXPECT_TRUE(fixture.store.wasShown(u" Очистить список найденных для выгрузки платёжек ?"_s));
    EXPECT_EQ(list()->model()->rowCount(), 0);
    EXPECT_EQ(window->windowTitle(), u"Выгрузка платёжек в клиент-банк"_s);
}

// An export cancelled while it runs leaves the older file as it was; one that cannot create its file
// says so and leaves no file.
TEST_F(ClientBankExportWindowTest, CancelledOrFailedExportLeavesTheOlderFile)
{
    fixture.store.session->transaction([&] {
        for (int number = 1; number <= 600; ++number)
            fixture.addOrder(test::simpleOrder(kMarch8, number, fixture.enterprise, fixture.supplier));
        return true;
    });
    writeSettings(false);
    test::writeBytes(out(), "older");
    open();
    find();
    button(u"export"_s)->click();
    EXPECT_EQ(button(u"close"_s)->text(), u"Отменить"_s);
    button(u"close"_s)->click();
    ASSERT_TRUE(test::waitFor([&] { return !child<QProgressBar>(u"progress"_s)->isVisible(); }));
    EXPECT_EQ(readBytes(out()), QByteArray("older"));
    EXPECT_TRUE(window->isVisible()) << "cancelling does not close the window";
    EXPECT_EQ(button(u"close"_s)->text(), u" Закрыть"_s);
    EXPECT_FALSE(fixture.store.wasShown(u"Записано документов"_s));

    child<QLineEdit>(u"fileName"_s)->setText(fixture.store.folder.file(u"missing/out.txt"_s));
    exportPicked();
    EXPECT_TRUE(fixture.store.shownMessages().contains(u"Ошибка:  Не удалось создать TXT файл для экспорта !"_s))
        << fixture.store.shownMessages().join(u'\n').toStdString();
}

// " Платёжка" shows the highlighted order in its form; the views of a row say why they cannot open:
// the order gone since the search, a row without payee, a payee whose card is gone.
TEST_F(ClientBankExportWindowTest, ViewsOpenTheOrderOrSayWhyNot)
{
    const std::int64_t goneOrder = fixture.addOrder(test::simpleOrder(kMarch8, 1, fixture.enterprise, fixture.supplier));
    fixture.addOrder(test::simpleOrder(kMarch8, 2, fixture.enterprise, 0));
    const std::int64_t gonePayee = fixture.parties.addCounterparty(u"Удалённый"_s);
    fixture.addOrder(test::simpleOrder(kMarch8, 3, fixture.enterprise, gonePayee));
    fixture.addOrder(test::simpleOrder(kMarch8, 4, fixture.enterprise, fixture.supplier));
    writeSettings(false);
    open();
    find();
    fixture.removeCounterparty(gonePayee);
    fixture.plat->record().setInteger(PLA::NUMBER, goneOrder);
    ASSERT_TRUE(fixture.plat->get(fixture.plat->key("KEY_1")));
    ASSERT_TRUE(fixture.plat->erase());

    QString shownForm;
    test::ModalScript script([&](QDialog &form) {
        shownForm = form.windowTitle();
        form.reject();
    });
    goToRow(3);
    button(u"view"_s)->click();
    EXPECT_TRUE(script.played());
    EXPECT_TRUE(shownForm.contains(u"Просмотр"_s)) << shownForm.toStdString();

    const struct {
        int row;
        const char *button;
        QString message;
    } cases[] = {
        {0, "view", u"Сообщение:  Нет доступа к карточке платёжки !"_s},
        {1, "viewPayee", u"Сообщение:  Нет доступа к записи !"_s},
        {2, "viewPayee", u"Сообщение:  Нет доступа к карточке контрагента !"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        goToRow(c.row);
        button(QString::fromLatin1(c.button))->click();
        EXPECT_EQ(fixture.store.shownMessages().value(fixture.store.shownMessages().size() - 1), c.message);
    }
}

// The settings tab shows the file as another program wrote it, the marker only while marking is on,
// and keeps what the fields hold.
TEST_F(ClientBankExportWindowTest, SettingsTabShowsAndSaves)
{
    test::writeBytes(fixture.store.folder.file(u"CB_KVRD.ini"_s),
                     "[SetSoft]\r\nMinusD=3\r\nPlusD=0\r\nFileExport=C:\\temp\\new.txt\r\nFColor1=0\r\nColor1=4\r\n");
    open();
    EXPECT_EQ(child<QWidget>(u"period"_s)->findChild<QLineEdit *>()->text(), u"07.03.2024"_s);
    child<QTabWidget>(u"tabs"_s)->setCurrentIndex(1);
    EXPECT_EQ(child<QLineEdit>(u"fileName"_s)->text(), u"C:\\temp\\new.txt"_s);
    EXPECT_FALSE(child<QSpinBox>(u"marker"_s)->isVisible());
    child<QCheckBox>(u"markExported"_s)->click();
    EXPECT_TRUE(child<QSpinBox>(u"marker"_s)->isVisible());
    EXPECT_TRUE(child<QLabel>(u"markerBox"_s)->isVisible());
    EXPECT_TRUE(window->grab().save(QStringLiteral(KOVRIDA_BINARY_DIR "/screenshots/cb-export-settings.png")));
    for (const auto &[chosen, shown] : {std::pair {u"out.dat"_s, u"out.dat"_s}, {u"out"_s, u"out.txt"_s}}) {
        test::ModalScript script([&, name = chosen](QDialog &dialog) {
            dialog.findChild<QLineEdit *>(u"fileNameEdit"_s)->setText(fixture.store.folder.file(name));
            dialog.accept(); // QFileDialog::accept(), which checks the name as the Save button does
        });
        child<QToolButton>(u"chooseFile"_s)->click();
        EXPECT_TRUE(script.played());
        EXPECT_EQ(child<QLineEdit>(u"fileName"_s)->text().toStdString(), fixture.store.folder.file(shown).toStdString());
    }
    child<QLineEdit>(u"fileName"_s)->setText(u"C:\\temp\\new.txt"_s);
    child<QSpinBox>(u"daysAfter"_s)->setValue(2);
    button(u"save"_s)->click();
    EXPECT_TRUE(fixture.store.wasShown(u" Настройка операции успешно сохранена !"_s));
    const ClientBankSettings saved = readClientBankSettings(fixture.store.folder.path());
    // Settings kept before the version could be chosen go on writing 1.02.
    EXPECT_EQ(saved, (ClientBankSettings {3, 2, u"C:\\temp\\new.txt"_s, true, true, 4, {ExchangeFormat::V102, {}}}));
}

// The table of payer accounts lists the accounts of the variants and those the file names a version
// for; Tab goes from the common version through the choice of each account on to the file name, and
// arrows change a choice. The saved file keeps its layout, and the export writes each account's
// file in its version.
TEST_F(ClientBankExportWindowTest, VersionChosenPerPayerAccountIsSavedAndExported)
{
    const QString enterpriseAccount = u"40702810938000000001"_s;
    const QString otherAccount = u"40702810210000000003"_s;
    const QString iniOnlyAccount = u"40702810555000000009"_s;
    fixture.addCurrentVariant([&](Record &variant) { variant.setInteger(SET::PAY_OUT_DEFAULT, fixture.enterprise); });
    fixture.addCurrentVariant([&](Record &variant) {
        variant.setInteger(SET::PAY_OUT_DEFAULT, fixture.unknownBank);
        variant.setInteger(SET::CURRENTX, 0);
    });
    writeSettings(false, "[FormatVersions]\r\n" + iniOnlyAccount.toLatin1() + "=1.03\r\n");
    ExchangeOrder own = purposeOrder(fixture, u"Оплата по счету № 15"_s);
    fixture.addOrder(own);
    own.payer = fixture.unknownBank;
    own.number = 16;
    fixture.addOrder(own);
    open();
    child<QTabWidget>(u"tabs"_s)->setCurrentIndex(1);

    auto *table = child<QTableWidget>(u"accountFormats"_s);
    QStringList listed;
    for (int row = 0; row < table->rowCount(); ++row)
        listed << table->item(row, 0)->text();
    EXPECT_EQ(listed, (QStringList {otherAccount, iniOnlyAccount, enterpriseAccount}));
    const auto choice = [&](const QString &account) { return child<QComboBox>(u"accountFormat_"_s + account); };
    EXPECT_EQ(choice(iniOnlyAccount)->currentText(), u"1.03"_s);
    EXPECT_EQ(choice(enterpriseAccount)->currentText(), u"как для всех"_s);
    auto *common = child<QComboBox>(u"formatVersion"_s);
    EXPECT_EQ(common->currentText(), u"1.02"_s) << "settings kept before the version existed";

    test::typeLetter(u'ч', Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), choice(otherAccount)) << "the caption's accelerator";
    test::typeLetter(u'б', Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), common);
    test::type(Qt::Key_Down);
    EXPECT_EQ(common->currentText(), u"1.03"_s);
    test::type(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), choice(otherAccount));
    test::type(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), choice(iniOnlyAccount));
    test::type(Qt::Key_Up);
    test::type(Qt::Key_Up);
    EXPECT_EQ(choice(iniOnlyAccount)->currentText(), u"как для всех"_s);
    test::type(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), choice(enterpriseAccount));
    test::type(Qt::Key_Down);
    EXPECT_EQ(choice(enterpriseAccount)->currentText(), u"1.02"_s);
    test::type(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), child<QLineEdit>(u"fileName"_s));
    test::saveScreenshot(*window, u"cb-export-account-formats.png"_s);

    button(u"save"_s)->click();
    EXPECT_TRUE(fixture.store.wasShown(u" Настройка операции успешно сохранена !"_s));
    const QString ini = QString::fromUtf8(readBytes(fixture.store.folder.file(u"CB_KVRD.ini"_s)));
    EXPECT_TRUE(ini.contains(u"FormatVersion=1.03"_s)) << ini.toStdString();
    EXPECT_TRUE(ini.contains(u"[FormatVersions]\n"_s + enterpriseAccount + u"=1.02\n"_s)) << ini.toStdString();
    EXPECT_FALSE(ini.contains(iniOnlyAccount)) << "an account back to the common version leaves the file";
    const ClientBankSettings saved = readClientBankSettings(fixture.store.folder.path());
    EXPECT_EQ(saved.formats, (ExchangeFormats {ExchangeFormat::V103, {{enterpriseAccount, ExchangeFormat::V102}}}));

    // Each order on its own into its own file; the header names the payer account.
    std::map<QString, QString> versionByAccount;
    for (int row = 0; row < 2; ++row) {
        const QString file = fixture.store.folder.file(u"out%1.txt"_s.arg(row));
        child<QLineEdit>(u"fileName"_s)->setText(file);
        child<QTabWidget>(u"tabs"_s)->setCurrentIndex(0);
        find();
        test::type(Qt::Key_D, Qt::ControlModifier);
        goToRow(row);
        test::type(Qt::Key_Space);
        exportPicked();
        const QStringList lines = test::exchangeLines(readBytes(file));
        ASSERT_GE(lines.size(), 10);
        EXPECT_EQ(lines.count(u"СекцияДокумент=Платежное поручение"_s), 1);
        versionByAccount[lines[9]] = lines[1];
        child<QTabWidget>(u"tabs"_s)->setCurrentIndex(1);
    }
    EXPECT_EQ(versionByAccount, (std::map<QString, QString> {{u"РасчСчет="_s + enterpriseAccount, u"ВерсияФормата=1.02"_s},
                                                            {u"РасчСчет="_s + otherAccount, u"ВерсияФормата=1.03"_s}}));
}

} // namespace
} // namespace kovrida
