#pragma once

#include "store/Table.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <map>

namespace kovrida {

class Session;

// The towns of banks as the BIK directory keeps them (BIKCode and BIKTown), read on one session. What
// cannot be found or read (the store has said why) is an empty name.
class BankTowns {
public:
    explicit BankTowns(Session &session);

    // BTO:NAME of the town with this number.
    QString townNamed(std::int64_t number);

    // The town of the bank with this BIK (its first 9 characters, leading blanks ignored). A bank found
    // once is remembered, so a long run over the same few banks reads each of them once.
    QString townOfBank(QStringView bik);

private:
    Table mBanks;
    Table mTowns;
    bool mBanksOpen;
    bool mTownsOpen;
    std::map<QString, QString> mTownByBik;
};

} // namespace kovrida
