// The windows of the report archive driven from the keyboard: the archive dialog with its stored
// format, and Browse_RArchive with its picks, viewing behind the password and deleting, told
// through the message box the windows use.
#include "framework/ui/RecordListModel.h"
#include "output/ReportPreferences.h"
#include "output/UserPreferences.h"
#include "output/archive/ArchivedFile.h"
#include "output/archive/ReportArchiving.h"
#include "output/report/SampleReport.h"
#include "output/ui/ArchiveContext.h"
#include "output/ui/ArchiveReportDialog.h"
#include "output/ui/DateField.h"
#include "output/ui/ReportArchiveWindow.h"
#include "store/Fields.h"
#include "tests/payments/Typing.h"
#include "tests/store/RefusedWrites.h"
#include "tests/support/Keyboard.h"
#include "tests/support/StoreFixture.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::type;

constexpr DayNumber kToday = 82'000;
constexpr int kYes = 0;
constexpr int kNo = 1;

class ReportArchiveWindowTest : public ::testing::Test {
protected:
    ReportArchiveWindowTest() { QDir().mkpath(temporary); }

    ArchiveContext context()
    {
        return {{*store.session, store.messages, store.box}, {kToday, kToday - 30}, temporary,
                [this](const QString &file) {
                    opened << file;
                    return true;
                }};
    }

    std::int64_t archive(const QString &name, const QString &password, DayNumber date = kToday)
    {
        const ArchivingOutcome outcome =
            archiveReport(*store.session, sampleReport(1), {name, {}, password, ArchiveFormat::WriterPdf}, {temporary, date, 1});
        EXPECT_EQ(outcome.result, ArchivingOutcome::Result::Archived);
        return outcome.number;
    }

    QStringList told() const
    {
        QStringList texts;
        for (const MessageBoxRequest &request : store.box.shown())
            texts << request.text;
        return texts;
    }

    QStringList archiveFiles() const
    {
        return QDir(archiveFolder(store.paths.dataFolder)).entryList({u"*.arm*"_s}, QDir::Files, QDir::Name);
    }

    std::int64_t entries() { return test::openTable(*store.session, "RArchive")->records().value_or(-1); }

    test::StoreFixture store;
    QString temporary = store.folder.file(u"tmp/"_s);
    QStringList opened;
};

class ArchiveDialogTest : public ReportArchiveWindowTest {
protected:
    ~ArchiveDialogTest() override { openUserPreferences()->remove(reportPreferencesGroup(report.title)); }

    Report report = [] {
        Report sample = sampleReport(2);
        sample.title = u"Реестр платежей для архива"_s;
        return sample;
    }();
};

TEST_F(ArchiveDialogTest, ArchivesAsTheUserAsksOnTheFormatChosenLast)
{
    saveArchiveFormat(*openUserPreferences(), report.title, ArchiveFormat::WriterPdf);
    test::ModalScript script([this](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), u"Добавить отчет в архив ?"_s);
        EXPECT_TRUE(dialog.findChild<QRadioButton *>(u"format5"_s)->isChecked());
        EXPECT_EQ(dialog.findChild<QLineEdit *>(u"reportName"_s)->text(), report.title);
        test::saveScreenshot(dialog, u"archive-dialog.png"_s);
        type(Qt::Key_2, Qt::AltModifier); // "&2. PDF через MS Word"
        auto *wordPdf = dialog.findChild<QRadioButton *>(u"format3"_s);
        EXPECT_TRUE(test::waitFor([&] { return wordPdf->isChecked(); }));
        test::type(dialog.findChild<QLineEdit *>(u"remark"_s), u"за февраль"_s);
        test::type(dialog.findChild<QLineEdit *>(u"password"_s), u"Секрет7"_s);
        type(Qt::Key_Return);
    });
    EXPECT_TRUE(archiveReportWithDialog(nullptr, report, context()));
    EXPECT_TRUE(script.played());

    auto table = test::openTable(*store.session, "RArchive");
    table->set(table->key("BYNUMBER"));
    ASSERT_TRUE(table->next());
    EXPECT_EQ(table->record().text(RAR::REPORTNAME), report.title);
    EXPECT_EQ(table->record().text(RAR::REMARK), u"за февраль"_s);
    EXPECT_EQ(table->record().text(RAR::PAROL), u"Секрет7"_s);
    EXPECT_EQ(table->record().integer(RAR::VERSION), 3);
    EXPECT_EQ(table->record().integer(RAR::CDATE), kToday);
    EXPECT_EQ(loadArchiveFormat(*openUserPreferences(), report.title), ArchiveFormat::WordPdf);
    EXPECT_EQ(told(), QStringList{});
}

TEST_F(ArchiveDialogTest, AFormatWithoutAWriterIsToldAndNothingKept)
{
    test::ModalScript script([](QDialog &dialog) {
        type(Qt::Key_3, Qt::AltModifier); // "&3. XPS через MS Word"
        auto *xps = dialog.findChild<QRadioButton *>(u"format6"_s);
        EXPECT_TRUE(test::waitFor([&] { return xps->isChecked(); }));
        type(Qt::Key_Return);
    });
    EXPECT_FALSE(archiveReportWithDialog(nullptr, report, context()));
    ASSERT_EQ(told().size(), 1);
    EXPECT_TRUE(told().front().contains(u"PDF"_s)) << told().front().toStdString();
    EXPECT_EQ(entries(), 0);
    EXPECT_EQ(archiveFiles(), QStringList{});
}

class ArchiveListTest : public ReportArchiveWindowTest {
protected:
    ArchiveListTest()
    {
        numbers = {archive(u"Реестр за январь"_s, {}, kToday - 2), archive(u"Реестр за февраль"_s, u"Секрет7"_s, kToday - 1),
                   archive(u"Карточка контрагента"_s, {}, kToday), archive(u"Старый реестр"_s, {}, kToday - 40)};
        keptFiles = archiveFiles();
    }

    void open()
    {
        ASSERT_TRUE(list.start());
        test::showActive(list);
        list.view()->setFocus();
    }

    QTableView &view() { return *list.view(); }
    int currentRow() { return view().currentIndex().row(); }
    void goToRow(int row) { view().setCurrentIndex(list.model().index(row, 0)); }

    std::vector<std::int64_t> numbers;
    QStringList keptFiles;
    ReportArchiveWindow list{context()};
};

TEST_F(ArchiveListTest, ShowsThePeriodAndFindsByNameAndRemark)
{
    open();
    EXPECT_EQ(list.windowTitle(), u"Архив отчетов"_s);
    EXPECT_EQ(list.model().rows(), 3) << "the report of 40 days ago lies before the default period";
    EXPECT_EQ(currentRow(), 2) << "the newest report is highlighted";

    test::type(list.findChild<QLineEdit *>(u"search"_s), u"реестр"_s);
    type(Qt::Key_Return);
    EXPECT_EQ(list.model().rows(), 2);
    EXPECT_EQ(list.model().cellText(0, 3).trimmed(), u"Реестр за январь"_s);

    // A start typed 40 days back takes in the old report too.
    QLineEdit *start = list.findChild<DateField *>(u"periodStart"_s)->editor();
    start->setFocus();
    start->selectAll();
    test::typeText(formatDate(kToday - 40).remove(u'.'));
    type(Qt::Key_Tab);
    EXPECT_EQ(list.model().rows(), 3);
    EXPECT_EQ(list.model().cellText(0, 3).trimmed(), u"Старый реестр"_s);
}

TEST_F(ArchiveListTest, PicksWithKeysAndRangesAndCountsThemInTheTitle)
{
    open();
    goToRow(0);
    type(Qt::Key_Space);
    EXPECT_EQ(list.windowTitle(), u"Архив отчетов ( выбрано: 1 )"_s);
    EXPECT_EQ(currentRow(), 1) << "Space moves down";
    type(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(list.windowTitle(), u"Архив отчетов ( выбрано: 2 )"_s);
    type(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(list.windowTitle(), u"Архив отчетов ( выбрано: 3 )"_s);
    EXPECT_EQ(currentRow(), 1);
    test::saveScreenshot(list, u"archive-list.png"_s);

    type(Qt::Key_Space);
    EXPECT_EQ(list.windowTitle(), u"Архив отчетов ( выбрано: 2 )"_s) << "Space unpicks a picked row";

    // A range from the last row up to the first inverts each row: the first and the last are
    // unpicked, the middle one picked.
    goToRow(2);
    type(Qt::Key_F8);
    goToRow(0);
    type(Qt::Key_F8);
    EXPECT_EQ(list.windowTitle(), u"Архив отчетов ( выбрано: 1 )"_s);
    // The range's first row itself inverts that row alone.
    type(Qt::Key_F8);
    type(Qt::Key_F8);
    EXPECT_EQ(list.windowTitle(), u"Архив отчетов ( выбрано: 2 )"_s);

    // The mouse: Ctrl+click picks the row under the pointer; Shift+click starts a range there, its
    // mark drawn light red, and ends it on another row.
    const auto cell = [&](int row) { return view().visualRect(list.model().index(row, 0)); };
    QTest::mouseClick(view().viewport(), Qt::LeftButton, Qt::ControlModifier, cell(2).center());
    EXPECT_EQ(list.windowTitle(), u"Архив отчетов ( выбрано: 3 )"_s);
    QTest::mouseClick(view().viewport(), Qt::LeftButton, Qt::ShiftModifier, cell(2).center());
    // The mark cell of a range's first row is mostly light red around its tick.
    const auto lightRedShare = [&](int row) {
        const QImage shown = view().viewport()->grab().toImage();
        const QRect area = cell(row);
        int red = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                red += shown.pixelColor(x, y) == QColor(255, 128, 128) ? 1 : 0;
        }
        return double(red) / (area.width() * area.height());
    };
    EXPECT_GT(lightRedShare(2), 0.3);
    QTest::mouseClick(view().viewport(), Qt::LeftButton, Qt::ShiftModifier, cell(0).center());
    EXPECT_EQ(list.windowTitle(), u"Архив отчетов"_s);
    EXPECT_EQ(lightRedShare(2), 0.0) << "the range is forgotten";
    EXPECT_EQ(told(), QStringList{});
}

TEST_F(ArchiveListTest, ARangeWhoseFirstRowIsGoneIsRefused)
{
    open();
    goToRow(0);
    type(Qt::Key_F8);
    test::type(list.findChild<QLineEdit *>(u"search"_s), u"КАРТОЧКА"_s);
    type(Qt::Key_Return);
    type(Qt::Key_F8);
    EXPECT_EQ(told(), QStringList{u" В текущем списке отсутствует первая запись для выбора диапазона !"_s});
    EXPECT_EQ(list.windowTitle(), u"Архив отчетов"_s);
}

TEST_F(ArchiveListTest, EnterShowsTheReportBehindItsPassword)
{
    open();
    goToRow(1); // "Реестр за февраль", with a password
    test::ModalScript wrong([](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), u"Для просмотра отчета введите пароль"_s);
        test::type(QApplication::focusWidget(), u"секрет7"_s);
        type(Qt::Key_Return);
    });
    type(Qt::Key_Return);
    EXPECT_TRUE(wrong.played());
    EXPECT_EQ(told(), QStringList{u" Неправильно указан пароль для просмотра отчета !"_s});
    EXPECT_EQ(opened, QStringList{});

    test::showActive(list); // the list is the active window again once the prompt has gone
    view().setFocus();
    test::ModalScript right([](QDialog &) {
        test::type(QApplication::focusWidget(), u"Секрет7"_s);
        type(Qt::Key_Return);
    });
    type(Qt::Key_Return);
    EXPECT_TRUE(right.played());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.front().endsWith(u".pdf"_s));
    EXPECT_TRUE(QFile::exists(opened.front()));
}

TEST_F(ArchiveListTest, AFileOfAnotherSizeOpensAfterTheWarningAndAMissingOneIsTold)
{
    open();
    goToRow(0);
    const QString file = archivedFilePath(store.paths.dataFolder, list.model().record(0));
    {
        QFile replaced(file);
        ASSERT_TRUE(replaced.open(QIODevice::WriteOnly | QIODevice::Truncate));
        replaced.write("%PDF-1.4 replaced");
    }
    type(Qt::Key_Return);
    EXPECT_EQ(told(), QStringList{u" Внимание ! Нарушен размер файла с архивом отчета !"_s});
    EXPECT_EQ(opened.size(), 1);

    QFile::remove(file);
    type(Qt::Key_Return);
    EXPECT_EQ(told().last(), u" Нет доступа к файлу: "_s + file + u" !"_s);
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(ArchiveListTest, DeletingPicksThatCannotAllGoKeepsEveryRecordFileAndPick)
{
    test::refuseWrites(store.paths.filePath(DataFile::RArchive), "RArchive", "DELETE", "old.NUMBER = " + std::to_string(numbers[1]));
    open();
    for (int row = 0; row < 3; ++row) {
        goToRow(row);
        type(Qt::Key_Space);
    }
    store.box.answer(kYes);
    type(Qt::Key_Delete);

    EXPECT_EQ(told(), (QStringList{u" Удалить из архива отчетов записи выбранные в списке (        3 ) ?"_s,
                                   u" Не удалось выполнить операцию !"_s, u" Невозможно удалить записи из архива -> 3 !"_s}));
    EXPECT_EQ(store.box.shown().front().defaultButton, kNo);
    EXPECT_EQ(list.windowTitle(), u"Архив отчетов ( выбрано: 3 )"_s);
    EXPECT_EQ(entries(), 4);
    EXPECT_EQ(archiveFiles(), keptFiles);
}

TEST_F(ArchiveListTest, DeletesThePicksOrTheCurrentRecordWithTheirFiles)
{
    open();
    goToRow(0);
    type(Qt::Key_Space);
    type(Qt::Key_Space);
    store.box.answer(kNo);
    type(Qt::Key_Delete);
    EXPECT_EQ(entries(), 4) << "No deletes nothing";

    store.box.answer(kYes);
    type(Qt::Key_Delete);
    EXPECT_EQ(list.windowTitle(), u"Архив отчетов"_s);
    EXPECT_EQ(list.model().rows(), 1);

    store.box.answer(kYes);
    type(Qt::Key_Delete);
    EXPECT_EQ(told().last(), u" Удалить текущую запись из архива отчетов ?"_s);
    EXPECT_EQ(list.model().rows(), 0);
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(archiveFiles().size(), 1);

    type(Qt::Key_Delete);
    EXPECT_EQ(told().last(), u" Нет доступа к записи для удаления !"_s);
    type(Qt::Key_Space);
    EXPECT_EQ(told().last(), u" В текущем списке нет документов !"_s);
}

} // namespace
} // namespace kovrida
