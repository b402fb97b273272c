#pragma once

#include "payments/PartyRequisites.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kovrida {

class CodeDirectory;
class Record;

// A party of the order as the check sees it: its full name and its bank requisites.
struct PrintCheckParty {
    QString name;
    PartyRequisites requisites;
};

// The party as the check sees a counterparty card (a Clients record); nullopt when there is no card.
std::optional<PrintCheckParty> printCheckParty(const Record *card);

// What the check before printing or export reads from one payment order.
struct PrintCheckOrder {
    std::optional<PrintCheckParty> payer; // nullopt when the payer's card was not found
    std::optional<PrintCheckParty> payee; // nullopt when the payee's card was not found
    QString budgetCode;                   // indicator 104 (KBK), blank when none
    int number = 0;                       // the document number shown and printed
    QStringList ruleProblems;             // what breaks the rules of the order's date (orderRuleProblems())
    // When set, a payer or payee that is not found (no number, or a card deleted since) is a problem
    // asked about like the others; otherwise such a party is passed over.
    bool partiesRequired = false;
};

// What the check needs from around it. All members must be set.
struct PrintCheckServices {
    const CodeDirectory &banks;
    const CodeDirectory &budgetCodes;
    // The date of another order of the same year with the same number; nullopt when there is none.
    // Called only when every earlier check let the order go on.
    std::function<std::optional<QDate>()> reusedNumberDate;
    // Asks the user a yes/no question ("|" breaks the line); true when the answer is yes.
    std::function<bool(const QString &question)> ask;
};

// The check run before an order is printed or exported, when `enabled` (the variant's "check
// requisites" setting). It asks about each problem found, in order: the payer's requisites, the
// payee's (or a missing party, when the order requires both), the budget code, each rule of the
// order's date it breaks, a number already used in the year. Returns true to go on; false as
// soon as the user answers anything but yes (the later checks are then not made).
bool CheckPlatPrint(bool enabled, const PrintCheckOrder &order, const PrintCheckServices &services);

// The problem a question of the check states, on one line: without the question whether to go on,
// the line breaks and the blanks around them made single blanks.
QString checkProblemText(const QString &question);

// What the question about a reused number ends with, by where it is asked.
enum class ReusedNumberContext { Printing, BankMark };

// The question about an order number that another order of the year already carries.
QString reusedNumberQuestion(int number, const QDate &usedOn, ReusedNumberContext context);

} // namespace kovrida
