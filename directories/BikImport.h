#pragma once

#include "directories/BikImportControl.h"
#include "directories/BikImportData.h"
#include "directories/BikImportFileKind.h"
#include "directories/BikImportPart.h"

#include <QString>

#include <cstdint>

namespace kovrida {

class MessageBox;
class Session;

// What one import did.
struct BikImportResult {
    BikFileKind source = BikFileKind::Missing;
    bool badFile = false;                 // the file was refused or held nothing to import; nothing changed
    BikImportOutcome banks = BikImportOutcome::NotRun;
    BikImportOutcome codes = BikImportOutcome::NotRun;
    DayNumber version = kNoDate;          // of the file
    std::int64_t banksBefore = 0;         // records of BIKCode before and after
    std::int64_t banksAfter = 0;
    int banksWritten = 0;                 // when the banks were committed
    int excludedBanks = 0;                // of them, excluded by the Bank of Russia
    int towns = 0;
    int codesWritten = 0;                 // when the budget codes were committed
    int groups = 0;

    // Anything committed: the caller's lists must read their tables again.
    bool committed() const;
    // A part that was to be written was not: no access, a failed write or a cancel.
    bool incomplete() const;
};

// The common import of the bank and budget-code directories from one file: a distribution
// (bank.kvd, see readBikDistribution) or the Bank of Russia's directory (ED807, see readBikEd807),
// told apart by content.
//
// A missing file does nothing. A file that cannot be read, is empty, too large, of another kind or
// malformed, or holds no version record or nothing for the country, is refused with one message
// (" В текстовом файле нет данных для загрузки !" for no data) and changes nothing. Otherwise the
// banks, when the file has any, replace the bank directory (BikImportBanks), and the budget codes,
// when it has them, are merged into the budget-code directory (BikImportCodes), each part in a
// transaction of its own: a part that fails leaves its old directory intact and the other part
// stands. Messages go to `box`, the record-handling ones through the session's messages.
class BikImport {
public:
    // `workFolder` takes scratch files while a distribution is read (the temporary folder).
    BikImport(Session &session, MessageBox &box, QString workFolder, BikImportControl control = {});

    BikImportResult run(const QString &path, BikCountry country);

private:
    std::optional<BikImportData> read(const QString &path, BikFileKind kind, BikCountry country);
    void write(const BikImportData &data, BikImportResult &result);

    Session &mSession;
    MessageBox &mBox;
    QString mWorkFolder;
    BikImportControl mControl;
};

// Shows " Загрузка справочников с кодами произведена успешно." with the record counts of the bank
// directory before and after.
void showImportSucceeded(MessageBox &box, std::int64_t before, std::int64_t after);

} // namespace kovrida
