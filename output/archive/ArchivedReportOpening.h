#pragma once

#include "output/CheckParol.h"

#include <QString>

namespace kovrida {

class Record;

// How opening an archived report ended.
struct ArchivedReportCopy {
    enum class Result {
        Copied,         // `file` is the copy to show
        FileMissing,    // `file` names the archived file that is not there
        WrongPassword,  // the password was not given
        SizeUnknown,    // the archived file is empty
        OutdatedFormat, // the record's file format mark is not the present one
        CopyFailed,     // `error` holds the system's text
    };

    Result result = Result::Copied;
    QString file;
    QString error;
    // The archived file's size differs from the size recorded: the user is warned, and the opening
    // goes on.
    bool sizeChanged = false;
};

// Makes a copy of the archived file of an RArchive record to show: the file must be there, `ask` is
// asked for the record's password (CheckParol: nobody is asked without one), the file must not be
// empty, and the record must carry the present file format mark. The copy gets a fresh GUID name in
// `temporaryFolder` (ending with a separator) and the extension of the record's format, so that the
// desktop opens it with the right program.
ArchivedReportCopy copyArchivedReport(const Record &entry, const QString &dataFolder, const QString &temporaryFolder,
                                      const PasswordPrompt &ask);

} // namespace kovrida
