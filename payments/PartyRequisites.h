#pragma once

#include "payments/RequisiteChecks.h"

#include <QString>
#include <QStringView>

namespace kovrida {

class CodeDirectory;
class Record;

// The bank requisites of one party of a payment order (a counterparty or an own enterprise),
// as its card holds them.
struct PartyRequisites {
    QString bik;
    QString account;     // settlement account
    QString corrAccount; // correspondent account
    QString inn;
    QString kpp;
    bool naturalPerson = false;

    // Reads the packed form of bank requisites used by the counterparty check over the tax service:
    // characters 1–20 BIK, 21–50 settlement account, 71–100 correspondent account (51–70 unused).
    // INN and KPP stay empty, so the full check passes over them. A short text leaves the rest empty.
    static PartyRequisites fromPackedString(QStringView packed);

    // The requisites of a counterparty card (a Clients record).
    static PartyRequisites ofCounterparty(const Record &counterparty);
};

// How the full check joins the two halves of a two-part message.
enum class MessageSeparator { Blank, LineBreak };

// The full check of one party: INN, KPP, both accounts against the BIK, the accounts and the BIK
// present together, and the bank known to the BIK directory (when the directory is loaded at all).
// Stops at the first problem and returns its message; nothing when all is well.
CheckResult CheckRequisites(const PartyRequisites &party, const CodeDirectory &banks, MessageSeparator separator);

} // namespace kovrida
