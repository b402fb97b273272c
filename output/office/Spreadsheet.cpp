#include "output/office/Spreadsheet.h"

#include "output/office/CsvText.h"
#include "output/office/DocumentConversion.h"
#include "output/office/OdfNamespaces.h"
#include "output/office/OfficeWorkFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include <map>

namespace kovrida {

namespace {

using namespace odf;

const QString kHeaderCell = QStringLiteral("Header");
// The CSV LibreOffice writes of a sheet: comma, quotation marks, UTF-8 (76), from line 1, every text
// cell quoted, values as stored (not as formatted), the first sheet.
const QString kCsvFilter = QStringLiteral("Text - txt - csv (StarCalc)");
const QString kCsvOptions = QStringLiteral("44,34,76,1,,0,true,true,false,false,false,1");

// The import filter of each spreadsheet kind the program reads.
const std::map<QString, QString> kImportFilters{
    {QStringLiteral("ods"), QStringLiteral("calc8")},
    {QStringLiteral("fods"), QStringLiteral("OpenDocument Spreadsheet Flat XML")},
    {QStringLiteral("xls"), QStringLiteral("MS Excel 97")},
    {QStringLiteral("xlsx"), QStringLiteral("Calc MS Excel 2007 XML")},
};

void writeStyles(QXmlStreamWriter &xml, const SheetTable &table)
{
    xml.writeStartElement(kOffice, QStringLiteral("automatic-styles"));
    for (std::size_t column = 0; column < table.columnWidthsMm.size(); ++column) {
        xml.writeStartElement(kStyle, QStringLiteral("style"));
        xml.writeAttribute(kStyle, QStringLiteral("name"), QStringLiteral("co%1").arg(column));
        xml.writeAttribute(kStyle, QStringLiteral("family"), QStringLiteral("table-column"));
        xml.writeEmptyElement(kStyle, QStringLiteral("table-column-properties"));
        xml.writeAttribute(kStyle, QStringLiteral("column-width"), QString::number(table.columnWidthsMm[column]) + QStringLiteral("mm"));
        xml.writeEndElement();
    }
    xml.writeStartElement(kStyle, QStringLiteral("style"));
    xml.writeAttribute(kStyle, QStringLiteral("name"), kHeaderCell);
    xml.writeAttribute(kStyle, QStringLiteral("family"), QStringLiteral("table-cell"));
    xml.writeEmptyElement(kStyle, QStringLiteral("text-properties"));
    xml.writeAttribute(kFo, QStringLiteral("font-weight"), QStringLiteral("bold"));
    xml.writeEndElement();
    xml.writeEndElement();
}

void writeCell(QXmlStreamWriter &xml, const SheetCell &cell, bool header)
{
    xml.writeStartElement(kTable, QStringLiteral("table-cell"));
    if (header)
        xml.writeAttribute(kTable, QStringLiteral("style-name"), kHeaderCell);
    xml.writeAttribute(kOffice, QStringLiteral("value-type"), cell.number ? QStringLiteral("float") : QStringLiteral("string"));
    if (cell.number)
        xml.writeAttribute(kOffice, QStringLiteral("value"), cell.value);
    xml.writeStartElement(kText, QStringLiteral("p"));
    // Blanks in a row would be folded into one by a reader of the XML: each is written as text:s.
    const QStringList words = cell.value.split(u' ');
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (i > 0)
            xml.writeEmptyElement(kText, QStringLiteral("s"));
        xml.writeCharacters(words[i]);
    }
    xml.writeEndElement();
    xml.writeEndElement();
}

void writeTable(QXmlStreamWriter &xml, const SheetTable &table)
{
    xml.writeStartElement(kTable, QStringLiteral("table"));
    xml.writeAttribute(kTable, QStringLiteral("name"), table.name);
    for (std::size_t column = 0; column < table.columnWidthsMm.size(); ++column) {
        xml.writeEmptyElement(kTable, QStringLiteral("table-column"));
        xml.writeAttribute(kTable, QStringLiteral("style-name"), QStringLiteral("co%1").arg(column));
    }
    bool header = true;
    for (const std::vector<SheetCell> &row : table.rows) {
        xml.writeStartElement(kTable, QStringLiteral("table-row"));
        for (const SheetCell &cell : row)
            writeCell(xml, cell, header);
        xml.writeEndElement();
        header = false;
    }
    xml.writeEndElement();
}

OfficeError fileError(const QString &message)
{
    return {OfficeErrorKind::File, message};
}

} // namespace

QString flatSpreadsheet(const SheetTable &table)
{
    QString document;
    QXmlStreamWriter xml(&document);
    xml.writeStartDocument();
    xml.writeNamespace(kOffice, QStringLiteral("office"));
    xml.writeNamespace(kStyle, QStringLiteral("style"));
    xml.writeNamespace(kText, QStringLiteral("text"));
    xml.writeNamespace(kTable, QStringLiteral("table"));
    xml.writeNamespace(kFo, QStringLiteral("fo"));
    xml.writeStartElement(kOffice, QStringLiteral("document"));
    xml.writeAttribute(kOffice, QStringLiteral("version"), QStringLiteral("1.3"));
    xml.writeAttribute(kOffice, QStringLiteral("mimetype"), QStringLiteral("application/vnd.oasis.opendocument.spreadsheet"));
    writeStyles(xml, table);
    xml.writeStartElement(kOffice, QStringLiteral("body"));
    xml.writeStartElement(kOffice, QStringLiteral("spreadsheet"));
    writeTable(xml, table);
    xml.writeEndDocument();
    return document;
}

std::optional<OfficeError> writeSpreadsheet(const SheetTable &table, const QString &target, const OfficeRunOptions &options)
{
    const OfficeWorkFolder work;
    if (auto failure = work.error())
        return failure;
    const QString flat = work.filePath(QStringLiteral("sheet.fods"));
    QSaveFile file(flat);
    if (!file.open(QIODevice::WriteOnly) || file.write(flatSpreadsheet(table).toUtf8()) < 0 || !file.commit())
        return fileError(QStringLiteral(u"Не удалось записать файл %1: %2").arg(flat, file.errorString()));
    return convertDocument({flat, {}}, {target, {}, {}}, options);
}

std::variant<std::vector<QStringList>, OfficeError> readSpreadsheet(const QString &path, const OfficeRunOptions &options)
{
    const auto filter = kImportFilters.find(QFileInfo(path).suffix().toLower());
    if (filter == kImportFilters.end())
        return fileError(QStringLiteral(u"Файл %1 не таблица ODS, XLS или XLSX.").arg(path));
    const OfficeWorkFolder work;
    if (auto failure = work.error())
        return *failure;
    const QString csv = work.filePath(QStringLiteral("sheet.csv"));
    if (auto failure = convertDocument({path, filter->second}, {csv, kCsvFilter, kCsvOptions}, options))
        return *failure;
    QFile file(csv);
    if (!file.open(QIODevice::ReadOnly))
        return fileError(QStringLiteral(u"Не удалось прочитать файл %1: %2").arg(csv, file.errorString()));
    return csvRows(QString::fromUtf8(file.readAll()));
}

} // namespace kovrida
