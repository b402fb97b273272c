// The sample report as office documents: LibreOffice makes them from the page pictures and reads
// them back into a PDF of as many pages. Each LibreOffice run costs seconds.
#include "cli/ReportCommands.h"
#include "output/office/DocumentConversion.h"
#include "tests/support/CommandRun.h"
#include "tests/support/TempFolder.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace kovrida {
namespace {

int pdfPageCount(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdf});
    process.waitForFinished(30000);
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(process.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

class ReportOffice : public testing::TestWithParam<const char *> {};

TEST_P(ReportOffice, TheSampleBecomesADocumentLibreOfficeReadsBackPageForPage)
{
    test::TempFolder folder;
    const QString document = folder.file(QStringLiteral("sample.") + QLatin1String(GetParam()));
    const auto written = test::runCommand([&](QTextStream &out, QTextStream &err) {
        return runReportCommand({QStringLiteral("report-sample"), QStringLiteral("--pages"), QStringLiteral("2"),
                                 QStringLiteral("--out"), document},
                                out, err);
    });
    ASSERT_EQ(written.exitCode, 0) << written.err.toStdString();
    ASSERT_TRUE(QFileInfo::exists(document));

    const QString pdf = folder.file(QStringLiteral("back.pdf"));
    const auto error = convertDocument(DocumentSource{document, {}}, DocumentTarget{pdf, {}, {}}, OfficeRunOptions{});
    ASSERT_FALSE(error) << error->message.toStdString();
    EXPECT_EQ(pdfPageCount(pdf), 2);
}

INSTANTIATE_TEST_SUITE_P(OdtAndDoc, ReportOffice, testing::Values("odt", "doc"));

} // namespace
} // namespace kovrida
