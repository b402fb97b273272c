#pragma once

#include "output/Period.h"

#include <QString>

#include <map>
#include <optional>

namespace kovrida {

// The versions of the exchange format 1CClientBankExchange the export writes: 1.03 adds the income-type
// code (field 20, "КодНазПлатежа").
enum class ExchangeFormat { V102, V103 };

// "1.02", "1.03"; the version of such a text, nullopt for any other.
QString exchangeFormatText(ExchangeFormat format);
std::optional<ExchangeFormat> exchangeFormatOf(const QString &text);

// The version of the exchange file by the payer account its header names (a bank takes one version
// for all the accounts it keeps).
struct ExchangeFormats {
    // FormatVersion: for an account without its own. New settings take 1.03; settings kept before the
    // key existed take 1.02, as they were written then.
    ExchangeFormat common = ExchangeFormat::V103;
    std::map<QString, ExchangeFormat> byAccount; // the section FormatVersions: account=version

    ExchangeFormat forAccount(const QString &account) const;

    bool operator==(const ExchangeFormats &) const = default;
};

// The settings of the export to the client-bank, kept per data folder in CB_KVRD.ini (section SetSoft).
struct ClientBankSettings {
    int daysBefore = 0;                                  // MinusD: the period starts this many days before the working date
    int daysAfter = 1;                                   // PlusD: it ends this many days after it
    QString fileName = QStringLiteral(u"C:\\qqq.dbf");   // FileExport: the exchange file
    bool checkRequisites = true;                         // CheckClient: the search checks the parties' requisites
    bool markExported = false;                           // FColor1: every exported order gets the colour marker below
    int marker = 0;                                      // Color1: that colour marker
    ExchangeFormats formats;                             // FormatVersion and the section FormatVersions

    bool operator==(const ClientBankSettings &) const = default;
};

// The file name of the settings inside the data folder.
QString clientBankSettingsPath(const QString &dataFolder);

// The settings kept in the data folder; a key that is missing (or no file at all) takes its default.
ClientBankSettings readClientBankSettings(const QString &dataFolder);

// Keeps all the settings in the data folder; false when the file could not be written.
bool writeClientBankSettings(const QString &dataFolder, const ClientBankSettings &settings);

// The period a new search starts with: the working date less daysBefore to it plus daysAfter.
Period exportPeriod(const ClientBankSettings &settings, DayNumber workingDate);

// The exchange file name the user chose, with ".txt" added unless it already ends in a point and
// three characters ("out.dat" stays, "out" and "out.xml2" get ".txt").
QString exchangeFileName(const QString &chosen);

} // namespace kovrida
