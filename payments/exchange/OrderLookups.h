#pragma once

#include "payments/BankTowns.h"
#include "store/Record.h"
#include "store/Table.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace kovrida {

class Session;

// What the export reads beside a payment order, by the numbers the order holds: its parties, its project,
// its payment kind and the towns of the banks. A record that cannot be found or read (the store has said
// why) reads as missing or blank.
class OrderLookups {
public:
    explicit OrderLookups(Session &session);
    OrderLookups(const OrderLookups &) = delete;
    OrderLookups &operator=(const OrderLookups &) = delete;

    // The counterparty card (Clients) with this number; nullopt for 0 or a card that is gone.
    std::optional<Record> counterparty(std::int64_t number);

    // VID:NAME of the project; empty for 0 or a project that is gone.
    QString projectName(std::int64_t number);

    // CHE:NAME of the payment kind; empty for 0 or a kind that is gone.
    QString paymentKindName(std::int64_t number);

    // The town of the bank with this BIK in the BIK directory; empty when it has none.
    QString bankTown(QStringView bik) { return mTowns.townOfBank(bik); }

private:
    // A table read by the unique number of its records.
    struct NumberedTable {
        NumberedTable(Session &session, const char *label, const char *numberKey, Field numberField);
        // Reads the record with this number; false for 0 or a record that is gone.
        bool find(std::int64_t number);

        Table table;
        bool open;
        int key;
        Field field;
    };

    NumberedTable mClients;
    NumberedTable mProjects;
    NumberedTable mKinds;
    BankTowns mTowns;
};

} // namespace kovrida
