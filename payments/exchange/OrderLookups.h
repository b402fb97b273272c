#pragma once

#include "payments/BankTowns.h"
#include "store/Record.h"
#include "store/Table.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <map>
#include <optional>

namespace kovrida {

class Session;

// What the export reads beside a payment order, by the numbers the order holds: its parties, its project,
// its payment kind and the towns of the banks. A record that cannot be found or read (the store has said
// why) reads as missing or blank. Each record is read once and remembered, as a run over thousands of
// orders meets the same few parties again and again; the lookups live as long as that one run.
class OrderLookups {
public:
    explicit OrderLookups(Session &session);
    OrderLookups(const OrderLookups &) = delete;
    OrderLookups &operator=(const OrderLookups &) = delete;

    // The counterparty card (Clients) with this number; nullptr for 0 or a card that is gone. The card
    // lives as long as the lookups.
    const Record *counterparty(std::int64_t number);

    // VID:NAME of the project; empty for 0 or a project that is gone.
    QString projectName(std::int64_t number);

    // CHE:NAME of the payment kind; empty for 0 or a kind that is gone.
    QString paymentKindName(std::int64_t number);

    // The town of the bank with this BIK in the BIK directory; empty when it has none.
    QString bankTown(QStringView bik) { return mTowns.townOfBank(bik); }

    // Forgets the records read so far, so that the next lookups read them again (a list redrawn
    // after a card was changed).
    void forget();

private:
    // A table read by the unique number of its records, each record read once.
    struct NumberedTable {
        NumberedTable(Session &session, const char *label, const char *numberKey, Field numberField);
        // The record with this number; nullptr for 0 or a record that is gone.
        const Record *find(std::int64_t number);

        Table table;
        bool open;
        int key;
        Field field;
        std::map<std::int64_t, std::optional<Record>> read;
    };

    NumberedTable mClients;
    NumberedTable mProjects;
    NumberedTable mKinds;
    BankTowns mTowns;
};

} // namespace kovrida
