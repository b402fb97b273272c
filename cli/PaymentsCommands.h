#pragma once

#include <QStringList>

class QTextStream;

namespace kovrida {

// Runs one payments command of the command line. `args` are the words after the program name:
//   check inn VALUE [--person] | check kpp VALUE | check account ACCOUNT BIK | check corr ACCOUNT BIK
//     exit 0 when valid; 1 with the check's message on `out` when not;
//   words AMOUNT [--no-zero-kopecks] [--no-point]   the amount in words on `out`;
//   format AMOUNT CODE                              the amount in figures in house format CODE;
//   expand TEXT AMOUNT                              the purpose TEXT with its tax placeholders expanded
//                                                   for AMOUNT, with the taxes of a new settings variant.
// Bad usage or bad input: exit 2 with a message on `err`.
int runPaymentsCommand(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace kovrida
