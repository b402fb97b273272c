/*
 * Gives the two directory accessors of PaymentsHooks a fallback. When the banks or budgetCodes
 * hook is empty, callers get a NoDirectory that reads as empty and contains no code, so they never
 * test the hook themselves.
 */
#include "payments/ui/PaymentsHooks.h"

namespace kovrida {

namespace {

// A directory never loaded.
class NoDirectory : public CodeDirectory {
public:
    bool isEmpty() const override { return true; }
    bool contains(QStringView) const override { return false; }
};

std::shared_ptr<const CodeDirectory> directoryOf(const std::function<std::shared_ptr<const CodeDirectory>(Session &)> &hook,
                                                 Session &session)
{
    // A fresh NoDirectory is made on each call when the hook is absent.
    return hook ? hook(session) : std::make_shared<NoDirectory>();
}

} // namespace

std::shared_ptr<const CodeDirectory> PaymentsHooks::bankDirectory(Session &session) const
{
    return directoryOf(banks, session);
}

std::shared_ptr<const CodeDirectory> PaymentsHooks::budgetCodeDirectory(Session &session) const
{
    return directoryOf(budgetCodes, session);
}

} // namespace kovrida
