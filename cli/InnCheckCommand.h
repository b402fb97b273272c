#pragma once

#include <QStringList>

class QTextStream;

namespace kovrida {

class Session;
struct InnRelay;

// `check-inn N [--date DD.MM.YYYY]`: asks the tax service, through `relay`, whether the counterparty
// numbered N is registered and active on the date (today by default) and prints the answer's text
// on `out`. Exit 0 registered and active; 1 any other status, or an INN or KPP that keeps the request
// from being made; 3 no answer with a status (why goes to `err`); 2 bad usage or no such counterparty.
int runInnCheckCommand(const QStringList &args, Session &session, const InnRelay &relay, QTextStream &out, QTextStream &err);

} // namespace kovrida
