#pragma once

#include "payments/exchange/BankStatement.h"
#include "store/StoreError.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace kovrida {

class Session;

enum class StatementImportFailure {
    None,
    CannotRead,    // the file could not be opened or read
    NotAStatement, // the file is no statement (readError says why)
    StoreFailed,   // the orders could not be read or marked (storeError says why); none was marked
};

// What the import of a bank statement found and did.
struct StatementImportOutcome {
    StatementImportFailure failure = StatementImportFailure::None;
    StatementError readError = StatementError::None;
    StoreError storeError;
    int outgoing = 0;                          // outgoing documents of the statement
    int incoming = 0;                          // documents that brought money; they are not ours to match
    std::vector<std::int64_t> marked;          // orders (PLA:NUMBER) that got their bank-passage date now
    std::vector<std::int64_t> alreadyMarked;   // orders found that had one already; it is kept
    std::vector<StatementDocument> unmatched;  // outgoing documents that are none of our orders
};

// Imports a statement file of the bank: each outgoing document (one with "ДатаСписано") is matched to
// the payment order of the same number, date and amount whose payer and payee hold the accounts the
// document names (an account the bank left out is not compared); an order matches one document at
// most. The orders found without a bank-passage date get the day the money was taken, all in one
// transaction: when it fails, none is marked. An order that has the date keeps it, so a second import
// of the statement changes nothing. A file that is not a statement changes nothing.
StatementImportOutcome importBankStatement(Session &session, const QString &fileName);

// What the user is told about a failed import (not for None).
QString statementImportFailureMessage(const StatementImportOutcome &outcome);

// The result in a few lines: how many orders were marked, already marked, and documents not found.
QStringList statementImportSummary(const StatementImportOutcome &outcome);

// One document in a line of the list of those not found: "№ 15 от 05.03.2024 на 1500.00 руб.,
// получатель ООО "Ромашка", счёт 40702810938000000001".
QString statementDocumentText(const StatementDocument &document);

} // namespace kovrida
