#pragma once

#include "output/Period.h"
#include "store/Dates.h"
#include "tests/payments/ExchangeFixture.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace kovrida::test {

// How the bank wrote a statement file.
enum class StatementEncoding { Windows1251, Utf8 };

// A statement of the bank: its header, one account section for each account, the document sections.
struct StatementFile {
    Period period = ExchangeFixture::kPeriod;
    std::vector<QString> accounts {QStringLiteral(u"40702810938000000001")};
    std::vector<QStringList> documents; // each the lines of one document, from "СекцияДокумент=..." on
    StatementEncoding encoding = StatementEncoding::Windows1251;
    QString lineEnd = QStringLiteral(u"\r\n");

    QByteArray bytes() const;
};

// The document section the export to the client-bank writes for this order, as the bank sends it back in
// a statement: with the day the money was taken.
QStringList exportedDocument(ExchangeFixture &fixture, std::int64_t order, DayNumber debited);

// The bank-passage date of an order as stored.
DayNumber bankDate(ExchangeFixture &fixture, std::int64_t order);

} // namespace kovrida::test
