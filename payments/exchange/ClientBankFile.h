#pragma once

#include "output/Period.h"
#include "payments/exchange/ClientBankSettings.h"
#include "store/Dates.h"

#include <QByteArray>
#include <QString>
#include <QTime>

namespace kovrida {

class Record;

// What the header of an exchange file says: when it was made, the period of the search and the
// settlement account of the payer of its first document.
struct ExchangeHeader {
    DayNumber created = kNoDate; // the working date
    QTime time;                  // the time of day
    Period period;
    QString account;
    ExchangeFormat format = ExchangeFormat::V102;
};

// One payment order as its document section writes it, with what was read beside it. A party that is
// missing is a blank Clients record.
struct ExchangeDocument {
    const Record &order;    // Plat
    const Record &payer;    // Clients
    const Record &payee;    // Clients
    QString paymentKind;    // CHE:NAME, blank when the order has none
    QString payerBankTown;  // the towns of the parties' banks from the BIK directory, blank when unknown
    QString payeeBankTown;
    QString purpose;        // the prepared purpose (preparedPurpose())
};

// An exchange file in the format 1CClientBankExchange 1.02 or 1.03 (as its header says) as a
// client-bank system loads it: lines of at most 250 characters without trailing blanks, each ended by
// CR LF, in Windows-1251. Version 1.03 adds the income-type code of each document.
class ClientBankFile {
public:
    void addHeader(const ExchangeHeader &header);
    void addDocument(const ExchangeDocument &document);
    void addEnd();

    const QByteArray &bytes() const { return mBytes; }

private:
    void addLine(const QString &line);
    void addValue(const QString &key, const QString &value);
    void addParty(const QString &key, const Record &party);
    void addTaxLines(const Record &order);

    QByteArray mBytes;
    ExchangeFormat mFormat = ExchangeFormat::V102;
};

} // namespace kovrida
