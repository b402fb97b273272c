#include "store/Connection.h"

namespace kovrida {

StoreError storeErrorOf(const DriverFailure &failure)
{
    switch (failure.kind) {
    case DriverFailure::Kind::Busy: return {.code = ErrorCode::FileLocked, .driverCode = failure.code, .driverText = failure.text};
    case DriverFailure::Kind::Denied: return {.code = ErrorCode::AccessDenied, .driverCode = failure.code, .driverText = failure.text};
    case DriverFailure::Kind::Constraint:
    case DriverFailure::Kind::Corrupt:
    case DriverFailure::Kind::Other: break;
    }
    return {.code = ErrorCode::DriverError, .driverCode = failure.code, .driverText = failure.text};
}

} // namespace kovrida
