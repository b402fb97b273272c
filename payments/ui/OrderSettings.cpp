/*
 * Reads the current settings variant from the SetUp table into the settings the payment order
 * windows use. defaultsOf copies the variant's SET fields into the order defaults, narrowing some
 * of them to int. loadOrderSettings opens SetUp, loads the current variant and fills the defaults,
 * the purpose taxes, two flags and the date context.
 */
#include "payments/ui/OrderSettings.h"

#include "payments/VariantTaxes.h"
#include "shell/SettingsVariants.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Record.h"
#include "store/Table.h"

namespace kovrida {

namespace {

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
    defaults.vatRate = variantPercent(setup, SET::NDS);
    defaults.amountFormat = static_cast<int>(setup.integer(SET::FORMATS));
    return defaults;
}

} // namespace

OrderSettings loadOrderSettings(Session &session, DayNumber workingDate)
{
    OrderSettings settings;
    // The working date is set before anything can fail, so even empty settings carry "today".
    settings.dates.today = workingDate;
    Table setup(session, tableDef("SetUp"));
    // If opening SetUp or loading the variant fails, everything except today keeps its
    // default-constructed value.
    if (!setup.open() || !loadCurrentVariant(setup))
        return settings;
    const Record &variant = setup.record();
    settings.defaults = defaultsOf(variant);
    settings.taxes = purposeTaxesOf(variant);
    settings.checkBank = variant.integer(SET::CHECKBANK) != 0;
    settings.listOpensAtEnd = variant.integer(SET::DOWN) != 0;
    // SET:PERIOD is turned into the default start of a period counted from the working date.
    settings.dates.defaultPeriodStart = defaultPeriodStart(static_cast<int>(variant.integer(SET::PERIOD)), workingDate);
    // SET:SOTA's text is passed to the date context, which takes its date pickers from it.
    settings.dates.takePickers(variant.text(SET::SOTA));
    return settings;
}

} // namespace kovrida
