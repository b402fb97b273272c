#pragma once

#include "payments/PaymentOrderRemark.h"
#include "payments/exchange/ClientBankExport.h"
#include "store/Dates.h"
#include "tests/directories/CounterpartyFixture.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kovrida::test {

// A payment order of the exchange tests; what is not set stays blank.
struct ExchangeOrder {
    DayNumber date = kNoDate;
    std::int64_t number = 0;       // PLA:NOMER
    std::int64_t kopecks = 0;
    std::int64_t payer = 0;
    std::int64_t payee = 0;
    QString purpose;
    std::array<QString, kBudgetIndicatorCount> indicators {};
    std::int64_t status = 0;
    std::int64_t priority = 5;
    QString code;                  // PLA:ERASE_2
    QString incomeType;            // PLA:NAZ_PL
    std::int64_t paymentKind = 0;
    DayNumber posted = kNoDate;    // PLA:D_BANK
    std::int64_t marker = 0;       // PLA:COLOR
};

// An order of `date` numbered `number`, of a rouble a number, from `payer` to `payee`.
ExchangeOrder simpleOrder(DayNumber date, std::int64_t number, std::int64_t payer, std::int64_t payee,
                          const QString &purpose = QStringLiteral(u"Оплата"));

// A store with the parties of the exchange tests: an enterprise and its payees at banks of the BIK
// directory (Moscow and Tula), a natural person without INN, a payee at a bank the directory does not
// know, the treasury in Tula, and the payment kind "электронно".
struct ExchangeFixture {
    ExchangeFixture();

    // The order added; its record number (PLA:NUMBER).
    std::int64_t addOrder(const ExchangeOrder &order);
    // A single tax payment of the enterprise on `date` made in one step, as the order form makes it
    // (the Treasury card found or added), paid electronically, of a rouble a number.
    ExchangeOrder singleTaxOrder(DayNumber date, std::int64_t number);
    // The colour marker of an order as stored.
    std::int64_t marker(std::int64_t order);
    void removeCounterparty(std::int64_t number);
    // A settings variant with its defaults (the check of requisites on), made current; `fill` changes it.
    void addCurrentVariant(const std::function<void(Record &variant)> &fill = {});

    // The export of these orders to `fileName` on the fixture's clock and period.
    ExportOutcome exportOrders(const QString &fileName, const std::vector<std::int64_t> &orders,
                               std::optional<int> marker = std::nullopt, ExchangeFormat format = ExchangeFormat::V102);

    CounterpartyFixture parties;
    StoreFixture &store = parties.store;
    std::unique_ptr<Table> plat;
    std::unique_ptr<Table> kinds;

    std::int64_t enterprise = 0;
    std::int64_t supplier = 0;
    std::int64_t person = 0;
    std::int64_t unknownBank = 0;
    std::int64_t treasury = 0;
    std::int64_t electronic = 0;

    // The export is made on 10.03.2024 at 09:05:07 for the period 07.03.2024 to 11.03.2024.
    static constexpr DayNumber kWorkingDay = 81522;
    static constexpr Period kPeriod {81519, 81523};
    static inline const QTime kTime {9, 5, 7};
};

// The lines of an exchange file, decoded.
QStringList exchangeLines(const QByteArray &bytes);

// The expected exchange file of this name in tests/data/clientbank.
QString goldenExchangeFile(const QString &name);

} // namespace kovrida::test
