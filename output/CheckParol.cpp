#include "output/CheckParol.h"

#include "store/BlankText.h"

namespace kovrida {

bool CheckParol(const QString &expected, const PasswordPrompt &ask)
{
    const QStringView password = trimBlanks(expected);
    if (password.isEmpty())
        return true;
    const std::optional<QString> typed = ask();
    return typed && trimBlanks(*typed) == password;
}

} // namespace kovrida
