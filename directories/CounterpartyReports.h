#pragma once

#include "directories/InnCheck.h"
#include "output/report/ReportPage.h"
#include "store/Dates.h"
#include "store/Record.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace kovrida {

class CodeDirectory;
class Session;

// The card of one counterparty (a Clients record) on one sheet: "Карточка предприятия" for one of
// the user's own enterprises, "Карточка контрагента" otherwise, then its name, codes, bank
// requisites, address and telephones.
Report counterpartyCardReport(const Record &counterparty, const ReportFont &font = {});

// Which counterparties the registers list: those of a tab of the counterparty list (1 all named,
// 2 of the kind given, 3 the user's enterprises, 4 the working list, 5 the black list) or, with
// tab 6, every one; any other tab lists none.
struct CounterpartySelection {
    int tab = 1;
    std::int64_t kind = 0;

    bool passes(const Record &counterparty) const;
};

// The selection the registers' procedures are started with: the tab and the kind, separated by a
// blank or a comma ("2,7"); a missing kind is 0, a missing or unreadable tab lists none.
CounterpartySelection counterpartySelection(const QString &argument);

// The counterparties of the selection in the order of their names; nullopt when Clients cannot be
// opened or read (the store has told the user).
std::optional<std::vector<Record>> selectedCounterparties(Session &session, const CounterpartySelection &selection);

// "Реестр контрагентов": a row a counterparty with its name, bank, accounts, bank codes, address
// and tax codes.
Report counterpartyRegisterReport(const std::vector<Record> &counterparties, const ReportFont &font = {});

// The question the register of faulty requisites puts to the tax service: whether the counterparty
// was active on `date`.
struct TaxServiceQuestion {
    InnRelay relay;
    DayNumber date = kNoDate;
};

// The checks the register of faulty requisites runs on each counterparty in turn: the full check of
// its requisites, when asked for, whether an earlier counterparty of the run has the same INN, and,
// when a question to the tax service is given, the counterparty check by INN.
class FaultyRequisitesCheck {
public:
    FaultyRequisitesCheck(const CodeDirectory &banks, bool duplicateInns,
                          std::optional<TaxServiceQuestion> taxService = std::nullopt);

    // What is wrong with the counterparty; nothing when all is well. The first of several
    // counterparties with one INN is never a duplicate; a later one is, unless it has another fault.
    // A counterparty without other faults is asked about at the tax service (silently, blocking the
    // caller for up to the relay's timeout): any answer but "active" is its fault, with its text.
    std::optional<QString> fault(const Record &counterparty);

    bool asksTaxService() const { return mTaxService.has_value(); }

private:
    const CodeDirectory &mBanks;
    bool mDuplicateInns;
    std::optional<TaxServiceQuestion> mTaxService;
    std::map<QString, std::int64_t> mSeenInns; // INN -> the first counterparty that had it
};

struct FaultyCounterparty {
    Record counterparty;
    QString fault;
};

// The faulty ones of `counterparties`, checked in their order with `check`.
std::vector<FaultyCounterparty> faultyCounterparties(const std::vector<Record> &counterparties, FaultyRequisitesCheck &check);

// "Реестр контрагентов с ошибками в реквизитах на <date> (без проверки на сайте ФНС Росиии)" ("с
// проверкой" when the tax service was asked): a row a faulty counterparty with its INN, KPP and name,
// bank, accounts, bank codes and the fault.
Report faultyRequisitesReport(const std::vector<FaultyCounterparty> &faulty, DayNumber date, bool askedTaxService,
                              const ReportFont &font = {});

// What the register of faulty requisites says when it found nothing: that all is well when the BIK
// directory is loaded, otherwise that it should be loaded and the check repeated.
QString noFaultsMessage(bool bikDirectoryLoaded);

} // namespace kovrida
