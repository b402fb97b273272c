#pragma once

#include "store/Dates.h"

#include <QStringList>

class QTextStream;

namespace kovrida {

class Session;

// True for the command of the printed payment order.
bool isPrintCommand(const QString &name);

// Prints payment orders on form 0401060 into a file whose extension names its format (PDF, PNG, …).
// `args` are the words after the program name:
//   print --order N [--year Y] --out FILE   the order numbered N in year Y (default: the year of `today`)
//   print --id ID --out FILE                the order with the record number ID
//   print --from DATE --to DATE --out FILE  every order of the period (dates dd.mm.yyyy), in date order
// and [--strict] [--qr]; --qr draws each order's payment QR code under its form. The check before printing is answered "yes"; every problem of an order goes to `err`
// with the order's number, and an order whose text does not fit the form is left out. With --strict
// any problem ends the command with exit 1 and nothing written. The files written go to `out`.
// Exit 2 for bad usage or an order that does not exist, 3 when the data cannot be read, 4 when the
// file cannot be written.
int runPrintCommand(const QStringList &args, Session &session, DayNumber today, QTextStream &out, QTextStream &err);

} // namespace kovrida
