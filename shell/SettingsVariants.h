#pragma once

#include "framework/MessageBox.h"
#include "store/Dates.h"
#include "store/Field.h"
#include "store/Fields.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace kovrida {

// Where a variant keeps each of the taxes its purpose templates compute: the name, the rate, and
// whether the tax is contained in the amount ("в том числе").
struct VariantTaxFields {
    Field name;
    Field rate;
    Field contained;
};
inline constexpr std::array<VariantTaxFields, 3> kVariantTaxFields{{
    {SET::NAME_NALOG_1, SET::PROCENT_NALOG_1, SET::NALOG_VID_1},
    {SET::NAME_NALOG_2, SET::PROCENT_NALOG_2, SET::NALOG_VID_2},
    {SET::NAME_NALOG_3, SET::PROCENT_NALOG_3, SET::NALOG_VID_3},
}};

class Record;
class Session;
class Table;

// A settings variant is one SetUp record; exactly one carries SET:CURRENTX = 1 and every procedure
// works with that one, each thread from its own copy in its own SetUp buffer.

// Codes of SET:PERIOD that name a calendar period; any other value is a number of days.
inline constexpr int kPeriodYear = 91;
inline constexpr int kPeriodQuarter = 92;
inline constexpr int kPeriodMonth = 93;
inline constexpr int kPeriodDecade = 94;
inline constexpr int kPeriodWeek = 95;

// The first day of the default list period for SET:PERIOD `period` and the working date: the start of
// its year, quarter, month, decade (the 1st, 10th or 20th) or week (its Monday; a Sunday belongs to
// the week that began six days before), or `period` days before the working date. The period ends on
// the working date. A working date that is no date is returned as it is.
DayNumber defaultPeriodStart(int period, DayNumber workingDay);

// The defaults of a new variant, given to a primed SetUp record whose name is blank (a copy keeps
// its fields). Either way the record is not current: a new or copied variant never is.
void applyNewVariantDefaults(Record &setup);

// A new variant in the buffer of the open SetUp table: the defaults, or every field of `copyOf`,
// numbered (SET:AUTOX) and added at once, not current. The form then completes it with put() or
// drops it with cancelPrimed(). False when the add failed (setup.error() says why).
bool primeNewVariant(Table &setup, const Record *copyOf = nullptr);

// Loads the current variant into the buffer of the open SetUp table: the record with SET:CURRENTX = 1,
// else the first in SET:BY_CURRENT order; a clear buffer when there is no variant at all. Returns
// whether a variant was loaded.
bool loadCurrentVariant(Table &setup);

// The enterprise of the current variant (its Clients record, SET:PAY_OUT_DEFAULT); nullopt when there
// is no variant, it names no enterprise, or the files cannot be read.
std::optional<Record> currentEnterprise(Session &session);

// The settlement accounts (CLI:COUNT1) of the enterprises the variants pay from, each once, in
// ascending order, blank ones left out; empty when the files cannot be read.
std::vector<QString> variantAccounts(Session &session);

enum class SwitchOutcome {
    Switched,          // the variant is now the only current one
    AlreadyCurrent,    // it was the only current one already; nothing changed
    NeedsRegistration, // refused: the variant asks for a login (SET:REGISTER = 3)
    NotFound,          // no variant with that number (deleted meanwhile)
    NoAccess,          // the SetUp table could not be opened or locked in time; nothing changed
};

// Makes the variant numbered `number` (SET:AUTOX) the current one. Clearing the old current variants
// and marking the new one is one transaction, so however many windows or workstations switch at
// once, every reader sees exactly one current variant. Threads that loaded a variant keep it.
SwitchOutcome makeCurrentVariant(Session &session, std::int64_t number);

// What the user is told about a switch that did not happen; nullopt when there is nothing to say.
std::optional<MessageBoxRequest> switchRefusal(SwitchOutcome outcome);

// The refusal to delete `variant` when it is the current one; nullopt when it may be deleted.
std::optional<MessageBoxRequest> deleteRefusal(const Record &variant);

} // namespace kovrida
