#pragma once

#include <QStringList>

class QTextStream;

namespace kovrida {

class Session;

// True for the command of the counterparty spreadsheets.
bool isSpreadsheetCommand(const QString &name);

// The counterparty directory and spreadsheets (.ods, .xls, .xlsx by the extension), through
// LibreOffice, as the windows Ask_ODS and Ask_XLS do. `args` are the words after the program name:
//   clients export FILE                          the header and every counterparty
//   clients template FILE                        the header only, a form to fill in
//   clients import FILE [--duplicates skip|add]  adds the counterparties of the file in one transaction
//                                                (skip: a row whose full name is taken is not added)
// The import tells the rows read and added on `out`. Exit 2 for bad usage or a file that cannot be
// read (a broken spreadsheet, a row of wrong cells, more rows than the limit), 3 when the data refused
// a counterparty (nothing is added then), 4 when the file cannot be written.
int runSpreadsheetCommand(const QStringList &args, Session &session, QTextStream &out, QTextStream &err);

} // namespace kovrida
