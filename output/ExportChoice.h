#pragma once

#include <QString>

#include <optional>
#include <variant>

class QSettings;

namespace kovrida {

// The programs that make an office document of a report, with the numbers they are kept under.
enum class ExportProgram { Word = 1, Writer = 2 };

// The kinds of document the export dialog offers.
enum class ExportFormat { Doc = 1, Odt = 2, Pdf = 3, Xps = 4 };

// Where an exported document goes: the temporary folder, the user's documents, the desktop (all
// three under a fresh name) or a file the user chose.
enum class ExportFolder { Temporary = 1, Documents = 2, Desktop = 3, File = 4 };

// The choices of the export dialog, kept per report.
struct ExportChoice {
    ExportProgram program = ExportProgram::Word;
    ExportFormat format = ExportFormat::Doc;
    ExportFolder folder = ExportFolder::Temporary;
    QString fileName;  // for ExportFolder::File
    bool showDocument = false;

    bool operator==(const ExportChoice &) const = default;
};

// The choice stored for `reportName` ("_FormatVSoft_", "_FormatVDoc_", "_FormatVPath_",
// "_FormatTName_", "_FormatShowDocument_"); a missing or out-of-range value gives the first choice.
ExportChoice loadExportChoice(QSettings &preferences, const QString &reportName);
void saveExportChoice(QSettings &preferences, const QString &reportName, const ExportChoice &choice);

// Why a document cannot be made, in words for the user.
struct ExportRefusal {
    QString message;
};

// The extension (with its point) of a document of `format` made by `program`, or why that program
// cannot make it: XPS only through Word (whether a format can be written at all is the report
// writer's to say, see reportFileFormat).
std::variant<QString, ExportRefusal> exportExtension(ExportProgram program, ExportFormat format);

// The format as the file dialog lists it, its program's name and its pattern ("Microsoft Word 2003
// (*.doc)", "OO / Libre Writer (*.odt)" and so on).
QString exportFileFilter(ExportFormat format);

// The format of a chosen file by its extension (letter case ignored); nullopt for none of the four.
std::optional<ExportFormat> formatOfFile(const QString &fileName);

// The file a document goes to: the chosen file, given the extension of the format, or a fresh name
// `identifier` + extension in `temporaryFolder`, `documentsFolder` or `desktopFolder`.
struct ExportFolders {
    QString temporary;  // ends with a separator
    QString documents;
    QString desktop;
};
QString exportTarget(const ExportChoice &choice, const QString &extension, const ExportFolders &folders,
                     const QString &identifier);

} // namespace kovrida
