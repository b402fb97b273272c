#pragma once

namespace kovrida {

// How a command of kovrida-cli ends.
enum ExitCode : int {
    kExitOk = 0,
    kExitCheckFailed = 1, // a check found an error (the message is on the output)
    kExitBadUsage = 2,    // bad usage or bad input; nothing was written
    kExitDataError = 3,   // the data refused the work (duplicate key, locked or damaged file); nothing was written
    kExitWriteFailed = 4, // an output file could not be written; none was left behind
};

} // namespace kovrida
