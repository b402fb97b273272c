#include "shell/StartupOptions.h"

namespace kovrida {

namespace {

const QString kListFormatParameter = QStringLiteral("FPATH");
const QString kTemporaryParameter = QStringLiteral("RAM");

// The value of "NAME=VALUE" or "/NAME=VALUE" in the arguments; the first one given and not empty.
std::optional<QString> namedValue(const QStringList &arguments, const QString &name)
{
    const QString assignment = name + u'=';
    for (const QString &argument : arguments) {
        const QStringView withoutSlash = argument.startsWith(u'/') ? QStringView(argument).sliced(1) : argument;
        if (withoutSlash.startsWith(assignment, Qt::CaseInsensitive) && withoutSlash.size() > assignment.size())
            return withoutSlash.sliced(assignment.size()).toString();
    }
    return std::nullopt;
}

// The argument after `option` ("--data DIR"); nullopt without one.
std::optional<QString> optionValue(const QStringList &arguments, const QString &option)
{
    const qsizetype at = arguments.indexOf(option);
    if (at < 0 || at + 1 >= arguments.size())
        return std::nullopt;
    return arguments.at(at + 1);
}

} // namespace

StartupOptions StartupOptions::parse(const QStringList &arguments)
{
    return {namedValue(arguments, kListFormatParameter), namedValue(arguments, kTemporaryParameter),
            optionValue(arguments, QStringLiteral("--data")), optionValue(arguments, QStringLiteral("--server"))};
}

} // namespace kovrida
