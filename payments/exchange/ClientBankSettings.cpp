#include "payments/exchange/ClientBankSettings.h"

#include "store/BlankText.h"

#include <QDir>
#include <QSettings>

namespace kovrida {

namespace {

const QString kFileName = QStringLiteral(u"CB_KVRD.ini");
const QString kDaysBeforeKey = QStringLiteral(u"SetSoft/MinusD");
const QString kDaysAfterKey = QStringLiteral(u"SetSoft/PlusD");
const QString kFileNameKey = QStringLiteral(u"SetSoft/FileExport");
const QString kCheckKey = QStringLiteral(u"SetSoft/CheckClient");
const QString kMarkKey = QStringLiteral(u"SetSoft/FColor1");
const QString kMarkerKey = QStringLiteral(u"SetSoft/Color1");

// The length of an extension with its point: ".txt".
constexpr qsizetype kExtensionLength = 4;

int readNumber(const QSettings &file, const QString &key, int absent)
{
    return file.value(key, absent).toInt();
}

} // namespace

QString clientBankSettingsPath(const QString &dataFolder)
{
    return QDir(dataFolder).filePath(kFileName);
}

ClientBankSettings readClientBankSettings(const QString &dataFolder)
{
    const QSettings file(clientBankSettingsPath(dataFolder), QSettings::IniFormat);
    const ClientBankSettings defaults;
    ClientBankSettings settings;
    settings.daysBefore = readNumber(file, kDaysBeforeKey, defaults.daysBefore);
    settings.daysAfter = readNumber(file, kDaysAfterKey, defaults.daysAfter);
    settings.fileName = file.value(kFileNameKey, defaults.fileName).toString();
    settings.checkRequisites = readNumber(file, kCheckKey, defaults.checkRequisites ? 1 : 0) != 0;
    settings.markExported = readNumber(file, kMarkKey, defaults.markExported ? 1 : 0) != 0;
    settings.marker = readNumber(file, kMarkerKey, defaults.marker);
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
    file.sync();
    return file.status() == QSettings::NoError;
}

Period exportPeriod(const ClientBankSettings &settings, DayNumber workingDate)
{
    return {workingDate - settings.daysBefore, workingDate + settings.daysAfter};
}

QString exchangeFileName(const QString &chosen)
{
    const QString name = clipBlanks(chosen);
    const bool hasExtension = name.size() >= kExtensionLength && name.at(name.size() - kExtensionLength) == u'.';
    return hasExtension ? name : name + QStringLiteral(u".txt");
}

} // namespace kovrida
