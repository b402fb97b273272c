// The report archive: a report kept as a document with its record, opened again behind its password
// and the checks of its file, and deleted all together or not at all, files included.
#include "output/ReportPreferences.h"
#include "output/archive/ArchiveDeletion.h"
#include "output/archive/ArchiveFormat.h"
#include "output/archive/ArchivedFile.h"
#include "output/archive/ArchivedReportOpening.h"
#include "output/archive/ReportArchiving.h"
#include "output/report/SampleReport.h"
#include "store/Fields.h"
#include "tests/store/RefusedWrites.h"
#include "tests/support/StoreFixture.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;

constexpr DayNumber kToday = 82'000;
constexpr ClockTime kNoon = 12 * 3600 * 100 + 1;

QByteArray contents(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write(const QString &file, const QByteArray &bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

class ReportArchiveTest : public ::testing::Test {
protected:
    ReportArchiveTest() { QDir().mkpath(temporary()); }

    QString temporary() const { return store.folder.file(u"tmp/"_s); }
    ArchivePlace place() const { return {temporary(), kToday, kNoon}; }

    ArchivingOutcome archive(const QString &name, const QString &password, ArchiveFormat format = ArchiveFormat::WriterPdf)
    {
        return archiveReport(*store.session, sampleReport(2), {name, u"Примечание"_s, password, format}, place());
    }

    Record entry(std::int64_t number)
    {
        auto table = test::openTable(*store.session, "RArchive");
        table->record().setInteger(RAR::NUMBER, number);
        EXPECT_TRUE(table->get(table->key("BYNUMBER")));
        return table->record();
    }

    QStringList archiveFiles() const
    {
        return QDir(archiveFolder(store.paths.dataFolder)).entryList({u"*.arm*"_s}, QDir::Files, QDir::Name);
    }

    std::int64_t entries()
    {
        return test::openTable(*store.session, "RArchive")->records().value_or(-1);
    }

    test::StoreFixture store;
};

TEST_F(ReportArchiveTest, KeepsTheDocumentWithARecordOfEveryField)
{
    const ArchivingOutcome outcome = archive(u"Реестр платежей"_s, u"Секрет7"_s, ArchiveFormat::WordPdf);
    ASSERT_EQ(outcome.result, ArchivingOutcome::Result::Archived) << outcome.detail.toStdString();

    const Record kept = entry(outcome.number);
    EXPECT_EQ(kept.text(RAR::REPORTNAME), u"Реестр платежей"_s);
    EXPECT_EQ(kept.text(RAR::REMARK), u"Примечание"_s);
    EXPECT_EQ(kept.text(RAR::PAROL), u"Секрет7"_s);
    EXPECT_EQ(kept.integer(RAR::VERSION), 3);
    EXPECT_EQ(kept.integer(RAR::TYPES), kArchiveFileMark);
    EXPECT_EQ(kept.integer(RAR::FPAGE), 2);
    EXPECT_EQ(kept.integer(RAR::CDATE), kToday);
    EXPECT_EQ(kept.integer(RAR::CTIME), kNoon);
    EXPECT_EQ(kept.text(RAR::GUID).size(), 36);

    const QByteArray document = contents(archivedFilePath(store.paths.dataFolder, kept));
    EXPECT_TRUE(document.startsWith("%PDF"));
    EXPECT_EQ(kept.integer(RAR::FSIZE), document.size());
    EXPECT_EQ(archiveFiles(), QStringList{kept.text(RAR::GUID) + u".arm"_s});
    EXPECT_TRUE(QDir(temporary()).isEmpty()) << "the temporary document is deleted";
}

TEST_F(ReportArchiveTest, LeavesNothingWhenTheDocumentOrTheRecordFails)
{
    const ArchivingOutcome xps = archive(u"Реестр"_s, {}, ArchiveFormat::WordXps);
    EXPECT_EQ(xps.result, ArchivingOutcome::Result::DocumentNotMade);
    EXPECT_FALSE(xps.detail.isEmpty()) << "the user is told which formats can be written";

    ASSERT_EQ(archive(u"Первый"_s, {}).result, ArchivingOutcome::Result::Archived);
    test::refuseWrites(store.paths.filePath(DataFile::RArchive), "RArchive", "INSERT", "1");
    const ArchivingOutcome refused = archive(u"Второй"_s, {});
    EXPECT_EQ(refused.result, ArchivingOutcome::Result::RecordNotAdded);

    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(archiveFiles().size(), 1) << "the file of the refused record is removed";
    EXPECT_TRUE(QDir(temporary()).isEmpty());
}

// Opening an archived report, with what may have happened to its file and record since.
struct OpeningCase {
    const char *name;
    QString password;                      // archived with it
    std::optional<QString> typed;          // answered to the prompt
    std::function<void(const QString &file, Record &entry)> change = {};
    ArchivedReportCopy::Result result;
    bool asked;
    bool sizeChanged = false;
};

void PrintTo(const OpeningCase &c, std::ostream *out)
{
    *out << c.name;
}

class ArchivedReportOpeningTest : public ReportArchiveTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(ArchivedReportOpeningTest, CopiesTheFileOnlyWhenEveryCheckAllows)
{
    using Result = ArchivedReportCopy::Result;
    const OpeningCase &c = GetParam();
    const ArchivingOutcome outcome = archive(u"Реестр"_s, c.password);
    ASSERT_EQ(outcome.result, ArchivingOutcome::Result::Archived);
    Record kept = entry(outcome.number);
    const QString file = archivedFilePath(store.paths.dataFolder, kept);
    if (c.change)
        c.change(file, kept);

    int prompts = 0;
    const ArchivedReportCopy copy = copyArchivedReport(kept, store.paths.dataFolder, temporary(), [&] {
        ++prompts;
        return c.typed;
    });

    EXPECT_EQ(copy.result, c.result);
    EXPECT_EQ(prompts, c.asked ? 1 : 0);
    EXPECT_EQ(copy.sizeChanged, c.sizeChanged);
    if (c.result == Result::Copied) {
        EXPECT_TRUE(copy.file.startsWith(temporary()));
        EXPECT_TRUE(copy.file.endsWith(u".pdf"_s));
        EXPECT_EQ(contents(copy.file), contents(file));
    } else {
        EXPECT_EQ(QDir(temporary()).entryList(QDir::Files), QStringList{}) << "nothing is copied";
    }
    if (c.result == Result::FileMissing) {
        EXPECT_EQ(copy.file, file);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArchivedReportOpeningTest,
    ::testing::Values(
        OpeningCase{"RightPassword", u"Секрет7"_s, u" Секрет7 "_s, {}, ArchivedReportCopy::Result::Copied, true},
        OpeningCase{"WrongPassword", u"Секрет7"_s, u"секрет7"_s, {}, ArchivedReportCopy::Result::WrongPassword, true},
        OpeningCase{"PromptClosed", u"Секрет7"_s, std::nullopt, {}, ArchivedReportCopy::Result::WrongPassword, true},
        OpeningCase{"NoPasswordNoPrompt", {}, std::nullopt, {}, ArchivedReportCopy::Result::Copied, false},
        OpeningCase{"ReplacedFileOfAnotherSizeOpensAfterTheWarning", {}, std::nullopt,
                    [](const QString &file, Record &) { write(file, "%PDF-1.4 a shorter file"); },
                    ArchivedReportCopy::Result::Copied, false, true},
        OpeningCase{"MissingFileBeforeThePassword", u"Секрет7"_s, u"Секрет7"_s,
                    [](const QString &file, Record &) { QFile::remove(file); }, ArchivedReportCopy::Result::FileMissing, false},
        OpeningCase{"EmptyFile", {}, std::nullopt, [](const QString &file, Record &) { write(file, {}); },
                    ArchivedReportCopy::Result::SizeUnknown, false},
        OpeningCase{"OutdatedMarkAfterTheSizeWarning", {}, std::nullopt,
                    [](const QString &file, Record &entry) {
                        write(file, "other");
                        entry.setInteger(RAR::TYPES, 1);
                    },
                    ArchivedReportCopy::Result::OutdatedFormat, false, true}),
    [](const ::testing::TestParamInfo<OpeningCase> &row) { return std::string(row.param.name); });

TEST(ArchiveFormat, ExtensionsAndStoredChoices)
{
    const std::pair<int, const char *> extensions[] = {{1, ".pdf"}, {2, ".doc"}, {3, ".pdf"}, {4, ".odt"},
                                                       {5, ".pdf"}, {6, ".xps"}, {7, ".doc"}, {0, ".doc"}, {9, ".doc"}};
    for (const auto &[version, extension] : extensions)
        EXPECT_EQ(archivedDocumentExtension(version), QString::fromLatin1(extension)) << version;

    test::TempFolder folder;
    QSettings preferences(folder.file(u"prefs.ini"_s), QSettings::IniFormat);
    EXPECT_EQ(loadArchiveFormat(preferences, u"Реестр"_s), ArchiveFormat::WordDoc) << "nothing stored";
    saveArchiveFormat(preferences, u"Реестр"_s, ArchiveFormat::WriterPdf);
    EXPECT_EQ(loadArchiveFormat(preferences, u"Реестр"_s), ArchiveFormat::WriterPdf);
    EXPECT_EQ(loadArchiveFormat(preferences, u"Выписка"_s), ArchiveFormat::WordDoc) << "kept per report";
    for (const QVariant &stored : {QVariant(8), QVariant(1), QVariant(u"x"_s)}) {
        preferences.setValue(reportPreferencesGroup(u"Реестр"_s) + u"/_FormatRArchive_"_s, stored);
        EXPECT_EQ(loadArchiveFormat(preferences, u"Реестр"_s), ArchiveFormat::WordDoc) << stored.toString().toStdString();
    }
}

class ArchiveDeletionTest : public ReportArchiveTest {
protected:
    ArchiveDeletionTest()
    {
        for (const QString &name : {u"Первый"_s, u"Второй"_s, u"Третий"_s})
            numbers.push_back(archive(name, {}).number);
        keptFiles = archiveFiles();
    }

    std::vector<std::int64_t> numbers;
    QStringList keptFiles;
};

TEST_F(ArchiveDeletionTest, DeletesTheRecordsWithTheirFiles)
{
    QFile::remove(archivedFilePath(store.paths.dataFolder, entry(numbers[0])));
    const ArchiveDeletion deletion = deleteArchivedReports(*store.session, {numbers[2], numbers[0]});
    EXPECT_EQ(deletion.result, ArchiveDeletion::Result::Deleted);
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(archiveFiles(), QStringList{entry(numbers[1]).text(RAR::GUID) + u".arm"_s});
}

TEST_F(ArchiveDeletionTest, ARefusedDeleteRollsBackAndKeepsEveryFile)
{
    test::refuseWrites(store.paths.filePath(DataFile::RArchive), "RArchive", "DELETE", "old.NUMBER = " + std::to_string(numbers[0]));
    const ArchiveDeletion deletion = deleteArchivedReports(*store.session, {numbers[2], numbers[1], numbers[0]});
    EXPECT_EQ(deletion.result, ArchiveDeletion::Result::Failed);
    EXPECT_EQ(entries(), 3);
    EXPECT_EQ(archiveFiles(), keptFiles);
}

TEST_F(ArchiveDeletionTest, ARecordGoneMeanwhileDeletesNone)
{
    auto other = store.newSession();
    ASSERT_EQ(deleteArchivedReports(*other, {numbers[1]}).result, ArchiveDeletion::Result::Deleted);
    const ArchiveDeletion deletion = deleteArchivedReports(*store.session, {numbers[2], numbers[1], numbers[0]});
    EXPECT_EQ(deletion.result, ArchiveDeletion::Result::EntryMissing);
    EXPECT_EQ(entries(), 2);
    EXPECT_EQ(archiveFiles().size(), 2);
}

// Another workstation reads the archive all the while: the deletion cannot be committed within its
// wait, and every record comes back with its file.
TEST_F(ArchiveDeletionTest, ALockHeldByAnotherConnectionDeletesNoneAndKeepsEveryFile)
{
    SQLite::Database other(store.paths.filePath(DataFile::RArchive).toStdString(), SQLite::OPEN_READONLY);
    other.exec("BEGIN");
    ASSERT_EQ(other.execAndGet("SELECT count(*) FROM RArchive").getInt(), 3);

    const ArchiveDeletion deletion = deleteArchivedReports(*store.session, {numbers[2], numbers[1], numbers[0]});
    other.exec("COMMIT");

    EXPECT_EQ(deletion.result, ArchiveDeletion::Result::Failed);
    EXPECT_EQ(entries(), 3);
    EXPECT_EQ(archiveFiles(), keptFiles);
}

} // namespace
} // namespace kovrida
