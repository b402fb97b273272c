#pragma once

#include "output/Period.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace kovrida {

// The three registers of posted payment orders.
enum class RegisterKind {
    ByDate,         // Report_PlatAll: the orders dated within the period, in date order
    ByStatement,    // Report_PlatAllV: the orders posted within the period, in the order of the statements
    ByCounterparty, // Report_RClient: the orders of one payee dated within the period
};

// Which orders the bookmark filter lets through ("Все" / "С отметкой" / "Без отметки"); the values are
// those of PLA:MARK the list sets and clears.
enum class BookmarkFilter { Unmarked = 0, Marked = 1, All = 2 };

// What a register is asked for: its kind, its period (both ends included), for the register by
// counterparty the payee (CLI:NOMER), and the filters of the progress window.
struct RegisterRequest {
    RegisterKind kind = RegisterKind::ByDate;
    Period period;
    std::int64_t counterparty = 0;
    std::optional<std::int64_t> enterprise; // only orders of this payer (CLI:NOMER of an own enterprise)
    std::optional<std::int64_t> project;    // only orders of this project (VID:NUMBER)
    BookmarkFilter bookmarks = BookmarkFilter::All;
};

// The register's name as the report start dialog and the preview show it ("Реестр платежных
// документов", "… по выписке", "… по клиенту").
QString registerName(RegisterKind kind);

// The page header line: "Реестр платежных документов за период с 01.03.2026 г. по 31.03.2026 г.",
// for the register by statement "… за период по выписке банка с … г. по … г.".
QString registerTitle(RegisterKind kind, const Period &period);

} // namespace kovrida
