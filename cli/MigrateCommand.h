#pragma once

#include "store/StorePaths.h"

#include <QStringList>
#include <QTextStream>

namespace kovrida {

class RecordMessages;

// kovrida-cli --data DIR --server URL migrate: copies every table of the data folder into the empty
// database of the server in one transaction and prints each table's count and checksum as both sides
// hold them; refuses a database that already holds records. `folderNamed` says whether --data was
// given. Returns an ExitCode.
int runMigrateCommand(const QStringList &args, const StorePaths &paths, bool folderNamed, RecordMessages &messages, QTextStream &out,
                      QTextStream &err);

} // namespace kovrida
