#include "output/mail/EmailAddress.h"

#include "store/BlankText.h"

#include <QRegularExpression>

namespace kovrida {

namespace {

// The two patterns were first written in a notation where { } group; here they group with ( ), and
// every other sign keeps its meaning. They are kept as they were, quirks included: the unescaped
// "." of the first stands for any character, and the first alternative of the second ("^X@" or
// "^X]@" at the start, X one of its class) is not anchored at the end.
const QRegularExpression &firstPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^[A-Za-z0-9._-]+@([-A-Za-z0-9._]+.)+[A-Za-z][A-Za-z][A-Za-z]?[A-Za-z]?$)"));
    return pattern;
}

const QRegularExpression &secondPattern()
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(^[A-Za-z0-9_%-[^@]]?@)|(^[A-Za-z0-9_%-]+(\.?[A-Za-z0-9_%-]+)+@)([-A-Za-z0-9_])+(\.[-a-zA-Z0-9]+)*)"
        R"(((\.[-a-zA-Z][-a-zA-Z][-a-zA-Z][-a-zA-Z])+|(\.[-a-zA-Z][-a-zA-Z][-a-zA-Z])+|(\.[-a-zA-Z][-a-zA-Z])+)$)"));
    return pattern;
}

constexpr qsizetype kShortestAddress = 3;

} // namespace

bool isAcceptableAddress(const QString &text)
{
    const QString address = clipBlanks(text);
    if (address.isEmpty())
        return true;
    return address.size() >= kShortestAddress && firstPattern().match(address).hasMatch() &&
           secondPattern().match(address).hasMatch();
}

} // namespace kovrida
