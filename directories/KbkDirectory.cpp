#include "directories/KbkDirectory.h"

#include "store/Fields.h"

namespace kovrida {

namespace {
constexpr int kStoredCodeWidth = 40; // KBK:NUMBER
}

KbkDirectory::KbkDirectory(Session &session)
    : TableCodeDirectory(session, "BYNUMBER", KBK::NUMBER, kStoredCodeWidth)
{
}

} // namespace kovrida
