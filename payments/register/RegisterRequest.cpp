/*
 * Names each register kind and builds the page's title line from the kind and the period's two
 * dates.
 */
#include "payments/register/RegisterRequest.h"

#include "framework/DisplayPicture.h"

namespace kovrida {

using namespace Qt::StringLiterals;

QString registerName(RegisterKind kind)
{
    // An enum value outside the three cases gives an empty name.
    switch (kind) {
    case RegisterKind::ByDate:
        return u"Реестр платежных документов"_s;
    case RegisterKind::ByStatement:
        return u"Реестр платежных документов по выписке"_s;
    case RegisterKind::ByCounterparty:
        return u"Реестр платежных документов по клиенту"_s;
    }
    return {};
}

QString registerTitle(RegisterKind kind, const Period &period)
{
    static const DisplayPicture date(u"d06.b");
    // Only the register by statement speaks of the bank statement's period. Both dates use the
    // same picture and are each followed by " г.".
    const QString span = kind == RegisterKind::ByStatement ? u" за период по выписке банка с "_s : u" за период с "_s;
    return u"Реестр платежных документов"_s + span + date.format(std::int64_t{period.start}) + u" г. по "_s +
           date.format(std::int64_t{period.end}) + u" г."_s;
}

} // namespace kovrida
