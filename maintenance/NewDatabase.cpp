#include "maintenance/NewDatabase.h"

#include "shell/FirstStartHint.h"
#include "shell/SettingsVariants.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Session.h"
#include "store/Table.h"

#include <QStringView>

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

struct FieldValue {
    Field field;
    std::variant<std::int64_t, QStringView> value;
};

// The tables that must all be empty, in the order their starter records are added.
constexpr std::array<std::string_view, 7> kStarterTables{"SetUp", "CVid", "Clients", "Vid", "Chem", "Remark", "Plat"};
enum StarterTable { SetUp, CVid, Clients, Vid, Chem, Remark };

constexpr std::int64_t kAmountWithVat = 1;   // REM:CALC: the template's placeholders are expanded
constexpr std::int64_t kAmountPlain = 0;

bool addRecord(Table &table, std::initializer_list<FieldValue> values)
{
    table.clear();
    for (const FieldValue &v : values) {
        if (const auto *number = std::get_if<std::int64_t>(&v.value))
            table.record().setInteger(v.field, *number);
        else
            table.record().setText(v.field, std::get<QStringView>(v.value).toString());
    }
    return table.add();
}

bool addCurrentVariant(Table &setup)
{
    setup.prime();
    applyNewVariantDefaults(setup.record());
    Record &variant = setup.record();
    variant.setInteger(SET::AUTOX, 1);
    variant.setInteger(SET::CURRENTX, 1);
    variant.setText(SET::NAME, u"Текущая настройка"_s);
    variant.setInteger(SET::PROJECT, 1);
    variant.setInteger(SET::KE, 1);
    variant.setInteger(SET::FORMATS, 4);
    variant.setInteger(SET::CASSATION, 1);
    variant.setText(SET::DOPOLN, QString());
    return setup.add();
}

// Where a directory of names keeps the number and the name of an entry.
struct NamedFields {
    Field number;
    Field name;
};

// Records numbered 1, 2, ... with the names given; projects also get their opening date.
bool addNamed(Table &table, NamedFields fields, std::initializer_list<QStringView> names,
              std::optional<Field> dateField = std::nullopt, DayNumber day = kNoDate)
{
    std::int64_t number = 0;
    for (QStringView name : names) {
        table.clear();
        table.record().setInteger(fields.number, ++number);
        table.record().setText(fields.name, name.toString());
        if (dateField)
            table.record().setInteger(*dateField, day);
        if (!table.add())
            return false;
    }
    return true;
}

bool addCounterparties(Table &clients)
{
    return addRecord(clients, {{CLI::NOMER, 1}, {CLI::PAY_1, kStarterEnterpriseName}, {CLI::INN, u"1234567890"}, {CLI::KPP, u"123"},
                               {CLI::HOME, 1}, {CLI::CVID, 1}, {CLI::NAME, u"Фирма"}}) &&
           addRecord(clients, {{CLI::NOMER, 2}, {CLI::PAY_1, u"Клиент"}, {CLI::INN, u"1234554321"}, {CLI::KPP, u"0"},
                               {CLI::HOME, 0}, {CLI::CVID, 2}, {CLI::NAME, u"ООО"}}) &&
           addRecord(clients, {{CLI::NOMER, 3}, {CLI::PAY_1, u"Поставщик"}, {CLI::INN, u"1122334455"}, {CLI::KPP, u"312"},
                               {CLI::HOME, 0}, {CLI::CVID, 3}, {CLI::NAME, u"ЗАО"}});
}

bool addTemplates(Table &remark)
{
    // The starter variant charges tax 1 ("НДС") on top of the amount and holds tax 2 ("в т.ч. НДС")
    // contained in it: each template takes the tax its name speaks of.
    const QString vatIncluded = u"В том числе НДС $Проц_2$ $Сумма_2_12345$= руб."_s;
    // The two halves are joined by a non-breaking space, which keeps them on one line.
    const QString vatOnTop = u"$Имя_налога_1_12345$ из расчета"_s + QChar(0x00A0) + u"$Проц_1$ равен $Сумма_1_12345$= руб."_s;
    std::int64_t number = 0;
    for (std::int64_t calc : {kAmountWithVat, kAmountPlain}) {
        if (!addRecord(remark, {{REM::NUMBER, ++number}, {REM::NAME, u"НДС в том числе в сумме платежа"}, {REM::REMARK, vatIncluded},
                                {REM::CALC, calc}, {REM::TYPE_INS, u"Добавить"}}) ||
            !addRecord(remark, {{REM::NUMBER, ++number}, {REM::NAME, u"НДС сверху от суммы платежа"}, {REM::REMARK, vatOnTop},
                                {REM::CALC, calc}, {REM::TYPE_INS, u"Добавить"}}))
            return false;
    }
    return true;
}

// The failed add that stopped the starter records, if one did.
StoreError failedAdd(const std::vector<std::unique_ptr<Table>> &tables)
{
    for (const auto &table : tables) {
        if (StoreError error = table->error(); error && error.operation == StoreOperation::Add)
            return error;
    }
    return {};
}

} // namespace

NewBaseResult CreateNewBase(Session &session, DayNumber workingDay)
{
    std::vector<std::unique_ptr<Table>> tables;
    for (std::string_view label : kStarterTables) {
        tables.push_back(std::make_unique<Table>(session, tableDef(label)));
        if (!tables.back()->open())
            return {NewBaseOutcome::Failed, {}}; // the session has told its handlers why
    }
    bool empty = true;
    const bool created = session.transaction([&] {
        for (const auto &table : tables) {
            const auto count = table->records();
            if (!count)
                return false;
            empty = empty && *count == 0;
        }
        return empty && addCurrentVariant(*tables[SetUp]) &&
               addNamed(*tables[CVid], {CVI::NUMBER, CVI::NAME}, {u"Предприятия", u"Клиенты", u"Поставщики"}) &&
               addCounterparties(*tables[Clients]) &&
               addNamed(*tables[Vid], {VID::NUMBER, VID::NAME}, {u"Основной проект", u"Строительство", u"Торговля"}, VID::DATE_S, workingDay) &&
               addNamed(*tables[Chem], {CHE::NUMBER, CHE::NAME}, {u"Почтой", u"Телеграфом", u"Электронно"}) &&
               addTemplates(*tables[Remark]);
    });
    if (created)
        return {NewBaseOutcome::Created, {}};
    if (!empty)
        return {NewBaseOutcome::NotEmpty, {}};
    return {NewBaseOutcome::Failed, failedAdd(tables)};
}

} // namespace kovrida
