#pragma once

#include "payments/register/RegisterRequest.h"

#include <QString>

#include <cstdint>
#include <optional>

class QWidget;

namespace kovrida {

struct ProcedureStart;

// What a register is started with: its kind, the period (an empty one opens the start dialog on the
// stored period) and, for the register by counterparty, the payee's CLI:NOMER.
struct RegisterStart {
    RegisterKind kind = RegisterKind::ByDate;
    Period period;
    std::int64_t counterparty = 0;
};

// The start of the register by counterparty from its procedure's argument "START END NUMBER": the
// period's day numbers and the payee's number, separated by blanks; nullopt when it does not read.
std::optional<RegisterStart> counterpartyRegisterStart(const QString &argument);

// Report_PlatAll, Report_PlatAllV, Report_RClient: the report start dialog "Создать отчет ?" with the
// register's name and period, then the progress window (returned for the frame to show) over a session
// of its own; at its end the register goes to the preview or the printer as chosen. nullptr when the
// user cancels the start dialog.
QWidget *openRegister(const ProcedureStart &start, const RegisterStart &request, const QString &temporaryFolder);

} // namespace kovrida
