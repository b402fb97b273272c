#include "store/NewDatabase.h"

#include "shell/SettingsVariants.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Session.h"
#include "store/Table.h"

#include <QStringView>

#include <array>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <variant>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

struct FieldValue {
    std::string_view field;
    std::variant<std::int64_t, QStringView> value;
};

// The tables that must all be empty, in the order their starter records are added.
constexpr std::array<std::string_view, 7> kStarterTables{"SetUp", "CVid", "Clients", "Vid", "Chem", "Remark", "Plat"};
enum StarterTable { SetUp, CVid, Clients, Vid, Chem, Remark };

constexpr std::int64_t kAmountWithVat = 1;   // REM:CALC: the template's placeholders are expanded
constexpr std::int64_t kAmountPlain = 0;

// Adds the buffer; a failure is shown with its record-handling message.
bool addBuffer(Table &table)
{
    if (table.add())
        return true;
    table.reportError();
    return false;
}

bool addRecord(Table &table, std::initializer_list<FieldValue> values)
{
    table.clear();
    for (const FieldValue &v : values) {
        if (const auto *number = std::get_if<std::int64_t>(&v.value))
            table.record().setInteger(v.field, *number);
        else
            table.record().setText(v.field, std::get<QStringView>(v.value).toString());
    }
    return addBuffer(table);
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
    return addBuffer(setup);
}

// Records numbered 1, 2, ... with the names given; projects also get their opening date.
bool addNamed(Table &table, std::initializer_list<QStringView> names, std::string_view dateField = {}, DayNumber day = kNoDate)
{
    std::int64_t number = 0;
    for (QStringView name : names) {
        table.clear();
        table.record().setInteger("NUMBER", ++number);
        table.record().setText("NAME", name.toString());
        if (!dateField.empty())
            table.record().setInteger(dateField, day);
        if (!addBuffer(table))
            return false;
    }
    return true;
}

bool addCounterparties(Table &clients)
{
    return addRecord(clients, {{"NOMER", 1}, {"PAY_1", u"Свои реквизиты"}, {"INN", u"1234567890"}, {"KPP", u"123"},
                               {"HOME", 1}, {"CVID", 1}, {"NAME", u"Фирма"}}) &&
           addRecord(clients, {{"NOMER", 2}, {"PAY_1", u"Клиент"}, {"INN", u"1234554321"}, {"KPP", u"0"},
                               {"HOME", 0}, {"CVID", 2}, {"NAME", u"ООО"}}) &&
           addRecord(clients, {{"NOMER", 3}, {"PAY_1", u"Поставщик"}, {"INN", u"1122334455"}, {"KPP", u"312"},
                               {"HOME", 0}, {"CVID", 3}, {"NAME", u"ЗАО"}});
}

bool addTemplates(Table &remark)
{
    const QString vatIncluded = u"В том числе НДС $Проц_1$ $Сумма_1_12345$= руб."_s;
    // The two halves are joined by a non-breaking space, which keeps them on one line.
    const QString vatOnTop = u"$Имя_налога_2_12345$ из рачета"_s + QChar(0x00A0) + u"$Проц_2$ равен $Сумма_2_12345$= руб."_s;
    std::int64_t number = 0;
    for (std::int64_t calc : {kAmountWithVat, kAmountPlain}) {
        if (!addRecord(remark, {{"NUMBER", ++number}, {"NAME", u"НДС в том числе в сумме платежа"}, {"REMARK", vatIncluded},
                                {"CALC", calc}, {"TYPE_INS", u"Добавить"}}) ||
            !addRecord(remark, {{"NUMBER", ++number}, {"NAME", u"НДС сверху от суммы платежа"}, {"REMARK", vatOnTop},
                                {"CALC", calc}, {"TYPE_INS", u"Добавить"}}))
            return false;
    }
    return true;
}

} // namespace

NewBaseOutcome CreateNewBase(Session &session, DayNumber workingDay)
{
    std::vector<std::unique_ptr<Table>> tables;
    for (std::string_view label : kStarterTables) {
        tables.push_back(std::make_unique<Table>(session, tableDef(label)));
        if (!tables.back()->open())
            return NewBaseOutcome::Failed;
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
               addNamed(*tables[CVid], {u"Предприятия", u"Клиенты", u"Поставщики"}) &&
               addCounterparties(*tables[Clients]) &&
               addNamed(*tables[Vid], {u"Основной проект", u"Строительство", u"Торговля"}, "DATE_S", workingDay) &&
               addNamed(*tables[Chem], {u"Почтой", u"Телеграфом", u"Электронно"}) &&
               addTemplates(*tables[Remark]);
    });
    if (created)
        return NewBaseOutcome::Created;
    return empty ? NewBaseOutcome::Failed : NewBaseOutcome::NotEmpty;
}

} // namespace kovrida
