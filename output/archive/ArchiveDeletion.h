#pragma once

#include "store/StoreError.h"

#include <cstdint>
#include <vector>

namespace kovrida {

class Session;

// How deleting archived reports ended.
struct ArchiveDeletion {
    enum class Result {
        Deleted,      // every record and its file are gone
        NotStarted,   // the transaction could not start (another workstation held the archive)
        EntryMissing, // a record could not be read for deletion; nothing was deleted
        Failed,       // a record or its file could not be deleted, or the deletion could not be
                      // committed; nothing was deleted
    };

    Result result = Result::Deleted;
    StoreError error;
};

// Deletes the RArchive records of `numbers` (RAR:NUMBER), in that order, with their archived files,
// as one transaction that waits up to Session::kArchiveTransactionWait for other workstations.
// Either all of them go, or none: the files are set aside while the transaction runs, removed once
// it is committed and put back when it is rolled back, so that every record that comes back still
// has its file. A record whose file is already missing is deleted all the same.
ArchiveDeletion deleteArchivedReports(Session &session, const std::vector<std::int64_t> &numbers);

} // namespace kovrida
