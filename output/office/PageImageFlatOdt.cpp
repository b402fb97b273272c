#include "output/office/PageImageFlatOdt.h"

#include "output/office/OdfNamespaces.h"

#include <QFile>
#include <QMimeDatabase>
#include <QSaveFile>
#include <QSizeF>
#include <QXmlStreamWriter>

namespace kovrida {

namespace {

using namespace odf;

const QString kPageLayout = QStringLiteral("ReportPage");
const QString kFirstPageParagraph = QStringLiteral("FirstPage");
const QString kNextPageParagraph = QStringLiteral("NextPage");
const QString kPageImageFrame = QStringLiteral("PageImage");
const QString kZero = QStringLiteral("0mm");
// The paragraph that carries a page's image holds no text; its empty line is kept tiny so it never
// reaches past the page.
const QString kCarrierFontSize = QStringLiteral("1pt");

QString millimetres(qreal value)
{
    return QString::number(value) + QStringLiteral("mm");
}

void writeZeroMargins(QXmlStreamWriter &xml)
{
    for (const char *side : {"margin-top", "margin-bottom", "margin-left", "margin-right"})
        xml.writeAttribute(kFo, QLatin1String(side), kZero);
}

void writePageLayout(QXmlStreamWriter &xml, PageOrientation orientation)
{
    const QSizeF size = pageSizeMm(orientation);
    xml.writeStartElement(kStyle, QStringLiteral("page-layout"));
    xml.writeAttribute(kStyle, QStringLiteral("name"), kPageLayout);
    xml.writeEmptyElement(kStyle, QStringLiteral("page-layout-properties"));
    xml.writeAttribute(kFo, QStringLiteral("page-width"), millimetres(size.width()));
    xml.writeAttribute(kFo, QStringLiteral("page-height"), millimetres(size.height()));
    xml.writeAttribute(kStyle, QStringLiteral("print-orientation"),
                       orientation == PageOrientation::Landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"));
    writeZeroMargins(xml);
    xml.writeEndElement();
}

void writeParagraphStyle(QXmlStreamWriter &xml, const QString &name, bool breakBefore)
{
    xml.writeStartElement(kStyle, QStringLiteral("style"));
    xml.writeAttribute(kStyle, QStringLiteral("name"), name);
    xml.writeAttribute(kStyle, QStringLiteral("family"), QStringLiteral("paragraph"));
    xml.writeEmptyElement(kStyle, QStringLiteral("paragraph-properties"));
    xml.writeAttribute(kFo, QStringLiteral("margin-top"), kZero);
    xml.writeAttribute(kFo, QStringLiteral("margin-bottom"), kZero);
    if (breakBefore)
        xml.writeAttribute(kFo, QStringLiteral("break-before"), QStringLiteral("page"));
    xml.writeEmptyElement(kStyle, QStringLiteral("text-properties"));
    xml.writeAttribute(kFo, QStringLiteral("font-size"), kCarrierFontSize);
    xml.writeEndElement();
}

// The image lies over its page from the top left corner, whatever the text of the page does.
void writeFrameStyle(QXmlStreamWriter &xml)
{
    xml.writeStartElement(kStyle, QStringLiteral("style"));
    xml.writeAttribute(kStyle, QStringLiteral("name"), kPageImageFrame);
    xml.writeAttribute(kStyle, QStringLiteral("family"), QStringLiteral("graphic"));
    xml.writeEmptyElement(kStyle, QStringLiteral("graphic-properties"));
    xml.writeAttribute(kStyle, QStringLiteral("wrap"), QStringLiteral("run-through"));
    xml.writeAttribute(kStyle, QStringLiteral("run-through"), QStringLiteral("foreground"));
    xml.writeAttribute(kStyle, QStringLiteral("vertical-pos"), QStringLiteral("from-top"));
    xml.writeAttribute(kStyle, QStringLiteral("vertical-rel"), QStringLiteral("page"));
    xml.writeAttribute(kStyle, QStringLiteral("horizontal-pos"), QStringLiteral("from-left"));
    xml.writeAttribute(kStyle, QStringLiteral("horizontal-rel"), QStringLiteral("page"));
    xml.writeAttribute(kFo, QStringLiteral("border"), QStringLiteral("none"));
    xml.writeAttribute(kFo, QStringLiteral("padding"), kZero);
    writeZeroMargins(xml);
    xml.writeEndElement();
}

void writeStyles(QXmlStreamWriter &xml, PageOrientation orientation)
{
    xml.writeStartElement(kOffice, QStringLiteral("automatic-styles"));
    writePageLayout(xml, orientation);
    writeParagraphStyle(xml, kFirstPageParagraph, false);
    writeParagraphStyle(xml, kNextPageParagraph, true);
    writeFrameStyle(xml);
    xml.writeEndElement();
    xml.writeStartElement(kOffice, QStringLiteral("master-styles"));
    xml.writeEmptyElement(kStyle, QStringLiteral("master-page"));
    xml.writeAttribute(kStyle, QStringLiteral("name"), QStringLiteral("Standard"));
    xml.writeAttribute(kStyle, QStringLiteral("page-layout-name"), kPageLayout);
    xml.writeEndElement();
}

std::optional<OfficeError> writePage(QXmlStreamWriter &xml, const QString &imageFile, int page, const QSizeF &size)
{
    QFile image(imageFile);
    if (!image.open(QIODevice::ReadOnly))
        return OfficeError{OfficeErrorKind::File, QStringLiteral(u"Не удалось прочитать лист отчета %1: %2").arg(imageFile, image.errorString())};
    xml.writeStartElement(kText, QStringLiteral("p"));
    xml.writeAttribute(kText, QStringLiteral("style-name"), page == 1 ? kFirstPageParagraph : kNextPageParagraph);
    xml.writeStartElement(kDraw, QStringLiteral("frame"));
    xml.writeAttribute(kDraw, QStringLiteral("style-name"), kPageImageFrame);
    xml.writeAttribute(kDraw, QStringLiteral("name"), QStringLiteral("Page%1").arg(page));
    xml.writeAttribute(kText, QStringLiteral("anchor-type"), QStringLiteral("paragraph"));
    xml.writeAttribute(kSvg, QStringLiteral("x"), kZero);
    xml.writeAttribute(kSvg, QStringLiteral("y"), kZero);
    xml.writeAttribute(kSvg, QStringLiteral("width"), millimetres(size.width()));
    xml.writeAttribute(kSvg, QStringLiteral("height"), millimetres(size.height()));
    xml.writeStartElement(kDraw, QStringLiteral("image"));
    xml.writeAttribute(kDraw, QStringLiteral("mime-type"), QMimeDatabase().mimeTypeForFile(imageFile).name());
    xml.writeTextElement(kOffice, QStringLiteral("binary-data"), QString::fromLatin1(image.readAll().toBase64()));
    xml.writeEndElement(); // image
    xml.writeEndElement(); // frame
    xml.writeEndElement(); // p
    return std::nullopt;
}

std::optional<OfficeError> writeDocument(QXmlStreamWriter &xml, const PageImages &pages, const PageProgress &progress,
                                         const std::atomic<bool> *cancel)
{
    xml.writeStartDocument();
    for (const auto &[prefix, uri] : {std::pair{"office", kOffice}, {"style", kStyle}, {"text", kText},
                                      {"draw", kDraw}, {"fo", kFo}, {"svg", kSvg}})
        xml.writeNamespace(uri, QLatin1String(prefix));
    xml.writeStartElement(kOffice, QStringLiteral("document"));
    xml.writeAttribute(kOffice, QStringLiteral("version"), QStringLiteral("1.3"));
    xml.writeAttribute(kOffice, QStringLiteral("mimetype"), QStringLiteral("application/vnd.oasis.opendocument.text"));
    writeStyles(xml, pages.orientation);
    xml.writeStartElement(kOffice, QStringLiteral("body"));
    xml.writeStartElement(kOffice, QStringLiteral("text"));
    const QSizeF size = pageSizeMm(pages.orientation);
    const int pageCount = int(pages.files.size());
    for (int page = 1; page <= pageCount; ++page) {
        if (cancel && cancel->load())
            return cancelledError();
        if (auto failure = writePage(xml, pages.files[page - 1], page, size))
            return failure;
        if (progress)
            progress(page, pageCount);
    }
    xml.writeEndDocument();
    return std::nullopt;
}

} // namespace

std::optional<OfficeError> writePageImageFlatOdt(const PageImages &pages, const QString &path, const PageProgress &progress,
                                                 const std::atomic<bool> *cancel)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return OfficeError{OfficeErrorKind::File, QStringLiteral(u"Не удалось создать файл %1: %2").arg(path, file.errorString())};
    QXmlStreamWriter xml(&file);
    if (auto failure = writeDocument(xml, pages, progress, cancel))
        return failure;
    if (!file.commit())
        return OfficeError{OfficeErrorKind::File, QStringLiteral(u"Не удалось записать файл %1: %2").arg(path, file.errorString())};
    return std::nullopt;
}

} // namespace kovrida
