#pragma once

#include <QStringList>

class QTextStream;

namespace kovrida {

class Session;
struct InnRelay;

// Runs one directories command of the command line over the session's data folder. `args` are the
// words after the program name:
//   import-bik FILE   imports the banks of Russia (and the budget codes) from a distribution
//                     (bank.kvd) or the Bank of Russia's directory (ED807, XML or zip) and prints
//                     what was imported on `out`.
//   clients-report card N|all|faulty [--tab T] [--kind K] [--duplicates] [--tax-date DATE] --out FILE
//                     writes the card of the counterparty N, the register of counterparties or the
//                     register of faulty requisites (of the tab T and kind K of the counterparty
//                     list, all records by default) in the format of the file's extension; with
//                     --tax-date the register asks the tax service through `relay` whether each
//                     counterparty without other faults was active on that date.
// Exit 0 when imported (written); 2 for bad usage or a file that cannot be imported; 3 when a directory
// could not be written (it keeps its old records). Messages of the import go to `err`.
int runDirectoriesCommand(const QStringList &args, Session &session, const InnRelay &relay, QTextStream &out, QTextStream &err);

} // namespace kovrida
