#include "output/report/ReportExport.h"

#include "output/office/PageImageDocument.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <map>

namespace kovrida {

namespace {

const std::map<QString, ReportFileFormat> &formatsByExtension()
{
    static const std::map<QString, ReportFileFormat> formats{
        {QStringLiteral("pdf"), {ReportFileKind::Pdf, {}}},
        {QStringLiteral("png"), {ReportFileKind::PageImages, "PNG"}},
        {QStringLiteral("bmp"), {ReportFileKind::PageImages, "BMP"}},
        {QStringLiteral("tif"), {ReportFileKind::PageImages, "TIFF"}},
        {QStringLiteral("tiff"), {ReportFileKind::PageImages, "TIFF"}},
        {QStringLiteral("jpg"), {ReportFileKind::PageImages, "JPEG"}},
        {QStringLiteral("jpeg"), {ReportFileKind::PageImages, "JPEG"}},
        {QStringLiteral("htm"), {ReportFileKind::Html, {}}},
        {QStringLiteral("html"), {ReportFileKind::Html, {}}},
        {QStringLiteral("txt"), {ReportFileKind::Text, {}}},
        {QStringLiteral("odt"), {ReportFileKind::OfficeDocument, {}}},
        {QStringLiteral("doc"), {ReportFileKind::OfficeDocument, {}}},
        {QStringLiteral("docx"), {ReportFileKind::OfficeDocument, {}}},
        {QStringLiteral("rtf"), {ReportFileKind::OfficeDocument, {}}},
    };
    return formats;
}

const QString kWritableFormats = QStringLiteral("PDF, ODT, DOC, DOCX, RTF, HTML, TXT или рисунки PNG, BMP, TIFF, JPEG");

OutputResult writeOfficeDocument(const Report &report, const QList<int> &pages, const QString &fileName,
                                 const PageProgress &progress, const std::atomic<bool> *cancel)
{
    QTemporaryDir pictures;
    if (!pictures.isValid())
        return OutputFailure{QStringLiteral("Невозможно создать временную папку для листов отчета: %1").arg(pictures.errorString())};
    PageImages images;
    images.orientation = pages.isEmpty() ? report.orientation : report.pages.at(pages.first() - 1).orientation();
    const auto pictureOf = [&](int page) { return pictures.filePath(QStringLiteral("page-%1.png").arg(page)); };
    if (OutputResult failure = writePageImages(report, pages, "PNG", kDocumentImageDpi, pictureOf, images.files))
        return failure;
    OfficeRunOptions options;
    options.cancel = cancel;
    if (const auto error = makePageImageDocument(images, DocumentTarget{fileName, {}, {}}, options, progress))
        return OutputFailure{error->message};
    return std::nullopt;
}

} // namespace

std::variant<ReportFileFormat, OutputFailure> reportFileFormat(const QString &fileName)
{
    const QString extension = QFileInfo(fileName).suffix().toLower();
    const auto found = formatsByExtension().find(extension);
    if (found != formatsByExtension().end())
        return found->second;
    if (extension == QStringLiteral("xps"))
        return OutputFailure{QStringLiteral("Формат XPS на этой системе не записывается. Выберите другой формат: %1.")
                                 .arg(kWritableFormats)};
    return OutputFailure{QStringLiteral("Отчет не записывается в файл «%1»: по расширению имени не понятен формат. "
                                        "Укажите имя с расширением одного из форматов: %2.")
                             .arg(QFileInfo(fileName).fileName(), kWritableFormats)};
}

ExportedReport exportReport(const Report &report, const PageFilter &filter, const QString &fileName,
                            const PageProgress &progress, const std::atomic<bool> *cancel)
{
    const auto format = reportFileFormat(fileName);
    if (const auto *failure = std::get_if<OutputFailure>(&format))
        return {{}, *failure};
    const ReportFileFormat &chosen = std::get<ReportFileFormat>(format);
    const QList<int> pages = filter.pages(int(report.pages.size()));

    ExportedReport result;
    switch (chosen.kind) {
    case ReportFileKind::Pdf:
        result.failure = writePdf(report, pages, fileName);
        break;
    case ReportFileKind::PageImages: {
        const QString suffix = QFileInfo(fileName).suffix();
        const auto fileOfPage = [&](int page) { return pageImageFileName(fileName, page, QLatin1Char('-'), suffix); };
        result.failure = writePageImages(report, pages, chosen.imageFormat, kPageImageDpi, fileOfPage, result.files);
        return result;
    }
    case ReportFileKind::Html:
        result.failure = writeHtml(report, pages, fileName);
        break;
    case ReportFileKind::Text:
        result.failure = writeText(report, pages, fileName);
        break;
    case ReportFileKind::OfficeDocument:
        result.failure = writeOfficeDocument(report, pages, fileName, progress, cancel);
        break;
    }
    if (!result.failure)
        result.files << fileName;
    return result;
}

} // namespace kovrida
