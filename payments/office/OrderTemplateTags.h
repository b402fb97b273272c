#pragma once

#include "output/office/FlatOdtReplacement.h"
#include "payments/office/OfficeSuite.h"
#include "payments/print/OrderFormFill.h"
#include "store/Dates.h"
#include "store/Record.h"

#include <QLocale>
#include <QTime>

#include <cstdint>
#include <optional>
#include <vector>

namespace kovrida {

// What the template takes from the settings variant besides the printed form's settings.
struct OrderTemplateSettings {
    OrderPrintSettings print;
    bool keepQuotationMarks = false; // SET:SETWORD1: straight quotation marks are not turned into « »
};

// One payment order as the template shows it.
struct OrderTemplateOrder {
    OrderPrintData print;         // as the printed form takes it (purpose with placeholders expanded)
    std::int64_t recordNumber = 0; // PLA:NUMBER
    QString note;                 // PLA:DOC_REM
    // The cards of the parties (Clients records); nullopt when a card cannot be read: its tags stay.
    std::optional<Record> payer;
    std::optional<Record> payee;
};

// The moment the document is made: the working date and the clock, and the locale whose short and
// long time formats two tags use.
struct OrderTemplateMoment {
    DayNumber workingDate = kNoDate;
    QTime time;
    QLocale locale;
};

// The tags of the template ("[НОМЕР]", "[ДАТА]", …, "[КОНТ17]") with their values, in the order in
// which they are replaced. The purpose keeps its lines as paragraphs (U+2029). Tags of a party whose
// card cannot be read are left out, so they stay in the document.
std::vector<TextReplacement> orderTemplateTags(const OrderTemplateOrder &order, const OrderTemplateSettings &settings,
                                               const OrderTemplateMoment &moment, OfficeSuite suite);

// The word processor's quotation-mark rule: with `keep` every straight double quotation mark stays
// as it is, otherwise they become « and » in turn (the first, third, … «); the result is cut to
// 255 characters.
QString wordProcessorText(const QString &value, bool keep);

} // namespace kovrida
