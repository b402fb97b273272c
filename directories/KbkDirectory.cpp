#include "directories/KbkDirectory.h"

namespace kovrida {

namespace {
constexpr int kStoredCodeWidth = 40; // KBK:NUMBER
}

KbkDirectory::KbkDirectory(Session &session)
    : TableCodeDirectory(session, "CodKBK", "BYNUMBER", "NUMBER", kStoredCodeWidth)
{
}

} // namespace kovrida
