#pragma once

#include <QDateTime>
#include <QStringList>

#include <functional>

class QTextStream;

namespace kovrida {

class Session;

// True for the command of the export to the client-bank.
bool isClientBankCommand(const QString &name);

// Runs the export to the client-bank. `args` are the words after the program name:
//   export-cb --from DATE --to DATE --out FILE [--marker N] [--strict]
// It writes FILE as the export window would, for every order of the period (dates dd.mm.yyyy) the bank
// has not posted that passes the check of requisites (when the settings in the data folder ask for the
// check). Each problem the check finds goes to `err` with the order's number, and its order is left out;
// with --strict any problem ends the command with exit 1 and nothing written. --marker N gives every
// exported order the colour marker N (0 to 17); without it the settings of the data folder decide.
// The count of written documents goes to `out`. Exit 2 for bad usage, 3 when the data cannot be read,
// 4 when the file cannot be written (an older file of that name stays as it was). `now` is the clock
// the header's date and time come from.
int runClientBankCommand(const QStringList &args, Session &session, QTextStream &out, QTextStream &err,
                         const std::function<QDateTime()> &now = &QDateTime::currentDateTime);

} // namespace kovrida
