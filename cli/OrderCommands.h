#pragma once

#include <QStringList>

class QTextStream;

namespace kovrida {

class Session;

// True for the command of the order list.
bool isOrderListCommand(const QString &name);

// Runs the order list. `args` are the words after the program name:
//   orders --from DATE --to DATE [--tab 1..6] [--search TEXT] [--counterparty N] [--project N] [--json]
//   orders --from DATE --to DATE --total all|posted|unposted|statement|counterparty N|project N
// The first writes to `out` the rows the tab of the order list shows for that period and search (tab 1
// when none is given; tab 4 needs the payee's number, tab 5 the project's), in the same order, one row
// a line with the cells the window shows separated by tabs after a line of headings, or as a JSON array.
// The second writes the sum of the list's total button ("1 234.50"). Dates are dd.mm.yyyy. Exit 2 for
// bad usage, 3 when the data cannot be read.
int runOrderListCommand(const QStringList &args, Session &session, QTextStream &out, QTextStream &err);

} // namespace kovrida
