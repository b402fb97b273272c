#include "cli/SetupCommands.h"

#include "cli/ExitCode.h"
#include "shell/SettingsVariants.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Session.h"
#include "store/Table.h"

#include <QTextStream>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

int usage(QTextStream &err)
{
    err << u"Использование:\n"
           u"  setup list\n"
           u"  setup current НОМЕР_НАСТРОЙКИ\n"_s;
    return kExitBadUsage;
}

// A message meant for a box, as lines of the error stream.
int refuse(const MessageBoxRequest &message, QTextStream &err)
{
    for (const QString &line : message.text.split(u'|'))
        err << line.trimmed() << u'\n';
    return kExitDataError;
}

int noAccess(QTextStream &err)
{
    return refuse(*switchRefusal(SwitchOutcome::NoAccess), err);
}

int listVariants(Session &session, QTextStream &out, QTextStream &err)
{
    Table setup(session, tableDef("SetUp"));
    if (!setup.open())
        return noAccess(err);
    setup.set(setup.key("BY_AUTO"));
    while (setup.next()) {
        const Record &variant = setup.record();
        out << variant.integer(SET::AUTOX) << (variant.integer(SET::CURRENTX) == 1 ? u" * "_s : u"   "_s) << variant.text(SET::NAME) << u'\n';
    }
    if (setup.error().code != ErrorCode::RecordNotFound)
        return noAccess(err);
    return kExitOk;
}

int makeCurrent(const QString &numberText, Session &session, QTextStream &err)
{
    bool isNumber = false;
    const qlonglong number = numberText.toLongLong(&isNumber);
    if (!isNumber || number <= 0) {
        err << u"Неверный номер настройки: "_s << numberText << u'\n';
        return kExitBadUsage;
    }
    const auto refusal = switchRefusal(makeCurrentVariant(session, number));
    return refusal ? refuse(*refusal, err) : kExitOk;
}

} // namespace

int runSetupCommand(const QStringList &args, Session &session, QTextStream &out, QTextStream &err)
{
    if (args.value(0) != u"setup")
        return usage(err);
    const QString command = args.value(1);
    if (command == u"list" && args.size() == 2)
        return listVariants(session, out, err);
    if (command == u"current" && args.size() == 3)
        return makeCurrent(args[2], session, err);
    return usage(err);
}

} // namespace kovrida
