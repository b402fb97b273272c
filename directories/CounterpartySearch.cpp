#include "directories/CounterpartySearch.h"

#include "store/Fields.h"
#include "store/Record.h"

#include <array>

namespace kovrida {

namespace {

constexpr std::array kSearchedFields{
    CLI::INN, CLI::KPP, CLI::PAY_1, CLI::BANK1, CLI::COUNT1, CLI::COUNT2, CLI::BIK1, CLI::BIK2,
    CLI::ADRESS, CLI::MESSAGEX, CLI::PHONE_1, CLI::P_REM_1, CLI::PHONE_2, CLI::P_REM_2,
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
    for (Field field : kSearchedFields) {
        const QString value = counterparty.text(field).toUpper();
        if (clipped(value).contains(wanted))
            return true;
    }
    return false;
}

} // namespace kovrida
