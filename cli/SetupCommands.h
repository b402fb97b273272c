#pragma once

#include <QStringList>

class QTextStream;

namespace kovrida {

class Session;

// Runs one settings-variant command of the command line. `args` are the words after the program name:
//   setup list          one line per variant in number order: its number, "*" on the current one
//                       (a blank on the others) and its name, separated by blanks;
//   setup current N     makes variant N the current one (nothing is written when it succeeds).
// Exit 0 on success; 2 with the usage on `err` for bad usage; 3 with the reason on `err` when the
// data does not allow it (no such variant, a variant that needs a login, tables out of reach).
int runSetupCommand(const QStringList &args, Session &session, QTextStream &out, QTextStream &err);

} // namespace kovrida
