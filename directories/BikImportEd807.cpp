/*
 * Turns a Bank of Russia directory read by readEd807 into import data. Reading reports entry
 * counts with a total of 0, since the total is unknown. bankOf cuts each entry's fields to their
 * stored widths.
 */
#include "directories/BikImportEd807.h"

#include "directories/Ed807Reader.h"

namespace kovrida {

namespace {

BikImportBank bankOf(const Ed807Bank &entry)
{
    BikImportBank bank;
    bank.bik = fieldText(entry.bik, kBikWidth);
    bank.account = fieldText(entry.correspondentAccount.isEmpty() ? entry.treasuryAccount : entry.correspondentAccount,
                             kAccountWidth);
    bank.town = fieldText(entry.town, kTownWidth);
    bank.name = fieldText(entry.name, kBankNameWidth);
    // Exclusion overrides the participant type, so the kind alone marks an excluded bank.
    bank.kind = entry.excluded ? kExcludedBankKind : entry.participantType;
    return bank;
}

} // namespace

std::optional<BikImportData> readBikEd807(const QString &path, BikCountry country, const BikImportControl &control,
                                          QString &error)
{
    error.clear();
    const auto directory = readEd807(path, error, [&](int entries) { control.report(entries, 0); });
    if (!directory || control.cancelled())
        return std::nullopt;
    BikImportData data;
    data.version = dayNumberFromDate(directory->businessDay);
    // Another country gets the version date but no banks.
    if (country != BikCountry::Russia)
        return data;
    data.banks.reserve(directory->banks.size());
    for (const Ed807Bank &entry : directory->banks)
        data.banks.push_back(bankOf(entry));
    return data;
}

} // namespace kovrida
