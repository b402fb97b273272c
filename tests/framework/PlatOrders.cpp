/*
 * Builds payment orders in bulk and the list description used by the list tests and the list
 * benchmark. addOrders writes numbered orders with dates, payees and repeating amounts in one
 * session transaction. orderList describes five columns, one of them computed from the record, and
 * two tabs. The first tab limits dates to the caller's first and last.
 */
#include "tests/framework/PlatOrders.h"

#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Session.h"
#include "store/Table.h"

#include <QStringList>

namespace kovrida::test {

namespace {

constexpr int kOrderYear = 2024;
constexpr int kAmounts = 100; // order i and order i + 100 have the same amount
constexpr std::int64_t kAmountStep = 37;

} // namespace

std::int64_t orderKopecks(int i)
{
    // Amounts step by 37 kopecks and cycle every 100 orders: order 1 gets 0.37, order 99 gets
    // 36.63, and order 100 starts again at 0.
    return (i % kAmounts) * kAmountStep;
}

bool addOrders(Session &session, Table &plat, int count, DayNumber firstDay, int perDay)
{
    return session.transaction([&] {
        for (int i = 0; i < count; ++i) {
            // The record is cleared before each order so that no field of the previous order
            // carries over.
            plat.clear();
            plat.record().setInteger(PLA::NUMBER, i + 1);
            plat.record().setInteger(PLA::YEAR, kOrderYear);
            plat.record().setInteger(PLA::NOMER, i + 1);
            plat.record().setInteger(PLA::DATEX, firstDay + i / perDay);
            plat.record().setInteger(PLA::POTREB, i % kPayees + 1);
            plat.record().setDecimal(PLA::S1, money(orderKopecks(i)));
            // The loop stops at the first add that fails and gives false.
            if (!plat.add())
                return false;
        }
        return true;
    });
}

ListDescription orderList(const DayNumber &first, const DayNumber &last)
{
    const auto weekday = [](const Record &record) {
        static const QStringList names = {QStringLiteral("Пн"), QStringLiteral("Вт"), QStringLiteral("Ср"), QStringLiteral("Чт"),
                                          QStringLiteral("Пт"), QStringLiteral("Сб"), QStringLiteral("Вс")};
        const QDate date = dateFromDayNumber(static_cast<DayNumber>(record.integer(PLA::DATEX)));
        // dayOfWeek is 1 for Monday, hence the - 1 to index names from 0. An invalid date gives
        // empty text.
        return date.isValid() ? names[date.dayOfWeek() - 1] : QString();
    };
    return {
        &tableDef("Plat"),
        QStringLiteral("Платёжные документы в банк"),
        {},
        {},
        QStringLiteral("MainMenu.htm"),
        {
            {QStringLiteral("№"), PLA::NOMER, QStringLiteral("n04b"), 50},
            {QStringLiteral("Дата"), PLA::DATEX, QStringLiteral("d6.b"), 80},
            {QStringLiteral("Дн"), {}, QStringLiteral("s2"), 30, weekday},
            {QStringLiteral("Выписка"), PLA::D_BANK, QStringLiteral("d6.b"), 80},
            {QStringLiteral("Сумма"), PLA::S1, QStringLiteral("n17.2b"), 120},
        },
        {
            {QStringLiteral(" &1. За период"), "BY_DATE",
             {1, [&first](Record &record) { record.setInteger(PLA::DATEX, first); },
              [&last](Record &record) { record.setInteger(PLA::DATEX, last); }}},
            {QStringLiteral(" &6. По сумме"), "BY_SUMMA"},
        },
    };
}

} // namespace kovrida::test
