#include "cli/ReportCommands.h"
#include "output/report/PageFilter.h"
#include "output/report/ReportExport.h"
#include "output/report/TextFit.h"
#include "tests/output/PdfTools.h"
#include "tests/support/CommandRun.h"
#include "tests/support/TempFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QUrl>

#include <gtest/gtest.h>

namespace kovrida {
namespace {

using test::pdfInfo;
using test::pdfWords;
using test::PdfWord;
using test::pdfText;
using test::run;

int darkPixels(const QImage &image, const QRect &area)
{
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            dark += image.pixelColor(x, y).lightness() < 128 ? 1 : 0;
    return dark;
}

test::CommandRun sample(int pages, const QString &fileName)
{
    return test::runCommand([&](QTextStream &out, QTextStream &err) {
        return runReportCommand({QStringLiteral("report-sample"), QStringLiteral("--pages"), QString::number(pages),
                                 QStringLiteral("--out"), fileName},
                                out, err);
    });
}

QString readAll(const QString &fileName)
{
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    return QString::fromUtf8(file.readAll());
}

TEST(ReportSample, PdfKeepsTheTextOfEveryPageInOrderOnA4)
{
    test::TempFolder folder;
    const QString pdf = folder.file(QStringLiteral("sample.pdf"));
    const auto result = sample(2, pdf);
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();

    const QString text = pdfText(pdf);
    const qsizetype first = text.indexOf(QStringLiteral("Страница 1 из 2"));
    const qsizetype second = text.indexOf(QStringLiteral("Страница 2 из 2"));
    EXPECT_GE(first, 0) << text.toStdString();
    EXPECT_GT(second, first);
    EXPECT_TRUE(text.contains(QStringLiteral("французских"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Размер 12 пт")));

    const QString info = pdfInfo(pdf);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595\\.\\d* x 841\\.\\d*|Page size:\\s+595 x 842"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Пробный отчет")));
}

TEST(ReportSample, PicturesArePagesAtThePageResolution)
{
    test::TempFolder folder;
    const auto result = sample(2, folder.file(QStringLiteral("sample.png")));
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();

    for (const QString &name : {QStringLiteral("sample-1.png"), QStringLiteral("sample-2.png")}) {
        const QImage image(folder.file(name));
        ASSERT_FALSE(image.isNull()) << name.toStdString();
        EXPECT_EQ(image.size(), QSize(1240, 1754));  // A4 at 150 dots per inch
        EXPECT_GT(darkPixels(image, QRect(118, 90, 250, 35)), 500) << "the title is drawn in black";
    }
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("sample-3.png"))));
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("sample.png"))));
}

TEST(ReportSample, HtmlRefersToPagePicturesThatExist)
{
    test::TempFolder folder;
    const QString htmlFile = folder.file(QStringLiteral("отчет.htm"));
    ASSERT_EQ(sample(2, htmlFile).exitCode, 0);

    const QString html = readAll(htmlFile);
    EXPECT_TRUE(html.startsWith(QStringLiteral("<html>\r\n<head>\r\n"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<title>Пробный отчет</title>")));
    EXPECT_TRUE(html.endsWith(QStringLiteral("</body>\r\n</html>\r\n")));

    const QRegularExpression image(
        QStringLiteral("<p><img src=\"([^\"]+)\" width=\"(\\d+)\" height=\"(\\d+)\" alt=\"Страница (\\d)\"></p>\r\n"));
    int pages = 0;
    for (auto match = image.globalMatch(html); match.hasNext();) {
        const auto found = match.next();
        ++pages;
        const QString file = QUrl(found.captured(1)).toLocalFile();
        EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("отчет_%1.png").arg(pages));
        const QImage picture(file);
        ASSERT_FALSE(picture.isNull()) << file.toStdString();
        EXPECT_EQ(picture.width(), found.captured(2).toInt());
        EXPECT_EQ(picture.height(), found.captured(3).toInt());
        EXPECT_EQ(found.captured(4).toInt(), pages);
    }
    EXPECT_EQ(pages, 2);
}

TEST(ReportSample, TextHoldsThePagesInReadingOrder)
{
    test::TempFolder folder;
    const QString txt = folder.file(QStringLiteral("sample.txt"));
    ASSERT_EQ(sample(2, txt).exitCode, 0);

    const QStringList pages = readAll(txt).split(QStringLiteral("\n\f\n"));
    ASSERT_EQ(pages.size(), 2);
    for (int page = 1; page <= 2; ++page) {
        const QStringList lines = pages[page - 1].split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_GE(lines.size(), 8);
        EXPECT_EQ(lines[0], QStringLiteral("Пробный отчет Страница %1 из 2").arg(page));
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Оплата по счету"))) << lines[1].toStdString();
        EXPECT_TRUE(lines.last().startsWith(QStringLiteral("Размер 12 пт")));
    }
}

TEST(ReportSample, RefusesFormatsItCannotWriteAndLeavesNoFile)
{
    test::TempFolder folder;
    const auto xps = sample(1, folder.file(QStringLiteral("sample.xps")));
    EXPECT_NE(xps.exitCode, 0);
    EXPECT_TRUE(xps.err.contains(QStringLiteral("Формат XPS"))) << xps.err.toStdString();
    EXPECT_TRUE(xps.err.contains(QStringLiteral("PDF")));
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("sample.xps"))));

    const auto missingFolder = sample(1, folder.file(QStringLiteral("нет/sample.pdf")));
    EXPECT_NE(missingFolder.exitCode, 0);
    EXPECT_TRUE(missingFolder.err.contains(QStringLiteral("Невозможно создать файл"))) << missingFolder.err.toStdString();
}

TEST(PageFilter, TakesThePagesAsked)
{
    using Kind = PageFilter::Kind;
    const struct {
        PageFilter filter;
        int pageCount;
        QList<int> pages;
    } cases[] = {
        {{Kind::All}, 3, {1, 2, 3}},
        {{Kind::Current, 2}, 3, {2}},
        {{Kind::Range, 1, 3, 3}, 5, {3}},
        {{Kind::Range, 1, 4, 2}, 5, {2, 3, 4}},
        {{Kind::Range, 1, 4, 9}, 5, {4, 5}},
        {{Kind::Even}, 1, {}},
        {{Kind::Even}, 5, {2, 4}},
        {{Kind::Odd}, 5, {1, 3, 5}},
    };
    for (const auto &each : cases)
        EXPECT_EQ(each.filter.pages(each.pageCount), each.pages) << int(each.filter.kind);
}

TEST(TextFit, LongTextShrinksAndWrapsInsideItsBoxOnThePrintedPage)
{
    const QString purpose = QString(QStringLiteral("Оплата по договору поставки оборудования и материалов ")).repeated(4).left(210);
    const QRectF box(20.0, 30.0, 100.0, 12.0);
    const ReportFont font{QStringLiteral("Times New Roman"), 10.0};
    const auto fitted = fitText(purpose, font, box.size(), 6.0, true);
    ASSERT_TRUE(fitted);
    EXPECT_LT(fitted->font.pointSize, font.pointSize);
    EXPECT_GT(fitted->lines.size(), 1);
    EXPECT_EQ(fitted->lines.join(QLatin1Char(' ')), purpose.trimmed());

    Report report{QStringLiteral("Поле"), PageOrientation::Portrait, {}};
    ReportPage &page = report.newPage();
    page.box(box);
    placeText(page, box, *fitted);
    test::TempFolder folder;
    const QString pdf = folder.file(QStringLiteral("box.pdf"));
    ASSERT_FALSE(writePdf(report, {1}, pdf));

    const QRectF boxPoints = test::pdfBoxOfMm(box);
    const auto words = pdfWords(pdf);
    ASSERT_GT(words.size(), 20u);
    for (const PdfWord &word : words)
        EXPECT_TRUE(boxPoints.contains(word.box))
            << word.text.toStdString() << " lies outside the box: " << word.box.left() << ", " << word.box.top()
            << " – " << word.box.right() << ", " << word.box.bottom();
}

TEST(TextFit, KeepsTheSizeThatFitsAndRefusesWhatCannotFit)
{
    const ReportFont font{QStringLiteral("Times New Roman"), 10.0};
    const auto short_ = fitText(QStringLiteral("ООО «Ромашка»"), font, QSizeF(60.0, 5.0), 6.0, false);
    ASSERT_TRUE(short_);
    EXPECT_EQ(short_->font.pointSize, 10.0);
    EXPECT_EQ(short_->lines, QStringList{QStringLiteral("ООО «Ромашка»")});

    const QString longName = QString(QStringLiteral("Общество с ограниченной ответственностью ")).repeated(4);
    EXPECT_FALSE(fitText(longName, font, QSizeF(60.0, 5.0), 6.0, false));
    EXPECT_FALSE(fitText(longName, font, QSizeF(60.0, 4.0), 6.0, true));

    const QStringList cut = wrapText(QString(60, QChar(u'Ж')), font, 30.0);
    EXPECT_GT(cut.size(), 1);
    for (const QString &line : cut)
        EXPECT_LE(textWidthMm(line, font), 30.0);
    EXPECT_EQ(cut.join(QString()), QString(60, QChar(u'Ж')));
}

TEST(ReportPage, LandscapePagesAreTurned)
{
    const ReportPage page(PageOrientation::Landscape);
    EXPECT_EQ(pageImage(page, kPageImageDpi).size(), QSize(1754, 1240));
}

} // namespace
} // namespace kovrida
