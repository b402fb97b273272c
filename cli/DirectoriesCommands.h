#pragma once

#include <QStringList>

class QTextStream;

namespace kovrida {

class Session;

// Runs one directories command of the command line over the session's data folder. `args` are the
// words after the program name:
//   import-bik FILE   imports the banks of Russia (and the budget codes) from a distribution
//                     (bank.kvd) or the Bank of Russia's directory (ED807, XML or zip) and prints
//                     what was imported on `out`.
// Exit 0 when imported; 2 for bad usage or a file that cannot be imported; 3 when a directory
// could not be written (it keeps its old records). Messages of the import go to `err`.
int runDirectoriesCommand(const QStringList &args, Session &session, QTextStream &out, QTextStream &err);

} // namespace kovrida
