// The office layer with LibreOffice itself: documents it makes are read back by LibreOffice and by
// the PDF tools. Each LibreOffice run costs seconds, so every run here is one a behaviour needs.
#include "output/office/DocumentConversion.h"
#include "output/office/DocumentReplacement.h"
#include "output/office/PageImageDocument.h"

#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>

#include <thread>

namespace kovrida {
namespace {

using test::readBytes;
using test::writeBytes;

// An A4 page in PostScript points, and how far a PDF's page size may be from it.
constexpr double kA4ShortPoints = 595.3;
constexpr double kA4LongPoints = 841.9;
constexpr double kPointsTolerance = 1.0;
// Page images at a low resolution keep the documents small; the border shows where the image lies.
constexpr int kImageDotsPerMillimetre = 1;
constexpr int kBorder = 6;
constexpr int kRenderDpi = 20;

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct PdfPages {
    int count = 0;
    double width = 0; // points
    double height = 0;
};

PdfPages pdfPages(const QString &pdf)
{
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    PdfPages pages;
    const auto count = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    const auto size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    if (count.hasMatch() && size.hasMatch())
        pages = {count.captured(1).toInt(), size.captured(1).toDouble(), size.captured(2).toDouble()};
    return pages;
}

// The page of the PDF as LibreOffice laid it out, drawn at a low resolution.
QImage renderedPage(const QString &pdf, int page)
{
    const QString prefix = pdf + QStringLiteral("-page");
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kRenderDpi), QStringLiteral("-png"),
                                     QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                                     QStringLiteral("-singlefile"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

// A page image of A4 in the orientation: white with a border of the colour.
QString borderedPageImage(const test::TempFolder &folder, const QString &name, PageOrientation orientation, const QColor &border)
{
    const QSize size = pageSizeMm(orientation).toSize() * kImageDotsPerMillimetre;
    QImage image(size, QImage::Format_RGB32);
    image.fill(border);
    QPainter(&image).fillRect(image.rect().adjusted(kBorder, kBorder, -kBorder, -kBorder), Qt::white);
    const QString path = folder.file(name);
    EXPECT_TRUE(image.save(path));
    return path;
}

bool near(const QColor &actual, const QColor &expected)
{
    constexpr int kColourTolerance = 60;
    return std::abs(actual.red() - expected.red()) < kColourTolerance && std::abs(actual.green() - expected.green()) < kColourTolerance
        && std::abs(actual.blue() - expected.blue()) < kColourTolerance;
}

// The page's image reaches every edge of the page: its border colour is in each corner.
void expectImageFillsPage(const QImage &page, const QColor &border)
{
    ASSERT_FALSE(page.isNull());
    for (const QPoint corner : {QPoint(1, 1), QPoint(page.width() - 2, 1), QPoint(1, page.height() - 2),
                                QPoint(page.width() - 2, page.height() - 2)}) {
        EXPECT_TRUE(near(page.pixelColor(corner), border))
            << "corner " << corner.x() << "," << corner.y() << " is " << page.pixelColor(corner).name().toStdString();
    }
}

struct PageDocumentCase {
    const char *name;
    PageOrientation orientation;
    QString extension;
    double width;
    double height;
};

class PageImageDocumentTest : public ::testing::TestWithParam<PageDocumentCase> {};

TEST_P(PageImageDocumentTest, LibreOfficeReadsOnePageImagePerA4Page)
{
    const PageDocumentCase &c = GetParam();
    test::TempFolder folder;
    const QColor first(Qt::red), second(Qt::blue);
    const PageImages pages{{borderedPageImage(folder, QStringLiteral("1.png"), c.orientation, first),
                            borderedPageImage(folder, QStringLiteral("2.png"), c.orientation, second)},
                           c.orientation};
    const QString document = folder.file(QStringLiteral("Отчет.") + c.extension);
    std::vector<std::pair<int, int>> reported;

    const auto error = makePageImageDocument(pages, {document, {}, {}}, {},
                                             [&](int page, int pageCount) { reported.emplace_back(page, pageCount); });
    ASSERT_FALSE(error) << error->message.toStdString();
    EXPECT_EQ(reported, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));

    const QString pdf = folder.file(QStringLiteral("back.pdf"));
    ASSERT_FALSE(convertDocument({document, {}}, {pdf, {}, {}}, {}));
    const PdfPages read = pdfPages(pdf);
    EXPECT_EQ(read.count, 2);
    EXPECT_NEAR(read.width, c.width, kPointsTolerance);
    EXPECT_NEAR(read.height, c.height, kPointsTolerance);
    expectImageFillsPage(renderedPage(pdf, 1), first);
    expectImageFillsPage(renderedPage(pdf, 2), second);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, PageImageDocumentTest,
    ::testing::Values(PageDocumentCase{"odt_portrait", PageOrientation::Portrait, QStringLiteral("odt"), kA4ShortPoints, kA4LongPoints},
                      PageDocumentCase{"doc_landscape", PageOrientation::Landscape, QStringLiteral("doc"), kA4LongPoints, kA4ShortPoints}),
    [](const ::testing::TestParamInfo<PageDocumentCase> &param) { return std::string(param.param.name); });

// A template as a word processor keeps it: a tag cut in two by bold type.
const QByteArray kTemplate = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
 <office:automatic-styles>
  <style:style style:name="T1" style:family="text"><style:text-properties fo:font-weight="bold"/></style:style>
 </office:automatic-styles>
 <office:body>
  <office:text>
   <text:p>Номер: #NO<text:span text:style-name="T1">ME</text:span>R# от #DATA#</text:p>
   <text:p>Плательщик: #PLAT#</text:p>
   <text:p>Повтор: #NOMER#</text:p>
  </office:text>
 </office:body>
</office:document>
)";

QString writeTemplate(const test::TempFolder &folder)
{
    const QString path = folder.file(QStringLiteral("template.fodt"));
    writeBytes(path, kTemplate);
    return path;
}

TEST(DocumentReplacement, FillsEveryTagOfAWordDocumentEvenWhenFormattingSplitsIt)
{
    test::TempFolder folder;
    const QString wordTemplate = folder.file(QStringLiteral("plat01.doc"));
    ASSERT_FALSE(convertDocument({writeTemplate(folder), {}}, {wordTemplate, QStringLiteral("MS Word 97"), {}}, {}));
    const QByteArray templateBytes = readBytes(wordTemplate);
    const QString filled = folder.file(QStringLiteral("filled.doc"));

    const auto error = replaceInDocument(wordTemplate,
                                         {{QStringLiteral("#NOMER#"), QStringLiteral("12")},
                                          {QStringLiteral("#DATA#"), QStringLiteral("01.02.2026")},
                                          {QStringLiteral("#PLAT#"), QStringLiteral(u"ООО \"Рога & <Копыта>\"  ИНН 1")}},
                                         {filled, QStringLiteral("MS Word 97"), {}}, {});
    ASSERT_FALSE(error) << error->message.toStdString();

    const QString text = folder.file(QStringLiteral("filled.txt"));
    ASSERT_FALSE(convertDocument({filled, {}}, {text, QStringLiteral("Text (encoded)"), QStringLiteral("UTF8")}, {}));
    QStringList lines = QString::fromUtf8(readBytes(text)).remove(QChar(0xFEFF)).split(u'\n', Qt::SkipEmptyParts);
    for (QString &line : lines)
        line = line.trimmed();
    EXPECT_EQ(lines, (QStringList{QStringLiteral(u"Номер: 12 от 01.02.2026"), QStringLiteral(u"Плательщик: ООО \"Рога & <Копыта>\"  ИНН 1"),
                                  QStringLiteral(u"Повтор: 12")}));
    EXPECT_EQ(readBytes(wordTemplate), templateBytes) << "the template itself was changed";
}

TEST(DocumentConversion, TwoConversionsAtOnceBothSucceed)
{
    test::TempFolder folder;
    const QString source = writeTemplate(folder);
    const QString targets[] = {folder.file(QStringLiteral("first.pdf")), folder.file(QStringLiteral("second.pdf"))};
    std::optional<OfficeError> errors[2];

    std::thread other([&] { errors[1] = convertDocument({source, {}}, {targets[1], {}, {}}, {}); });
    errors[0] = convertDocument({source, {}}, {targets[0], {}, {}}, {});
    other.join();

    for (int i = 0; i < 2; ++i) {
        ASSERT_FALSE(errors[i]) << errors[i]->message.toStdString();
        EXPECT_EQ(pdfPages(targets[i]).count, 1);
    }
}

// The spreadsheet exchange reads CSV with every column as text, so codes keep their leading zeros.
TEST(DocumentConversion, ImportFilterOptionsReachLibreOffice)
{
    test::TempFolder folder;
    const QString csv = folder.file(QStringLiteral("clients.csv"));
    writeBytes(csv, QStringLiteral(u"Код;Наименование\n007;Иванов\n").toUtf8());
    const QString sheet = folder.file(QStringLiteral("clients.fods"));

    const auto error = convertDocument({csv, QStringLiteral("CSV:59,34,76,1,1/2/2/2")}, {sheet, {}, {}}, {});

    ASSERT_FALSE(error) << error->message.toStdString();
    const QString xml = QString::fromUtf8(readBytes(sheet));
    EXPECT_TRUE(xml.contains(QStringLiteral("<text:p>007</text:p>")));
    EXPECT_TRUE(xml.contains(QStringLiteral(u"<text:p>Иванов</text:p>")));
}

} // namespace
} // namespace kovrida
