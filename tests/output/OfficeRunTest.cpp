// The office layer's handling of the program it runs, over small stand-ins for LibreOffice (shell
// scripts), so that every way a run can end is shown without LibreOffice itself.
#include "output/office/DocumentConversion.h"
#include "output/office/PageImageDocument.h"

#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>

#include <signal.h>

namespace kovrida {
namespace {

using namespace std::chrono_literals;

// Writes an executable shell script into the folder and returns its path.
QString standIn(const test::TempFolder &folder, const QString &name, const QString &body)
{
    const QString path = folder.file(name);
    test::writeBytes(path, QStringLiteral("#!/bin/sh\n%1\n").arg(body).toUtf8());
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    return path;
}

// What the stand-in wrote into a file; empty when it wrote none.
QString readText(const QString &path)
{
    return QFile::exists(path) ? QString::fromUtf8(test::readBytes(path)) : QString();
}

// A document to convert: any file the stand-in can be handed.
QString sourceFile(const test::TempFolder &folder)
{
    const QString path = folder.file(QStringLiteral("source.fodt"));
    test::writeBytes(path, "<office:document/>");
    return path;
}

struct FailureCase {
    const char *name;
    QString script;
    OfficeErrorKind kind;
    QString messagePart;
};

class OfficeRunFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(OfficeRunFailureTest, EndsTheConversionWithTheReason)
{
    const FailureCase &c = GetParam();
    test::TempFolder folder;
    const QString target = folder.file(QStringLiteral("result.doc"));
    OfficeRunOptions options;
    options.program = standIn(folder, QStringLiteral("soffice"), c.script);
    options.timeout = 1s;

    const auto error = convertDocument({sourceFile(folder), {}}, {target, {}, {}}, options);

    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, c.kind);
    EXPECT_TRUE(error->message.contains(c.messagePart)) << error->message.toStdString();
    EXPECT_FALSE(QFile::exists(target));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OfficeRunFailureTest,
    ::testing::Values(
        FailureCase{"failed_with_its_error_text", QStringLiteral(u"echo 'Ошибка: файл повреждён' >&2; exit 3"),
                    OfficeErrorKind::Failed, QStringLiteral(u"(код 3).\nОшибка: файл повреждён")},
        FailureCase{"no_document", QStringLiteral(u"echo 'Error: source file could not be loaded'"),
                    OfficeErrorKind::NoOutput, QStringLiteral(u"не создал файл")},
        FailureCase{"timed_out", QStringLiteral(u"sleep 30"), OfficeErrorKind::TimedOut,
                    QStringLiteral(u"не закончил работу за 1 с")}),
    [](const ::testing::TestParamInfo<FailureCase> &param) { return std::string(param.param.name); });

TEST(OfficeRun, MissingLibreOfficeSaysWhatToInstall)
{
    test::TempFolder folder;
    for (const QString &program : {QStringLiteral("kovrida-no-such-office"), folder.file(QStringLiteral("soffice"))}) {
        OfficeRunOptions options;
        options.program = program;
        const auto error = convertDocument({sourceFile(folder), {}}, {folder.file(QStringLiteral("out.pdf")), {}, {}}, options);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind, OfficeErrorKind::Missing);
        EXPECT_EQ(error->message,
                  QStringLiteral(u"Не найден LibreOffice (%1). Установите пакеты libreoffice-writer-nogui и "
                                 u"libreoffice-calc-nogui (sudo apt install libreoffice-writer-nogui "
                                 u"libreoffice-calc-nogui).").arg(program));
    }
}

// LibreOffice runs its work in a child process: a stopped run must not leave it behind.
TEST(OfficeRun, StoppedRunLeavesNoProcessBehind)
{
    test::TempFolder folder;
    const QString childFile = folder.file(QStringLiteral("child"));
    OfficeRunOptions options;
    options.program = standIn(folder, QStringLiteral("soffice"), QStringLiteral("sleep 30 & echo $! > '%1'; wait").arg(childFile));
    options.timeout = 1s;
    QElapsedTimer timer;
    timer.start();

    const auto error = convertDocument({sourceFile(folder), {}}, {folder.file(QStringLiteral("out.pdf")), {}, {}}, options);

    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, OfficeErrorKind::TimedOut);
    EXPECT_LT(timer.elapsed(), 10000);
    const QString child = readText(childFile).trimmed();
    ASSERT_FALSE(child.isEmpty());
    // Gone, or a zombie waiting for its reaper: either way it no longer runs.
    const QString state = readText(QStringLiteral("/proc/%1/stat").arg(child)).section(u' ', 2, 2);
    EXPECT_TRUE(state.isEmpty() || state == u"Z") << state.toStdString();
}

TEST(OfficeRun, CancelStopsTheRun)
{
    test::TempFolder folder;
    const std::atomic<bool> cancel{true};
    OfficeRunOptions options;
    options.program = standIn(folder, QStringLiteral("soffice"), QStringLiteral("sleep 30"));
    options.cancel = &cancel;
    QElapsedTimer timer;
    timer.start();

    const auto error = convertDocument({sourceFile(folder), {}}, {folder.file(QStringLiteral("out.pdf")), {}, {}}, options);

    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, OfficeErrorKind::Cancelled);
    EXPECT_EQ(error->message, QStringLiteral(u"Операция отменена."));
    EXPECT_LT(timer.elapsed(), 10000);
}

// A stand-in that writes down its arguments and whether its profile folder exists, then converts by
// writing "converted" into the output folder under the source's name.
const QString kRecordingOffice = QStringLiteral(R"(here=$(dirname "$0")
printf '%s\n' "$@" > "$here/arguments"
for a; do
  case "$a" in -env:UserInstallation=file://*) profile="${a#-env:UserInstallation=file://}";; esac
  [ "$previous" = --outdir ] && out="$a"
  previous="$a"
done
[ -d "$profile" ] && echo "$profile" > "$here/profile"
echo converted > "$out/source.doc")");

TEST(OfficeRun, ConversionRunsHeadlessInAProfileOfItsOwnAndReplacesTheTarget)
{
    test::TempFolder folder;
    const QString target = folder.file(QStringLiteral("Платежка.doc"));
    test::writeBytes(target, "old");
    OfficeRunOptions options;
    options.program = standIn(folder, QStringLiteral("soffice"), kRecordingOffice);
    const QString source = sourceFile(folder);

    const auto error = convertDocument({source, QStringLiteral("CSV:59,34,76")}, {target, QStringLiteral("MS Word 97"), {}}, options);

    ASSERT_FALSE(error) << error->message.toStdString();
    EXPECT_EQ(readText(target), QStringLiteral("converted\n"));
    const QStringList arguments = readText(folder.file(QStringLiteral("arguments"))).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(arguments.size(), 10);
    EXPECT_EQ(arguments.mid(0, 3), (QStringList{QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--nolockcheck")}));
    EXPECT_TRUE(arguments[3].startsWith(QStringLiteral("-env:UserInstallation=file:///")));
    EXPECT_EQ(arguments.mid(4, 2), (QStringList{QStringLiteral("--convert-to"), QStringLiteral("doc:MS Word 97")}));
    EXPECT_EQ(arguments[6], QStringLiteral("--outdir"));
    EXPECT_EQ(arguments.mid(8), (QStringList{QStringLiteral("--infilter=CSV:59,34,76"), source}));
    const QString profile = readText(folder.file(QStringLiteral("profile"))).trimmed();
    ASSERT_FALSE(profile.isEmpty()) << "the profile folder did not exist during the run";
    EXPECT_FALSE(QDir(profile).exists()) << "the profile folder outlived the run";
}

TEST(PageImageDocument, CancelStopsBeforeTheNextPage)
{
    test::TempFolder folder;
    QImage page(20, 30, QImage::Format_RGB32);
    page.fill(Qt::white);
    PageImages pages;
    for (const QString &name : {QStringLiteral("1.png"), QStringLiteral("2.png"), QStringLiteral("3.png")}) {
        ASSERT_TRUE(page.save(folder.file(name)));
        pages.files << folder.file(name);
    }
    std::atomic<bool> cancel{false};
    OfficeRunOptions options;
    options.program = QStringLiteral("kovrida-no-such-office"); // never reached
    options.cancel = &cancel;
    std::vector<std::pair<int, int>> reported;
    const QString target = folder.file(QStringLiteral("report.odt"));

    const auto error = makePageImageDocument(pages, {target, {}, {}}, options, [&](int placed, int pageCount) {
        reported.emplace_back(placed, pageCount);
        cancel = true;
    });

    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, OfficeErrorKind::Cancelled);
    EXPECT_EQ(reported, (std::vector<std::pair<int, int>>{{1, 3}}));
    EXPECT_FALSE(QFile::exists(target));
}

} // namespace
} // namespace kovrida
