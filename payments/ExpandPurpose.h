#pragma once

#include "store/Decimal.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace kovrida {

// One of the three taxes a settings variant names for purpose templates.
struct PurposeTax {
    QString name;                    // SET:NAME_NALOG_i
    Decimal rate = Decimal(0, 2);    // SET:PROCENT_NALOG_i, percent (see percentFromReal)
    bool contained = false;          // SET:NALOG_VID_i: the tax is contained in the amount, not charged on top
};

inline constexpr int kPurposeTaxCount = 3;
using PurposeTaxes = std::array<PurposeTax, kPurposeTaxCount>;

// The purpose with its tax placeholders replaced for `amount`, trimmed of blanks at both ends. For tax
// i (1 to 3): "$Имя_налога_i_12345$" becomes the name without trailing blanks, "$Проц_i$" the rate
// as "18.00 %", "$Сумма_i_12345$" the tax in the amount as "180,00" (the rate and the amount vanish
// when they are zero or cannot be computed). A tax contained in the amount is its share of it, the
// other contained taxes the text uses sharing the amount with it: A × rate / (100 + their rates); a
// tax on top is A × rate / 100. Every placeholder is replaced wherever it stands, also when replacing
// another one forms it; what a replacement writes is never read again, so a tax name holding a
// placeholder cannot make the expansion run forever. Callers that store the result cut it themselves.
QString ExpandPurpose(QStringView purpose, const Decimal &amount, const PurposeTaxes &taxes);

// The example below the template list: the template expanded for the example amount; nullopt while
// that amount is not above zero.
std::optional<QString> purposeExample(QStringView templateText, const Decimal &amount, const PurposeTaxes &taxes);

} // namespace kovrida
