#pragma once

#include <QStringList>

class QTextStream;

namespace kovrida {

class Session;

// True for the command of the registers of payment documents.
bool isRegisterCommand(const QString &name);

// Writes a register of posted payment orders. `args` are the words after the program name:
//   register date|statement|counterparty --from DATE --to DATE --out FILE [--counterparty N]
//            [--enterprise N] [--project N] [--bookmarks all|marked|unmarked]
// "date" is the register by document date, "statement" by bank statement date, "counterparty" the
// register of the payee N (CLI:NOMER, required there). The filters are those of the progress window:
// the payer enterprise, the project (not for the register by counterparty) and the bookmark. FILE gets
// the format of its extension; the files written go to `out`, with the count of orders and their total.
// Exit 2 for bad usage or an unknown payee, 3 when the data cannot be read, 4 when FILE cannot be written.
int runRegisterCommand(const QStringList &args, Session &session, QTextStream &out, QTextStream &err);

} // namespace kovrida
