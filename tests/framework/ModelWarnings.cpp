#include "tests/framework/ModelWarnings.h"

namespace kovrida::test {

namespace {

struct Collected {
    QStringList messages;
    QtMessageHandler previous = nullptr;
};

Collected &collected()
{
    static Collected state;
    return state;
}

// The tester of Qt 6.4 runs its checks on modelReset before it notes that the reset has ended,
// and those checks call fetchMore: rows a model adds there are reported as added during the reset
// ("Actual (changeInFlight) 5", 5 being a reset). The reports of that one sequence are left out.
bool isResetOrderReport(const QString &message)
{
    return message.contains(QStringLiteral("Actual (changeInFlight) 5"));
}

void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (QByteArray(context.category).startsWith("qt.modeltest")) {
        if (!isResetOrderReport(message))
            collected().messages << message;
    }
    else if (collected().previous)
        collected().previous(type, context, message);
}

} // namespace

ModelWarnings::ModelWarnings()
{
    collected().messages.clear();
    collected().previous = qInstallMessageHandler(collect);
}

ModelWarnings::~ModelWarnings()
{
    qInstallMessageHandler(collected().previous);
}

const QStringList &ModelWarnings::reported() const
{
    return collected().messages;
}

} // namespace kovrida::test
