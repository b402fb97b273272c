#pragma once

#include "output/Period.h"
#include "store/Dates.h"
#include "store/Decimal.h"

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

namespace kovrida {

// One document of a bank statement, as the bank wrote it. A key the bank left out reads as empty
// (no date, no amount).
struct StatementDocument {
    QString kind;                  // "Платежное поручение", "Банковский ордер"...
    QString number;                // as written ("Номер")
    DayNumber date = kNoDate;      // of the document ("Дата")
    std::optional<Decimal> amount; // "Сумма", in roubles and kopecks
    QString payerAccount;
    QString payerName;
    QString payeeAccount;
    QString payeeName;
    DayNumber debited = kNoDate;   // "ДатаСписано": the day the bank took the money from the account
    DayNumber credited = kNoDate;  // "ДатаПоступило": the day the money came to the account

    // A payment from the account of the statement.
    bool outgoing() const { return debited != kNoDate; }
};

// One account of a statement ("СекцияРасчСчет"), with its balances when the bank gave them.
struct StatementAccount {
    QString account;
    Period period;
    std::optional<Decimal> opening;
    std::optional<Decimal> received;
    std::optional<Decimal> spent;
    std::optional<Decimal> closing;
};

// A statement file of the bank in the format 1CClientBankExchange (versions 1.01 to 1.03).
struct BankStatement {
    QString version;
    Period period;                          // "ДатаНачала", "ДатаКонца"
    std::vector<StatementAccount> accounts; // one or more
    std::vector<StatementDocument> documents;
};

enum class StatementError {
    None,
    NotExchangeFile,  // the file does not begin as an exchange file
    NoAccountSection, // an exchange file, but not a statement (the orders sent to the bank, for one)
    Unfinished,       // a section is not closed: the file was cut short
};

struct StatementReading {
    StatementError error = StatementError::None;
    BankStatement statement; // with None
};

// Reads a statement file. Its text is taken as UTF-8 when it is valid UTF-8 (whatever its header says)
// and as Windows-1251 otherwise; lines may end in CR LF, LF or CR, blank lines are passed over, and so
// are the keys the reader does not use.
StatementReading readBankStatement(QByteArrayView bytes);

} // namespace kovrida
