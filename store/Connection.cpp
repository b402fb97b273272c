#include "store/Connection.h"

namespace kovrida {

StoreError storeErrorOf(const DriverFailure &failure)
{
    switch (failure.kind) {
    case DriverFailure::Kind::Busy: return {ErrorCode::FileLocked, failure.code, failure.text, {}};
    case DriverFailure::Kind::Denied: return {ErrorCode::AccessDenied, failure.code, failure.text, {}};
    case DriverFailure::Kind::Constraint:
    case DriverFailure::Kind::Corrupt:
    case DriverFailure::Kind::Other: break;
    }
    return {ErrorCode::DriverError, failure.code, failure.text, {}};
}

} // namespace kovrida
