#include "payments/VariantTaxes.h"

#include "payments/TaxShare.h"
#include "shell/SettingsVariants.h"
#include "store/Dictionary.h"
#include "store/Record.h"
#include "store/Table.h"

namespace kovrida {

static_assert(kVariantTaxFields.size() == kPurposeTaxCount, "a variant keeps every tax of the purpose templates");

Decimal variantPercent(const Record &variant, Field field)
{
    return percentFromReal(variant.real(field)).value_or(Decimal(0, kPercentPlaces));
}

PurposeTaxes purposeTaxesOf(const Record &variant)
{
    PurposeTaxes taxes;
    for (std::size_t i = 0; i < taxes.size(); ++i) {
        const VariantTaxFields &fields = kVariantTaxFields[i];
        taxes[i].name = variant.text(fields.name);
        taxes[i].rate = variantPercent(variant, fields.rate);
        taxes[i].contained = variant.integer(fields.contained) != 0;
    }
    return taxes;
}

PurposeTaxes currentPurposeTaxes(Session &session)
{
    Table setup(session, tableDef("SetUp"));
    if (!setup.open() || !loadCurrentVariant(setup))
        return {};
    return purposeTaxesOf(setup.record());
}

} // namespace kovrida
