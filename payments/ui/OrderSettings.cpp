#include "payments/ui/OrderSettings.h"

#include "payments/TaxShare.h"
#include "shell/SettingsVariants.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Record.h"
#include "store/Table.h"

#include <string>

namespace kovrida {

namespace {

Decimal percent(const Record &setup, std::string_view field)
{
    return percentFromReal(setup.real(field)).value_or(Decimal(0, kPercentPlaces));
}

PaymentOrderDefaults defaultsOf(const Record &setup)
{
    PaymentOrderDefaults defaults;
    defaults.payer = setup.integer(SET::PAY_OUT_DEFAULT);
    defaults.askPayee = setup.integer(SET::NOCLIENT) != 0;
    defaults.priority = setup.integer(SET::QU);
    defaults.dayOffset = static_cast<int>(setup.integer(SET::INCRIMENT_DATE));
    defaults.setDueDate = setup.integer(SET::FLAGSROK) != 0;
    defaults.paymentKind = setup.integer(SET::CHEM_VID);
    defaults.copies = setup.integer(SET::KE);
    defaults.noPaymentKind = setup.integer(SET::NOPRINTVP) != 0;
    defaults.status = setup.integer(SET::STATUS);
    defaults.project = setup.integer(SET::PROJECT);
    defaults.vatRate = percent(setup, "NDS");
    defaults.amountFormat = static_cast<int>(setup.integer(SET::FORMATS));
    return defaults;
}

PurposeTaxes taxesOf(const Record &setup)
{
    PurposeTaxes taxes;
    for (int i = 0; i < kPurposeTaxCount; ++i) {
        const std::string number = std::to_string(i + 1);
        PurposeTax &tax = taxes[static_cast<std::size_t>(i)];
        tax.name = setup.text("NAME_NALOG_" + number);
        tax.rate = percent(setup, "PROCENT_NALOG_" + number);
        tax.contained = setup.integer("NALOG_VID_" + number) != 0;
    }
    return taxes;
}

} // namespace

OrderSettings loadOrderSettings(Session &session, DayNumber workingDate)
{
    OrderSettings settings;
    settings.dates.today = workingDate;
    Table setup(session, tableDef("SetUp"));
    if (!setup.open() || !loadCurrentVariant(setup))
        return settings;
    const Record &variant = setup.record();
    settings.defaults = defaultsOf(variant);
    settings.taxes = taxesOf(variant);
    settings.checkBank = variant.integer(SET::CHECKBANK) != 0;
    settings.dates.defaultPeriodStart = defaultPeriodStart(static_cast<int>(variant.integer(SET::PERIOD)), workingDate);
    settings.dates.picker = datePickerKind(variant.text(SET::SOTA));
    return settings;
}

} // namespace kovrida
