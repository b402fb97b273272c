#include "output/ExportChoice.h"

#include "output/ReportPreferences.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace kovrida {

namespace {

const QString kProgramKey = QStringLiteral("_FormatVSoft_");
const QString kFormatKey = QStringLiteral("_FormatVDoc_");
const QString kFolderKey = QStringLiteral("_FormatVPath_");
const QString kFileNameKey = QStringLiteral("_FormatTName_");
const QString kShowDocumentKey = QStringLiteral("_FormatShowDocument_");

struct FormatExtension {
    ExportFormat format;
    const char16_t *extension;
    const char16_t *fileFilter;
};

constexpr FormatExtension kExtensions[] = {
    {ExportFormat::Doc, u".doc", u"Microsoft Word 2003 (*.doc)"},
    {ExportFormat::Odt, u".odt", u"OO / Libre Writer (*.odt)"},
    {ExportFormat::Pdf, u".pdf", u"Adobe Acrobat/Reader (*.pdf)"},
    {ExportFormat::Xps, u".xps", u"Документ XPS (*.xps)"},
};

const FormatExtension &known(ExportFormat format)
{
    for (const FormatExtension &entry : kExtensions) {
        if (entry.format == format)
            return entry;
    }
    return kExtensions[0];
}

QString extensionOf(ExportFormat format)
{
    return QString::fromUtf16(known(format).extension);
}

// The name with the extension of its format in place of the one it has.
QString withExtension(const QString &fileName, const QString &extension)
{
    const QFileInfo file(fileName);
    if (file.suffix().isEmpty() || !formatOfFile(fileName))
        return fileName + extension;
    return fileName.left(fileName.size() - file.suffix().size() - 1) + extension;
}

} // namespace

ExportChoice loadExportChoice(QSettings &preferences, const QString &reportName)
{
    preferences.beginGroup(reportPreferencesGroup(reportName));
    ExportChoice choice;
    choice.program = static_cast<ExportProgram>(storedChoice(preferences, kProgramKey, 1, 2));
    choice.format = static_cast<ExportFormat>(storedChoice(preferences, kFormatKey, 1, 4));
    choice.folder = static_cast<ExportFolder>(storedChoice(preferences, kFolderKey, 1, 4));
    choice.fileName = preferences.value(kFileNameKey).toString();
    choice.showDocument = storedChoice(preferences, kShowDocumentKey, 0, 1) == 1;
    preferences.endGroup();
    return choice;
}

void saveExportChoice(QSettings &preferences, const QString &reportName, const ExportChoice &choice)
{
    preferences.beginGroup(reportPreferencesGroup(reportName));
    preferences.setValue(kProgramKey, static_cast<int>(choice.program));
    preferences.setValue(kFormatKey, static_cast<int>(choice.format));
    preferences.setValue(kFolderKey, static_cast<int>(choice.folder));
    preferences.setValue(kFileNameKey, choice.fileName);
    preferences.setValue(kShowDocumentKey, choice.showDocument ? 1 : 0);
    preferences.endGroup();
}

std::variant<QString, ExportRefusal> exportExtension(ExportProgram program, ExportFormat format)
{
    if (format == ExportFormat::Xps && program == ExportProgram::Writer)
        return ExportRefusal{QStringLiteral(" Экспорт отчета в формат XPS доступен только через MS Word !")};
    return extensionOf(format);
}

QString exportFileFilter(ExportFormat format)
{
    return QString::fromUtf16(known(format).fileFilter);
}

std::optional<ExportFormat> formatOfFile(const QString &fileName)
{
    const QString suffix = u'.' + QFileInfo(fileName).suffix().toLower();
    for (const FormatExtension &entry : kExtensions) {
        if (suffix == QString::fromUtf16(entry.extension))
            return entry.format;
    }
    return std::nullopt;
}

QString exportTarget(const ExportChoice &choice, const QString &extension, const ExportFolders &folders,
                     const QString &identifier)
{
    switch (choice.folder) {
    case ExportFolder::File:
        return withExtension(choice.fileName, extension);
    case ExportFolder::Documents:
        return QDir(folders.documents).filePath(identifier + extension);
    case ExportFolder::Desktop:
        return QDir(folders.desktop).filePath(identifier + extension);
    case ExportFolder::Temporary:
        break;
    }
    return folders.temporary + identifier + extension;
}

} // namespace kovrida
