/*
 * Manages the settings variants kept as SetUp records, one of which is marked current through
 * SET:CURRENTX. New variants get defaults or a copy of another and are added unmarked.
 * loadCurrentVariant and currentEnterprise read the current one, whose SET:PAY_OUT_DEFAULT leads
 * to the enterprise's Clients record. makeCurrentVariant moves the mark inside one session
 * transaction through switchWithin, which collects the marked variants with currentVariants and
 * rewrites marks with setCurrentMark. defaultPeriodStart turns a SET:PERIOD code into the first
 * day of the list period, and the refusal functions turn outcomes into messages.
 */
#include "shell/SettingsVariants.h"

#include "shell/rules/PaymentRules.h"
#include "store/BlankText.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Record.h"
#include "store/Session.h"
#include "store/Table.h"

#include <QDate>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

const QDate kFirstDate(1801, 1, 1); // the first date a day number can hold

constexpr int kMonthsInQuarter = 3;
constexpr int kSecondDecadeDay = 10;
constexpr int kThirdDecadeDay = 20;

// A variant with this SET:REGISTER asks for a login at start-up, and the program keeps no users.
constexpr std::int64_t kRegisterWithLogin = 3;

// Set in this order on a new variant with a blank name; SET:PERIOD starts as the year period.
const std::pair<Field, std::int64_t> kIntegerDefaults[] = {
    {SET::PERIOD, kPeriodYear}, {SET::NOPROTOCOL, 1}, {SET::KE, 0}, {SET::FORMATDATE, 2}, {SET::NALOG_VID_2, 1},
    {SET::FORMATS, 14}, {SET::FORMATNOMERPP, 2}, {SET::PAY_OUT_DEFAULT, 1}, {SET::PRINTNDS, 1},
    {SET::L0, 1}, {SET::L1, 2}, {SET::L3, 3}, {SET::L_KA, 4}, {SET::LNOPRINT, 5}, {SET::QU, 1},
    {SET::LOGO, 1}, {SET::SETKOLVO, 1}, {SET::CHECKBANK, 1}, {SET::REGISTER, 1}, {SET::CHEM_VID, 1}, {SET::REQOST, 1},
    {SET::ENDPOINT, 1}, {SET::NOPRINTVP, 0}, {SET::STATUS, 0}, {SET::FLAGSROK, 0}, {SET::NSP, 0}, {SET::EXCELSLOW, 0},
    {SET::CASSATION, 0}, {SET::CALC, 4},
};

// Texts given to a new variant after the integers; each view is turned into a QString when set.
const std::pair<Field, QStringView> kTextDefaults[] = {
    {SET::NAME, u"Вариант настройки программы"},
    {SET::RUR_UE, u"Р"},
    {SET::NAME_NALOG_1, u"НДС"},
    {SET::NAME_NALOG_2, u"в т.ч. НДС"},
    {SET::STR_11, u"ИТОГО"},
    {SET::STR_12, u"НДС В ТОМ ЧИСЛЕ"},
    {SET::STR_13, u"ВСЕГО С НДС"},
    {SET::STR_21, u"ИТОГО БЕЗ НДС"},
    {SET::STR_22, u"НДС"},
    {SET::STR_23, u"ВСЕГО С НДС"},
    {SET::DOPOLN, u"Цены действительны в течение 5 банковских дней"},
};

// Each of these three rate fields gets the same percent in a new variant.
const Field kVatRateFields[] = {SET::PROCENT_NALOG_1, SET::PROCENT_NALOG_2, SET::NDS};

MessageBoxRequest notice(const QString &text)
{
    return {u"Сообщение"_s, text, MessageIcon::Information, {}, 0};
}

// The buffer is cleared before SET:AUTOX is set, so the BY_AUTO lookup carries no field from an
// earlier record. On success the variant is in the buffer.
bool findVariant(Table &setup, std::int64_t number)
{
    setup.clear();
    setup.record().setInteger(SET::AUTOX, number);
    return setup.get(setup.key("BY_AUTO"));
}

// The variant is loaded again before writing, so put() writes the record just read; false when it
// is missing or put() fails.
bool setCurrentMark(Table &setup, std::int64_t number, std::int64_t mark)
{
    if (!findVariant(setup, number))
        return false;
    setup.record().setInteger(SET::CURRENTX, mark);
    return setup.put();
}

// The numbers of the variants marked current; nullopt when the table could not be read.
std::optional<std::vector<std::int64_t>> currentVariants(Table &setup)
{
    std::vector<std::int64_t> numbers;
    // The scan stops at the first record whose mark is not 1, so it relies on BY_CURRENT giving
    // the marked records first.
    setup.set(setup.key("BY_CURRENT"));
    while (setup.next()) {
        if (setup.record().integer(SET::CURRENTX) != 1)
            return numbers;
        numbers.push_back(setup.record().integer(SET::AUTOX));
    }
    // The loop also ends when next() fails; only the end of the key (RecordNotFound) means the
    // list is complete.
    if (setup.error().code != ErrorCode::RecordNotFound)
        return std::nullopt;
    return numbers;
}

// The switch itself, inside the transaction that makes it all or nothing.
SwitchOutcome switchWithin(Table &setup, std::int64_t number)
{
    // A failed lookup that is not RecordNotFound counts as no access.
    if (!findVariant(setup, number))
        return setup.error().code == ErrorCode::RecordNotFound ? SwitchOutcome::NotFound : SwitchOutcome::NoAccess;
    if (setup.record().integer(SET::REGISTER) == kRegisterWithLogin)
        return SwitchOutcome::NeedsRegistration;
    const auto current = currentVariants(setup);
    if (!current)
        return SwitchOutcome::NoAccess;
    // Only a single mark on this very variant needs no change; marks on this variant and another
    // still go on to clear the other.
    if (*current == std::vector<std::int64_t>{number})
        return SwitchOutcome::AlreadyCurrent;
    // Every other variant marked current loses the mark, so a table that somehow had several
    // current variants is left with one.
    for (std::int64_t other : *current)
        if (other != number && !setCurrentMark(setup, other, 0))
            return SwitchOutcome::NoAccess;
    // Example: marks on 4 and 7 with number 7 clear 4 above and leave 7 as it is; a mark on 4
    // alone clears 4 and sets 7.
    const bool wasCurrent = std::find(current->begin(), current->end(), number) != current->end();
    if (!wasCurrent && !setCurrentMark(setup, number, 1))
        return SwitchOutcome::NoAccess;
    return SwitchOutcome::Switched;
}

} // namespace

DayNumber defaultPeriodStart(int period, DayNumber workingDay)
{
    const QDate working = dateFromDayNumber(workingDay);
    if (!working.isValid())
        return workingDay;
    switch (period) {
    case kPeriodYear: return dayNumberFromDate(QDate(working.year(), 1, 1));
    case kPeriodQuarter:
        // This gives the first month of the quarter: August (8) gives (8 - 1) / 3 * 3 + 1 = 7,
        // July.
        return dayNumberFromDate(QDate(working.year(), (working.month() - 1) / kMonthsInQuarter * kMonthsInQuarter + 1, 1));
    case kPeriodMonth: return dayNumberFromDate(QDate(working.year(), working.month(), 1));
    case kPeriodDecade: {
        // Day 9 gives the 1st, day 15 the 10th, day 25 the 20th.
        const int day = working.day() < kSecondDecadeDay ? 1 : working.day() < kThirdDecadeDay ? kSecondDecadeDay : kThirdDecadeDay;
        return dayNumberFromDate(QDate(working.year(), working.month(), day));
    }
    // Qt numbers Monday 1 to Sunday 7, so a Wednesday steps back 2 days and a Sunday 6.
    case kPeriodWeek: return workingDay - (working.dayOfWeek() - Qt::Monday);
    default: break;
    }
    // A period longer than the calendar goes back to its first day.
    return std::max(workingDay - period, dayNumberFromDate(kFirstDate));
}

void applyNewVariantDefaults(Record &setup)
{
    // A blank name marks a fresh record; a copied variant with a name keeps all its fields.
    if (setup.text(SET::NAME).isEmpty()) {
        for (const auto &[field, value] : kIntegerDefaults)
            setup.setInteger(field, value);
        for (const auto &[field, value] : kTextDefaults)
            setup.setText(field, value.toString());
        // A new variant states the general VAT rate in force today.
        constexpr double kHundredthsInPercent = 100;
        // generalVatRate is taken in hundredths of a percent: 2000 becomes 20.
        const double vatPercent = static_cast<double>(generalVatRate(QDate::currentDate())) / kHundredthsInPercent;
        for (Field field : kVatRateFields)
            setup.setReal(field, vatPercent);
    }
    // This is done for copies too, so a copy of the current variant never becomes a second current
    // one.
    setup.setInteger(SET::CURRENTX, 0);
}

bool primeNewVariant(Table &setup, const Record *copyOf)
{
    // The copy is taken first: `copyOf` may be the buffer that prime() clears.
    std::optional<Record> source;
    if (copyOf)
        source = *copyOf;
    setup.prime();
    if (source)
        setup.record() = *source;
    applyNewVariantDefaults(setup.record());
    return setup.addNumbered();
}

bool loadCurrentVariant(Table &setup)
{
    // Setting CURRENTX to 1 on a clear buffer makes get() look for a marked variant. Without one,
    // the first record in BY_CURRENT order is taken.
    setup.clear();
    setup.record().setInteger(SET::CURRENTX, 1);
    const int byCurrent = setup.key("BY_CURRENT");
    if (setup.get(byCurrent))
        return true;
    setup.set(byCurrent);
    if (setup.next())
        return true;
    setup.clear();
    return false;
}

std::optional<Record> currentEnterprise(Session &session)
{
    Table setup(session, tableDef("SetUp"));
    Table clients(session, tableDef("Clients"));
    if (!setup.open() || !clients.open() || !loadCurrentVariant(setup))
        return std::nullopt;
    clients.clear();
    clients.record().setInteger(CLI::NOMER, setup.record().integer(SET::PAY_OUT_DEFAULT));
    // A SET:PAY_OUT_DEFAULT of 0 names no enterprise and is not looked up.
    if (clients.record().integer(CLI::NOMER) == 0 || !clients.get(clients.key("BY_NUMBER")))
        return std::nullopt;
    return clients.record();
}

std::vector<QString> variantAccounts(Session &session)
{
    Table setup(session, tableDef("SetUp"));
    Table clients(session, tableDef("Clients"));
    if (!setup.open() || !clients.open())
        return {};
    // A std::set drops accounts shared by several variants and keeps them in ascending order.
    std::set<QString> accounts;
    const int byNumber = clients.key("BY_NUMBER");
    setup.set();
    while (setup.next()) {
        clients.clear();
        clients.record().setInteger(CLI::NOMER, setup.record().integer(SET::PAY_OUT_DEFAULT));
        // Variants without an enterprise, or whose Clients record is missing, add nothing.
        if (clients.record().integer(CLI::NOMER) == 0 || !clients.get(byNumber))
            continue;
        // Blanks are trimmed first, so an account of only blanks is left out.
        const QString account = trimBlanks(clients.record().text(CLI::COUNT1)).toString();
        if (!account.isEmpty())
            accounts.insert(account);
    }
    return {accounts.begin(), accounts.end()};
}

SwitchOutcome makeCurrentVariant(Session &session, std::int64_t number)
{
    Table setup(session, tableDef("SetUp"));
    if (!setup.open())
        return SwitchOutcome::NoAccess;
    std::optional<SwitchOutcome> outcome;
    // The lambda answers true only for Switched; any other outcome is returned as switchWithin
    // gave it.
    const bool committed = session.transaction([&] {
        outcome = switchWithin(setup, number);
        return *outcome == SwitchOutcome::Switched;
    });
    // No outcome means the lambda never ran; a Switched that did not commit is reported as no
    // access.
    if (!outcome || (*outcome == SwitchOutcome::Switched && !committed))
        return SwitchOutcome::NoAccess;
    return *outcome;
}

std::optional<MessageBoxRequest> switchRefusal(SwitchOutcome outcome)
{
    switch (outcome) {
    case SwitchOutcome::Switched:
    case SwitchOutcome::AlreadyCurrent: return std::nullopt;
    case SwitchOutcome::NeedsRegistration:
        return notice(u" Использование настройки которую Вы хотите| сделать текущей, предполагает регистрацию|"
                      u" при входе в программу, но список| пользователей не содержит записей !"_s);
    case SwitchOutcome::NotFound:
        return notice(u" Настройка программы не найдена - возможно, она удалена на другом рабочем месте !"_s);
    case SwitchOutcome::NoAccess: return notice(u" Нет доступа к данным для выполнения операции !"_s);
    }
    // This is reached only for a value outside the enum's cases.
    return std::nullopt;
}

std::optional<MessageBoxRequest> deleteRefusal(const Record &variant)
{
    if (variant.integer(SET::CURRENTX) != 1)
        return std::nullopt;
    return notice(u" Нельзя удалять текущую настройку программы !"_s);
}

} // namespace kovrida
