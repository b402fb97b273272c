#pragma once

#include "payments/exchange/OrderLookups.h"
#include "payments/register/RegisterRequest.h"
#include "store/Decimal.h"
#include "store/StoreError.h"
#include "store/Table.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace kovrida {

class Session;

// One detail line of a register: an order as it is printed.
struct RegisterLine {
    std::int64_t line = 0;        // running number, from 1
    std::int64_t number = 0;      // PLA:NOMER
    DayNumber date = kNoDate;     // PLA:DATEX
    Decimal amount;               // PLA:S1
    std::int64_t priority = 0;    // PLA:QU1
    DayNumber due = kNoDate;      // PLA:SR1
    QString paymentKind;          // CHE:NAME, blank for an order "Без вида платежа"
    DayNumber statement = kNoDate; // PLA:D_BANK
    QString party;                // the payee's name, or the project's for the register by counterparty
};

// What a register prints: its kind and period (the title), the payee's name for the register by
// counterparty, the detail lines and their total.
struct RegisterContents {
    RegisterKind kind = RegisterKind::ByDate;
    Period period;
    QString payeeName;
    std::vector<RegisterLine> lines;
    Decimal total = money(0);
};

// The orders of a register, read a few at a time (so that a window can pause between steps) by
// walking the key of its kind from the start of its range, never the rest of the table: PLA:BY_DATE
// for the register by date, PLA:BY_BANK by statement, PLA:BY_POTREB by counterparty. Only posted orders
// (PLA:D_BANK set) not flagged by PLA:ACTION pass, and only those the request's filters let through.
// The total is exact, in kopecks.
class RegisterSelection {
public:
    RegisterSelection(Session &session, RegisterRequest request);
    RegisterSelection(const RegisterSelection &) = delete;
    RegisterSelection &operator=(const RegisterSelection &) = delete;

    // Reads up to `orders` more orders of the range. False once the walk has ended (at the end of the
    // range, or on a failure of the store: see error()).
    bool step(int orders);
    // Walks to the end.
    void finish();

    bool finished() const { return mFinished; }
    // The orders read so far, printed or not.
    std::int64_t ordersRead() const { return mRead; }
    // The date of the walk's key (PLA:D_BANK by statement, PLA:DATEX otherwise) of the order read last;
    // the period's start before the first.
    DayNumber reached() const { return mReached; }
    const std::vector<RegisterLine> &lines() const { return mLines; }
    Decimal total() const { return money(mTotalKopecks); }
    // The store's failure that ended the walk; none when it ended at the end of its range.
    const StoreError &error() const { return mError; }

    // The card of the register's payee (the register by counterparty); nullptr when there is none.
    const Record *payee() { return mLookups.counterparty(mRequest.counterparty); }
    // What the register prints of the orders read so far.
    RegisterContents contents();

private:
    void start();
    bool inRange(const Record &order) const;
    bool passes(const Record &order) const;
    void take(const Record &order);
    void end(StoreError error = {});

    RegisterRequest mRequest;
    Table mPlat;
    OrderLookups mLookups;
    bool mStarted = false;
    bool mFinished = false;
    std::int64_t mRead = 0;
    DayNumber mReached = kNoDate;
    std::int64_t mTotalKopecks = 0;
    std::vector<RegisterLine> mLines;
    StoreError mError;
};

} // namespace kovrida
