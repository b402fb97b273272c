/*
 * Reads and writes the client-bank export settings, kept through QSettings in an INI file inside
 * the data folder. It also derives the export period, the exchange file name and the format
 * version of a payer account. When reading, each missing key takes its default. The export file
 * name is first looked for by a raw scan of the file, because another program may have written a
 * Windows path whose single backslashes QSettings would read as escapes. Writing stores every key
 * in QSettings form and rebuilds the per-account section from scratch.
 */
#include "payments/exchange/ClientBankSettings.h"

#include "store/BlankText.h"
#include "store/Cp1251.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringDecoder>

#include <optional>

namespace kovrida {

namespace {

const QString kFileName = QStringLiteral(u"CB_KVRD.ini");
const QString kSection = QStringLiteral(u"SetSoft");
const QString kDaysBeforeKey = QStringLiteral(u"SetSoft/MinusD");
const QString kDaysAfterKey = QStringLiteral(u"SetSoft/PlusD");
const QString kFileNameKey = QStringLiteral(u"SetSoft/FileExport");
const QString kCheckKey = QStringLiteral(u"SetSoft/CheckClient");
const QString kMarkKey = QStringLiteral(u"SetSoft/FColor1");
const QString kMarkerKey = QStringLiteral(u"SetSoft/Color1");
const QString kFormatKey = QStringLiteral(u"SetSoft/FormatVersion");
const QString kAccountFormatsGroup = QStringLiteral(u"FormatVersions");
const QString kVersion102 = QStringLiteral(u"1.02");
const QString kVersion103 = QStringLiteral(u"1.03");

// The length of an extension with its point: ".txt".
constexpr qsizetype kExtensionLength = 4;

// A value that is present but not a number gives 0 from toInt, not the default.
int readNumber(const QSettings &file, const QString &key, int absent)
{
    return file.value(key, absent).toInt();
}

// Whether a backslash stands alone, as in a Windows path; QSettings doubles every one it writes.
bool hasLoneBackslash(QByteArrayView value)
{
    // A doubled pair such as C:\\temp is passed over as one step. A single backslash, as in
    // C:\temp, or one at the very end counts as alone.
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != '\\')
            continue;
        if (i + 1 >= value.size() || value[i + 1] != '\\')
            return true;
        ++i;
    }
    return false;
}

// The export file name as another program wrote it into the settings: a Windows path with single
// backslashes (which QSettings would read as escapes: "C:\temp" as "C:" and a tab) or text in
// Windows-1251, taken as it stands. Nothing when the file holds no such name, or holds it as
// QSettings writes it, which QSettings reads.
std::optional<QString> foreignFileName(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives nothing, so the QSettings value or the default is used
    // instead.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray section = kSection.toLatin1();
    // Takes kFileNameKey without its section and slash, which gives FileExport.
    const QByteArray key = kFileNameKey.mid(kSection.size() + 1).toLatin1();
    bool inSection = false;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.startsWith('[')) {
            // Section and key names match regardless of case. Each section header resets
            // inSection, so only the first FileExport line inside SetSoft is used.
            inSection = line.compare("[" + section + "]", Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!inSection || equals < 0 || line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) != 0)
            continue;
        const QByteArray value = line.mid(equals + 1).trimmed();
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(value);
        // Bytes that are not valid UTF-8 are taken as Windows-1251 text, whatever backslashes they
        // hold.
        if (utf8.hasError())
            return fromCp1251(value);
        // Valid UTF-8 is used only when a backslash stands alone. Otherwise nothing is returned,
        // and the caller falls back to QSettings, which undoes the doubling.
        return hasLoneBackslash(value) ? std::optional(text) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

QString exchangeFormatText(ExchangeFormat format)
{
    // Any format other than V103 writes 1.02.
    return format == ExchangeFormat::V103 ? kVersion103 : kVersion102;
}

std::optional<ExchangeFormat> exchangeFormatOf(const QString &text)
{
    // Surrounding whitespace is ignored. Any other text, such as "1.1" or an empty one, gives
    // nullopt.
    if (text.trimmed() == kVersion102)
        return ExchangeFormat::V102;
    if (text.trimmed() == kVersion103)
        return ExchangeFormat::V103;
    return std::nullopt;
}

ExchangeFormat ExchangeFormats::forAccount(const QString &account) const
{
    // The account is trimmed for the lookup, but the map keys are matched exactly as stored. An
    // account without an entry gets common.
    const auto own = byAccount.find(trimBlanks(account).toString());
    return own == byAccount.end() ? common : own->second;
}

QString clientBankSettingsPath(const QString &dataFolder)
{
    return QDir(dataFolder).filePath(kFileName);
}

ClientBankSettings readClientBankSettings(const QString &dataFolder)
{
    const QString path = clientBankSettingsPath(dataFolder);
    // This is checked before QSettings is built. It tells settings written before FormatVersion
    // existed (file present, key missing) apart from having no settings at all.
    const bool keptBefore = QFile::exists(path);
    QSettings file(path, QSettings::IniFormat);
    const ClientBankSettings defaults;
    ClientBankSettings settings;
    settings.daysBefore = readNumber(file, kDaysBeforeKey, defaults.daysBefore);
    settings.daysAfter = readNumber(file, kDaysAfterKey, defaults.daysAfter);
    // The raw scan takes precedence. Without a file or a lone backslash, the QSettings value is
    // used, and then the default.
    settings.fileName = foreignFileName(file.fileName()).value_or(file.value(kFileNameKey, defaults.fileName).toString());
    // Flags are kept as 0 or 1, and any nonzero number reads as true.
    settings.checkRequisites = readNumber(file, kCheckKey, defaults.checkRequisites ? 1 : 0) != 0;
    settings.markExported = readNumber(file, kMarkKey, defaults.markExported ? 1 : 0) != 0;
    settings.marker = readNumber(file, kMarkerKey, defaults.marker);
    // An existing file without FormatVersion reads as 1.02, while a missing file takes the default
    // common format. An unrecognised version text also falls back to this value.
    const ExchangeFormat absent = keptBefore ? ExchangeFormat::V102 : defaults.formats.common;
    settings.formats.common = exchangeFormatOf(file.value(kFormatKey).toString()).value_or(absent);
    file.beginGroup(kAccountFormatsGroup);
    // Entries whose version text is not recognised are dropped.
    for (const QString &account : file.childKeys()) {
        if (const auto format = exchangeFormatOf(file.value(account).toString()))
            settings.formats.byAccount[account] = *format;
    }
    file.endGroup();
    return settings;
}

bool writeClientBankSettings(const QString &dataFolder, const ClientBankSettings &settings)
{
    QSettings file(clientBankSettingsPath(dataFolder), QSettings::IniFormat);
    file.setValue(kDaysBeforeKey, settings.daysBefore);
    file.setValue(kDaysAfterKey, settings.daysAfter);
    file.setValue(kFileNameKey, settings.fileName);
    file.setValue(kCheckKey, settings.checkRequisites ? 1 : 0);
    file.setValue(kMarkKey, settings.markExported ? 1 : 0);
    file.setValue(kMarkerKey, settings.marker);
    file.setValue(kFormatKey, exchangeFormatText(settings.formats.common));
    // The group is removed first, so accounts no longer in byAccount do not remain in the file.
    file.remove(kAccountFormatsGroup);
    file.beginGroup(kAccountFormatsGroup);
    for (const auto &[account, format] : settings.formats.byAccount)
        file.setValue(account, exchangeFormatText(format));
    file.endGroup();
    // sync writes the file now, so that status can report a write failure to the caller.
    file.sync();
    return file.status() == QSettings::NoError;
}

Period exportPeriod(const ClientBankSettings &settings, DayNumber workingDate)
{
    // For working day 100 with daysBefore 0 and daysAfter 1, the period runs from 100 to 101.
    return {workingDate - settings.daysBefore, workingDate + settings.daysAfter};
}

QString exchangeFileName(const QString &chosen)
{
    const QString name = clipBlanks(chosen);
    // The test only asks whether the fourth character from the end is a point. So ".txt" alone is
    // kept as it is, and an empty name becomes ".txt".
    const bool hasExtension = name.size() >= kExtensionLength && name.at(name.size() - kExtensionLength) == u'.';
    return hasExtension ? name : name + QStringLiteral(u".txt");
}

} // namespace kovrida
