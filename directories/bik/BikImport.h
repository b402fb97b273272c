#pragma once

#include "directories/bik/BikImportData.h"
#include "directories/bik/BikImportSources.h"
#include "framework/MessageBox.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace kovrida {

class Session;

// What one part of an import (the banks, the budget codes) came to.
enum class BikImportOutcome {
    NotRun,    // nothing of this part was in the file
    Committed,
    NoAccess,  // the transaction could not start: another workstation held the files too long
    Failed,    // a write failed; everything of the part was undone
    Cancelled, // the control cancelled; everything of the part was undone
};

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

// ImportBIK_File without its window: the window asks for the file ("bank.kvd") and the country,
// then calls this on its thread. The chosen file is copied to a temporary copy (it is never
// written), the copy is imported (BikImport) and deleted. A missing file shows "Не удалось найти
// файл с cправочником БИК !", a failed copy "Ошибка при копировании файла: " and the reason; when
// the import committed anything, the success message gives the bank records before and after.
BikImportResult importBikFile(Session &session, MessageBox &box, const QString &chosenPath, BikCountry country,
                              const QString &temporaryFolder, const BikImportControl &control = {});

// Shows one message of the directory imports: caption "Сообщение", the single button "&1. Закрыть".
void showImportMessage(MessageBox &box, const QString &text, MessageIcon icon = MessageIcon::Warning);

// A temporary file of one import: the temporary folder + a fresh identifier + ".tmp". A leftover
// file of that name is deleted when it is made, and the file is deleted again when it goes.
class BikImportScratchFile {
public:
    explicit BikImportScratchFile(const QString &temporaryFolder);
    ~BikImportScratchFile();
    BikImportScratchFile(const BikImportScratchFile &) = delete;
    BikImportScratchFile &operator=(const BikImportScratchFile &) = delete;

    const QString &path() const { return mPath; }
    void remove() const;

private:
    QString mPath;
};

} // namespace kovrida
