#include "directories/CounterpartySearch.h"

#include "store/Record.h"

#include <array>
#include <string_view>

namespace kovrida {

namespace {

constexpr std::array<std::string_view, 14> kSearchedFields{
    "INN", "KPP", "PAY_1", "BANK1", "COUNT1", "COUNT2", "BIK1", "BIK2",
    "ADRESS", "MESSAGEX", "PHONE_1", "P_REM_1", "PHONE_2", "P_REM_2",
};

QStringView clipped(QStringView text)
{
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text;
}

} // namespace

bool matchesCounterpartySearch(const Record &counterparty, QStringView search)
{
    const QStringView wanted = clipped(search);
    if (wanted.isEmpty())
        return true;
    for (std::string_view field : kSearchedFields) {
        const QString value = counterparty.text(field).toUpper();
        if (clipped(value).contains(wanted))
            return true;
    }
    return false;
}

} // namespace kovrida
