#include "payments/BankTowns.h"

#include "store/BlankText.h"
#include "store/Dictionary.h"
#include "store/Fields.h"

namespace kovrida {

namespace {

constexpr qsizetype kBikDigits = 9;

} // namespace

BankTowns::BankTowns(Session &session)
    : mBanks(session, tableDef("BIKCode"))
    , mTowns(session, tableDef("BIKTown"))
    , mBanksOpen(mBanks.open())
    , mTownsOpen(mTowns.open())
{
}

QString BankTowns::townNamed(std::int64_t number)
{
    if (!mTownsOpen || number == 0)
        return {};
    mTowns.clear();
    mTowns.record().setInteger(BTO::NUMBER, number);
    if (!mTowns.get(mTowns.key("BYNUMBER")))
        return {};
    return mTowns.record().text(BTO::NAME);
}

QString BankTowns::townOfBank(QStringView bik)
{
    const QString code = trimBlanks(bik).left(kBikDigits).toString();
    if (code.isEmpty() || !mBanksOpen)
        return {};
    if (const auto known = mTownByBik.find(code); known != mTownByBik.end())
        return known->second;
    mBanks.clear();
    mBanks.record().setText(BIK::NEWNUM, code);
    const QString town = mBanks.get(mBanks.key("BY_BIK")) ? townNamed(mBanks.record().integer(BIK::TOWN)) : QString();
    mTownByBik.emplace(code, town);
    return town;
}

} // namespace kovrida
