#pragma once

#include <QStringList>

class QTextStream;

namespace kovrida {

class Session;

// True for the command of the import of a bank statement.
bool isStatementCommand(const QString &name);

// Imports a bank statement. `args` are the words after the program name:
//   import-statement FILE
// The orders the statement shows executed get their bank-passage date, as the import window does; the
// result and the documents that match no order go to `out`. Exit 2 for bad usage or a file that is no
// statement (nothing changed), 3 when the data refused the work (nothing changed).
int runStatementCommand(const QStringList &args, Session &session, QTextStream &out, QTextStream &err);

} // namespace kovrida
