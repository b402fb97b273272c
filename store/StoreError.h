#pragma once

#include <QString>

namespace kovrida {

// What the last operation on a table left behind; the caller tests it. The numbers are the
// runtime's file error codes that the record-handling messages show.
enum class ErrorCode : int {
    None = 0,
    FileNotFound = 2,
    PathNotFound = 3,
    AccessDenied = 5,    // the file cannot be written (opened for reading only) or read
    FileLocked = 32,     // another workstation held the file longer than we wait
    RecordNotFound = 35, // no record with these key values, or read past either end
    FileNotOpen = 37,
    DuplicateKey = 40,   // an add or update would break a unique key
    KeysDamaged = 46,    // the keys of the file are damaged and must be rebuilt
    BadValue = 47,       // a value the field cannot hold (width, range, character set)
    RecordChanged = 89,  // another workstation changed or deleted the record since it was read
    DriverError = 90,    // the storage engine failed; its own code and text say why
    ServerUnreachable = 91,     // the database server does not answer at its address
    AuthenticationRefused = 92, // the database server refused the user name or password
    DatabaseMissing = 93,       // the database server has no database of that name
};

// The runtime's Russian text for a code ("Запись не найдена").
QString errorCodeText(ErrorCode code);

// What was being done to a table when it failed.
enum class StoreOperation { Open, Read, Add, Update, Delete };

struct StoreError {
    ErrorCode code = ErrorCode::None;
    int driverCode = 0;  // the storage engine's own code
    QString driverText;  // the storage engine's (or the store's) own explanation
    QString keyDescription; // for DuplicateKey: the description of the key that was broken
    StoreOperation operation = StoreOperation::Open;
    QString table;       // the label of the table ("Plat")

    explicit operator bool() const { return code != ErrorCode::None; }
    QString text() const { return errorCodeText(code); }
};

} // namespace kovrida
