#pragma once

#include "store/Dates.h"
#include "store/ProgressReport.h"

#include <QString>

#include <atomic>

namespace kovrida {

class Session;

struct ExportOptions {
    QString fileName;           // the package to write; an existing file is replaced on success
    DayNumber versionDate = kNoDate;   // the program's version date
    DayNumber workingDay = kNoDate;
    ClockTime timeOfDay = kNoTime;
};

enum class ExportOutcome {
    Written,       // the package is complete under its name
    CannotCreate,  // the file (`ExportOptions::fileName`) could not be created; nothing was written
    WriteFailed,   // a record could not be written or the package not put in place; none was left behind
    Cancelled,     // stopped through `cancel`; no package was left behind
};

// Writes the whole database into one package (a Save table) for the companion product Tessaly: a
// header, then every counterparty kind, payment kind, purpose template, project, dated and numbered
// payment order, counterparty and settings variant, each in the slots its kind of record uses. The
// package is written under a temporary name beside the chosen one and renamed when complete, so a
// failed or cancelled export leaves no file and keeps an older package of that name. `progress` is
// told after every 100 records and at the end.
ExportOutcome ExportOffice(Session &session, const ExportOptions &options, const ProgressReport &progress = {},
                           const std::atomic<bool> *cancel = nullptr);

// The name proposed for a new package: the working date as "yyyy-mm-dd.qlt" in the root folder of
// the system drive.
QString defaultExportFileName(DayNumber workingDay);

} // namespace kovrida
