#include "payments/ui/OrderSettings.h"

#include "payments/TaxShare.h"
#include "shell/SettingsVariants.h"
#include "store/Dictionary.h"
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
    defaults.payer = setup.integer("PAY_OUT_DEFAULT");
    defaults.askPayee = setup.integer("NOCLIENT") != 0;
    defaults.priority = setup.integer("QU");
    defaults.dayOffset = static_cast<int>(setup.integer("INCRIMENT_DATE"));
    defaults.setDueDate = setup.integer("FLAGSROK") != 0;
    defaults.paymentKind = setup.integer("CHEM_VID");
    defaults.copies = setup.integer("KE");
    defaults.noPaymentKind = setup.integer("NOPRINTVP") != 0;
    defaults.status = setup.integer("STATUS");
    defaults.project = setup.integer("PROJECT");
    defaults.vatRate = percent(setup, "NDS");
    defaults.amountFormat = static_cast<int>(setup.integer("FORMATS"));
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
    settings.checkBank = variant.integer("CHECKBANK") != 0;
    settings.dates.defaultPeriodStart = defaultPeriodStart(static_cast<int>(variant.integer("PERIOD")), workingDate);
    settings.dates.picker = datePickerKind(variant.text("SOTA"));
    return settings;
}

} // namespace kovrida
