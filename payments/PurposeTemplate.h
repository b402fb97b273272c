#pragma once

#include "payments/ExpandPurpose.h"

#include <QString>

namespace kovrida {

class Record;

// A named purpose text of the table Remark, as an order takes it.
struct PurposeTemplate {
    QString text;          // REM:REMARK, may hold tax placeholders
    bool replaces = false; // REM:TYPE_INS begins with "Заменить": the template replaces the purpose
    bool expands = false;  // REM:CALC: the placeholders are expanded when the template is inserted

    static PurposeTemplate fromRecord(const Record &remark);
};

// The purpose after the template is put into it: the template text in its place, or added on a line of
// its own; then cut to the stored width and, for a template that expands, the placeholders of the
// whole purpose expanded for the order's amount (and cut again).
QString insertTemplate(const QString &purpose, const PurposeTemplate &chosen, const Decimal &amount,
                       const PurposeTaxes &taxes);

// A new template (REM:CALC still 0) replaces the purpose and expands its placeholders; a copy of a
// template that expands keeps what it copied.
void primeTemplate(Record &remark);

} // namespace kovrida
