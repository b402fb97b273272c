// The windows of the deletion of old orders and of the export package, driven from the keyboard:
// the messages the user sees, in their order, and what is left in the data.
#include "maintenance/ui/EraseDocumentsWindow.h"
#include "maintenance/ui/ExportOfficeWindow.h"
#include "output/ui/DateField.h"
#include "store/Dates.h"
#include "tests/store/RefusedWrites.h"
#include "tests/support/Keyboard.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/StoreFixture.h"

#include <SQLiteCpp/Database.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::type;

const DayNumber kToday = 81512; // 29.02.2024
const QString kErasePassword = u"Kx7M4QR9Wb"_s;
constexpr int kYes = 0;
constexpr int kNo = 1;

// A message as the user sees it: caption, icon, buttons (the default one marked) and text.
QString seen(const MessageBoxRequest &request)
{
    static const char *const icons[] = {"information", "question", "warning", "error"};
    QStringList buttons = request.shownButtons();
    buttons[request.defaultButton] = u'*' + buttons[request.defaultButton];
    return u"%1 [%2] (%3)%4"_s.arg(request.title, QLatin1StringView(icons[static_cast<int>(request.icon)]), buttons.join(u", "_s),
                                   request.text);
}

QStringList seenMessages(const test::StoreFixture &store)
{
    QStringList messages;
    for (const MessageBoxRequest &request : store.box.shown())
        messages << seen(request);
    return messages;
}

QString notice(const QString &text)
{
    return u"Сообщение [information] (*&1. Закрыть)"_s + text;
}

const QString kEraseWarning =
    u"Предупреждение [warning] (*&1. Да, &2. Нет)"
    u" Выполнение данной операции приведет к безвозвратному| удалению платежных документов из БД программы !||"
    u" Рекомендуем отменить выполнение операции и создать| резервную копию БД (файл PLAT.DAT в папке программы).||"
    u" Выполнить удаление платежных документов в банк ?"_s;

// Something in the way of the deletion.
enum class EraseFault {
    None,
    Locked,          // another workstation writes to the payment orders all the while
    RefusedDelete,   // the disk refuses the delete of the last order of the period
};

struct EraseCase {
    const char *name;
    QString password;
    int answer;          // to the warning, when it comes
    EraseFault fault;
    QStringList messages;
    std::int64_t ordersLeft;   // of three, two of them in the period
};

void PrintTo(const EraseCase &c, std::ostream *out)
{
    *out << c.name;
}

class EraseWindowTest : public ::testing::TestWithParam<EraseCase> {
protected:
    test::StoreFixture store;
    std::unique_ptr<Table> plat = test::openTable(*store.session, "Plat");
};

TEST_P(EraseWindowTest, TellsTheUserAndDeletesOnlyWhenAllowed)
{
    const EraseCase &c = GetParam();
    test::addOrder(*plat, kToday - 11, 300);
    test::addOrder(*plat, kToday - 10, 100);
    test::addOrder(*plat, kToday, 200);
    std::unique_ptr<SQLite::Database> other;
    if (c.fault == EraseFault::Locked) {
        other = std::make_unique<SQLite::Database>(store.paths.filePath(DataFile::Plat).toStdString(), SQLite::OPEN_READWRITE);
        other->exec("BEGIN IMMEDIATE");
    }
    if (c.fault == EraseFault::RefusedDelete)
        test::refuseWrites(store.paths.filePath(DataFile::Plat), "Plat1", "DELETE", "old.NUMBER = 3");
    store.box.answer(c.answer);

    EraseDocumentsWindow window(store.paths, store.box, DateDialogContext{kToday}, nullptr);
    test::showActive(window);
    window.findChild<DateField *>(u"periodStart"_s)->setDate(kToday - 10);
    window.findChild<DateField *>(u"periodEnd"_s)->setDate(kToday);
    window.findChild<QLineEdit *>(u"password"_s)->setFocus();
    test::typeText(c.password);
    type(Qt::Key_Return);
    // Someone else's writing is waited for a few seconds before the deletion gives up.
    bool closed = false;
    for (int second = 0; second < 10 && !closed; ++second)
        closed = test::waitFor([&] { return !window.isVisible(); });
    EXPECT_TRUE(closed);
    if (other)
        other->exec("ROLLBACK");

    EXPECT_EQ(seenMessages(store), c.messages);
    EXPECT_EQ(plat->records().value_or(-1), c.ordersLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EraseWindowTest,
    ::testing::Values(
        EraseCase{"WrongPasswordIsToldAndNothingAsked", u"kx7m4qr9wb"_s, kYes, EraseFault::None,
                  {notice(u" Неправильный пароль - операция отменена !"_s)}, 3},
        EraseCase{"NoToTheWarningDeletesNothing", kErasePassword, kNo, EraseFault::None, {kEraseWarning}, 3},
        EraseCase{"YesDeletesThePeriodSilently", kErasePassword, kYes, EraseFault::None, {kEraseWarning}, 1},
        EraseCase{"HeldOrdersAreNotTouched", kErasePassword, kYes, EraseFault::Locked,
                  {kEraseWarning, notice(u" Нет доступа к данным для выполнения операции !"_s)}, 3},
        EraseCase{"FailedDeleteIsUndoneAndTold", kErasePassword, kYes, EraseFault::RefusedDelete,
                  {kEraseWarning, notice(u" Не удалось выполнить операцию !"_s)}, 3}),
    [](const ::testing::TestParamInfo<EraseCase> &row) { return std::string(row.param.name); });

TEST(EraseWindowDates, ADayTheMonthDoesNotHaveIsRefusedBeforeAnythingIsAsked)
{
    test::StoreFixture store;
    EraseDocumentsWindow window(store.paths, store.box, DateDialogContext{kToday}.tellingThrough(store.box), nullptr);
    test::showActive(window);
    QLineEdit *start = window.findChild<DateField *>(u"periodStart"_s)->editor();
    start->setFocus();
    start->selectAll();
    test::typeText(u"30022024"_s);
    type(Qt::Key_Return);

    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(seenMessages(store), QStringList{u"Внимание ! [warning] (*&1. Закрыть) Даты 30.02.2024 не существует: в этом месяце"
                                               u" дни с 01.02.2024 по 29.02.2024.| Введите существующую дату."_s});
    EXPECT_TRUE(start->hasFocus());
}

// A number as Russian text groups it: "1 627", with a no-break space between groups of three digits.
QString groupedByThousands(qint64 number)
{
    QString digits = QString::number(number);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QChar(0x00A0));
    return digits;
}

struct ExportCase {
    const char *name;
    QString file;         // in the test folder
    QString inTheWay;     // a folder made there first, if any
    QString message;      // the text told before the file name when no package was written
    bool written;
};

void PrintTo(const ExportCase &c, std::ostream *out)
{
    *out << c.name;
}

class ExportWindowTest : public ::testing::TestWithParam<ExportCase> {
protected:
    test::StoreFixture store;
};

TEST_P(ExportWindowTest, WritesThePackageOrSaysWhyNot)
{
    const ExportCase &c = GetParam();
    if (!c.inTheWay.isEmpty()) {
        ASSERT_TRUE(QDir(store.folder.path()).mkpath(c.inTheWay));
    }
    const QString package = store.folder.file(c.file);

    AskExportOfficeWindow ask(store.paths, store.box, {kToday, kToday});
    test::showActive(ask);
    EXPECT_EQ(ask.windowTitle(), u"Сохранить данные в файл для Tessaly ?"_s);
    auto *fileName = ask.findChild<QLineEdit *>(u"fileName"_s);
    ASSERT_NE(fileName, nullptr);
    fileName->setText(package);
    type(Qt::Key_Return);
    ASSERT_TRUE(test::waitFor([&] { return !ask.isVisible(); }));

    EXPECT_EQ(QFileInfo(package).isFile(), c.written);
    if (c.written) {
        EXPECT_GT(QFileInfo(package).size(), 999); // big enough for its size to show a group
    }
    const QString told = c.written ? notice(u" Данные программы сохранены в файл:| "_s + QDir::toNativeSeparators(package) +
                                            u"| Размер файла в байтах: "_s + groupedByThousands(QFileInfo(package).size()))
                                   : notice(c.message + package);
    EXPECT_EQ(seenMessages(store), QStringList{told});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExportWindowTest,
    ::testing::Values(ExportCase{"WritesUnderTheChosenNameAndSaysWhereAndHowBig", u"2024-02-29.qlt"_s, {}, {}, true},
                      ExportCase{"MissingFolderCannotBeCreated", u"missing/2024-02-29.qlt"_s, {}, u" Невозможно создать файл: "_s, false},
                      ExportCase{"FolderInTheWayIsAWriteProblem", u"2024-02-29.qlt"_s, u"2024-02-29.qlt/inside"_s,
                                 u" Проблемы с записью в файл: "_s, false}),
    [](const ::testing::TestParamInfo<ExportCase> &row) { return std::string(row.param.name); });

} // namespace
} // namespace kovrida
