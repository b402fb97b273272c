#pragma once

#include <QStringList>
#include <QTextStream>

namespace kovrida {

class RecordMessages;
class Session;

// The store's commands of kovrida-cli, each over the data folder of `session`:
//   init                                  create the data files with the starter records (once)
//   add TABLE FIELD=VALUE ...             add one record through the program's numbering and checks; print its number
//   list TABLE [--key KEY] [--json]       the records in key order (opt keys leave out empty records)
//   count TABLE                           the number of records
// Field and key names are those of the tables without the prefix; values as stored (dates as day
// numbers, amounts as 1234.56). `args` start with the command's name; failures of the store are
// shown through `messages`. Returns an ExitCode.
int runStoreCommand(const QStringList &args, Session &session, RecordMessages &messages, QTextStream &out, QTextStream &err);

// Whether `name` is one of the commands above.
bool isStoreCommand(const QString &name);

} // namespace kovrida
