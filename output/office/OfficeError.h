#pragma once

#include <QString>

namespace kovrida {

// Why an office operation gave no document.
enum class OfficeErrorKind {
    Missing,   // LibreOffice (the program named to run it) is not installed
    TimedOut,  // it ran longer than allowed and was stopped
    Failed,    // it ended with an error
    NoOutput,  // it ended without writing the document
    Cancelled, // the user stopped the operation
    File,      // a file of the operation could not be read or written
};

// A failed office operation: its kind, and a message for the user in Russian.
struct OfficeError {
    OfficeErrorKind kind;
    QString message;
};

// The error of an operation the user stopped.
inline OfficeError cancelledError()
{
    return {OfficeErrorKind::Cancelled, QStringLiteral(u"Операция отменена.")};
}

} // namespace kovrida
