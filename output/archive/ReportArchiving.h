#pragma once

#include "output/archive/ArchiveFormat.h"
#include "store/Dates.h"
#include "store/StoreError.h"

#include <QString>

#include <cstdint>

namespace kovrida {

class Session;
struct Report;

// What the user gives a report in the archive dialog.
struct ArchiveEntry {
    QString reportName;  // up to 120 characters
    QString remark;      // up to 120 characters
    QString password;    // up to 20 characters; blank: none
    ArchiveFormat format = kFirstArchiveFormat;
};

// Where the document is made and when the report is archived.
struct ArchivePlace {
    QString temporaryFolder;  // ends with a separator (temporaryFolder())
    DayNumber date = kNoDate; // the working date
    ClockTime time = kNoTime;
};

// How archiving a report ended.
struct ArchivingOutcome {
    enum class Result {
        Archived,
        DocumentNotMade, // the document of the format could not be written: `detail` says why
        CopyFailed,      // the document could not be copied into the archive: the system's text
        RecordNotAdded,  // the record could not be added: `storeError`; the archived file is gone again
    };

    Result result = Result::Archived;
    QString detail;
    StoreError storeError;
    std::int64_t number = 0; // RAR:NUMBER of the new record
};

// Keeps `report` in the archive: writes the document of the entry's format, all pages, under a fresh
// GUID name in the temporary folder, copies it to "<GUID>.arm" in the archive folder of the
// session's data folder, and adds the RArchive record of every field (name, remark, password,
// format, size, pages, date and time, GUID, the file format mark). The temporary document is
// deleted in every case; the archived file stays only with its record.
ArchivingOutcome archiveReport(Session &session, const Report &report, const ArchiveEntry &entry, const ArchivePlace &place);

} // namespace kovrida
