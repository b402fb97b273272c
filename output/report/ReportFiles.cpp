#include "output/report/ReportFiles.h"

#include "output/report/PagePainter.h"

#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QUrl>

namespace kovrida {

namespace {

constexpr int kPdfDpi = 1200;
constexpr char kCrLf[] = "\r\n";

OutputResult cannotCreate(const QString &fileName, const QString &reason)
{
    return OutputFailure{QStringLiteral("Невозможно создать файл %1: %2").arg(QDir::toNativeSeparators(fileName), reason)};
}

QPageLayout::Orientation layoutOrientation(PageOrientation orientation)
{
    return orientation == PageOrientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
}

OutputResult commit(QSaveFile &file)
{
    if (!file.commit())
        return cannotCreate(file.fileName(), file.errorString());
    return std::nullopt;
}

OutputResult paintPdf(const Report &report, const QList<int> &pages, QSaveFile &file)
{
    QPdfWriter writer(&file);
    writer.setResolution(kPdfDpi);
    writer.setTitle(report.title);
    writer.setCreator(QStringLiteral("Kovrida"));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    const auto pageAt = [&](int number) -> const ReportPage & { return report.pages.at(number - 1); };
    writer.setPageOrientation(layoutOrientation(pages.isEmpty() ? report.orientation : pageAt(pages.first()).orientation()));

    QPainter painter;
    if (!painter.begin(&writer))
        return cannotCreate(file.fileName(), QStringLiteral("не удалось начать документ PDF"));
    bool first = true;
    for (int number : pages) {
        const ReportPage &page = pageAt(number);
        if (!first) {
            writer.setPageOrientation(layoutOrientation(page.orientation()));
            writer.newPage();
        }
        first = false;
        paintPage(painter, page, QRectF(0, 0, writer.width(), writer.height()));
    }
    painter.end();
    return std::nullopt;
}

} // namespace

QSize pageImageSize(const ReportPage &page, int dpi)
{
    const QSizeF mm = page.sizeMm();
    return {qRound(mm.width() / kMillimetresPerInch * dpi), qRound(mm.height() / kMillimetresPerInch * dpi)};
}

QImage pageImage(const ReportPage &page, int dpi)
{
    const QSize pixels = pageImageSize(page, dpi);
    QImage image(pixels, QImage::Format_RGB32);
    const int dotsPerMetre = qRound(dpi / kMillimetresPerInch * 1000.0);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, page, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return image;
}

OutputResult writePdf(const Report &report, const QList<int> &pages, const QString &fileName)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return cannotCreate(fileName, file.errorString());
    if (OutputResult failure = paintPdf(report, pages, file))
        return failure;
    return commit(file);
}

OutputResult writePageImages(const Report &report, const QList<int> &pages, const QByteArray &format, int dpi,
                             const std::function<QString(int page)> &fileOfPage, QStringList &written)
{
    for (int number : pages) {
        const QString name = fileOfPage(number);
        QSaveFile file(name);
        if (!file.open(QIODevice::WriteOnly))
            return cannotCreate(name, file.errorString());
        if (!pageImage(report.pages.at(number - 1), dpi).save(&file, format.constData()))
            return cannotCreate(name, QStringLiteral("рисунок формата %1 не записан").arg(QString::fromLatin1(format)));
        if (OutputResult failure = commit(file))
            return failure;
        written << name;
    }
    return std::nullopt;
}

OutputResult writeText(const Report &report, const QList<int> &pages, const QString &fileName)
{
    QStringList sheets;
    for (int number : pages)
        sheets << report.pages.at(number - 1).textLines().join(QLatin1Char('\n'));
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return cannotCreate(fileName, file.errorString());
    file.write(sheets.join(QStringLiteral("\n\f\n")).toUtf8());
    if (!sheets.isEmpty())
        file.write("\n");
    return commit(file);
}

QString pageImageFileName(const QString &fileName, int page, QChar separator, const QString &suffix)
{
    const QFileInfo info(fileName);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + separator + QString::number(page)
           + QLatin1Char('.') + suffix;
}

OutputResult writeHtml(const Report &report, const QList<int> &pages, const QString &fileName)
{
    QStringList images;
    const auto imageOf = [&](int page) { return pageImageFileName(fileName, page, QLatin1Char('_'), QStringLiteral("png")); };
    if (OutputResult failure = writePageImages(report, pages, "PNG", kPageImageDpi, imageOf, images))
        return failure;

    QByteArray html = QByteArray("<html>") + kCrLf + "<head>" + kCrLf + "<meta charset=\"utf-8\">" + kCrLf
                      + "<title>" + report.title.toHtmlEscaped().toUtf8() + "</title>" + kCrLf + "</head>"
                      + kCrLf + "<body>" + kCrLf;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const QSize size = pageImageSize(report.pages.at(pages[i] - 1), kPageImageDpi);
        html += QStringLiteral("<p><img src=\"%1\" width=\"%2\" height=\"%3\" alt=\"Страница %4\"></p>")
                    .arg(QUrl::fromLocalFile(QFileInfo(images[i]).absoluteFilePath()).toString(QUrl::FullyEncoded))
                    .arg(size.width())
                    .arg(size.height())
                    .arg(pages[i])
                    .toUtf8()
                + kCrLf;
    }
    html += QByteArray("</body>") + kCrLf + "</html>" + kCrLf;

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return cannotCreate(fileName, file.errorString());
    file.write(html);
    return commit(file);
}

} // namespace kovrida
