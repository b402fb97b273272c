#pragma once

#include "store/Record.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

namespace kovrida {

// The windows of other parts of the program that the form of a payment order opens, each modal over
// `parent`. A lookup that is not given leaves its button disabled (and a typed code or number is
// taken as it is).
struct PlatLookups {
    // The counterparty list in payee mode, positioned on the payee `current`: the chosen Clients
    // record, or nothing when it was closed without a choice.
    std::function<std::optional<Record>(QWidget *parent, std::int64_t current)> choosePayee;
    // The counterparty list in enterprise mode (the user's own enterprises), on the payer `current`.
    std::function<std::optional<Record>(QWidget *parent, std::int64_t current)> choosePayer;
    // The card of the counterparty `number`, in view mode.
    std::function<void(QWidget *parent, std::int64_t number)> viewCounterparty;
    // Whether the budget code is in the KBK directory.
    std::function<bool(const QString &code)> knownBudgetCode;
    // The KBK list in select mode, positioned on `code`: the chosen CodKBK record, or nothing.
    std::function<std::optional<Record>(QWidget *parent, const QString &code)> chooseBudgetCode;
    // The colour marker picker, opened on `current` (0-17): the marker chosen, or nothing.
    std::function<std::optional<int>(QWidget *parent, int current)> chooseColour;
};

} // namespace kovrida
