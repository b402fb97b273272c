#include "directories/sheet/CounterpartySheet.h"

#include "store/Dictionary.h"
#include "store/Fields.h"

#include <array>
#include <optional>

namespace kovrida {

namespace {

constexpr int kTextColumns = 15;
constexpr double kTextColumnWidthMm = 50;
constexpr qsizetype kShortNameLength = 20;
constexpr qsizetype kLongestCompanyInn = 11;

// The columns of texts, 1 to 14, and the fields they hold.
const std::array<Field, 14> kTextFields{CLI::PAY_1,  CLI::NAME,     CLI::INN,     CLI::KPP,     CLI::BANK1,
                                        CLI::COUNT1, CLI::COUNT2,   CLI::BIK1,    CLI::BIK2,    CLI::ADRESS,
                                        CLI::MESSAGEX, CLI::PHONE_1, CLI::PHONE_2, CLI::P_REM_1};
// The columns of numbers, 16 to 22.
const std::array<Field, 7> kNumberFields{CLI::BLACKLIS, CLI::HOME, CLI::NOSTAMP, CLI::NO2SEAL,
                                         CLI::FIZIK,    CLI::NOMER, CLI::COLOR};
constexpr std::size_t kFlagColumns = 4; // 16 to 19: any non-zero value is 1
constexpr std::size_t kPersonColumn = 4; // 20, of kNumberFields

// The largest value a number field holds.
std::int64_t largestOf(const FieldDef &field)
{
    switch (field.type) {
    case FieldType::Byte: return 0xFF;
    case FieldType::UShort: return 0xFFFF;
    case FieldType::Short: return 0x7FFF;
    default: return 0x7FFFFFFF;
    }
}

const FieldDef &definitionOf(const Record &record, Field field)
{
    return record.def().fields[std::size_t(record.field(field))];
}

QString columnName(int column)
{
    return QStringLiteral("столбец %1 («%2»)").arg(column).arg(counterpartySheetHeader()[column - 1]);
}

// The whole number of a cell: 0 for a blank one; nullopt for anything else.
std::optional<std::int64_t> wholeNumber(const QString &cell)
{
    const QString text = cell.trimmed();
    if (text.isEmpty())
        return 0;
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    if (!isNumber || value != static_cast<double>(static_cast<std::int64_t>(value)))
        return std::nullopt;
    return static_cast<std::int64_t>(value);
}

std::optional<SheetRowFault> readNumbers(Record &client, const QStringList &cells)
{
    for (std::size_t index = 0; index < kNumberFields.size(); ++index) {
        const int column = kTextColumns + 1 + int(index);
        const auto value = wholeNumber(cells.value(column - 1));
        const FieldDef &field = definitionOf(client, kNumberFields[index]);
        const bool flag = index < kFlagColumns;
        if (!value || (!flag && (*value < 0 || *value > largestOf(field))))
            return SheetRowFault{columnName(column) + QStringLiteral(": «%1» не число от 0 до %2").arg(cells.value(column - 1)).arg(largestOf(field))};
        client.setInteger(kNumberFields[index], flag ? (*value != 0 ? 1 : 0) : *value);
    }
    return std::nullopt;
}

} // namespace

const QStringList &counterpartySheetHeader()
{
    static const QStringList header{
        QStringLiteral("Полное наименование"),
        QStringLiteral("Краткое наименование"),
        QStringLiteral("ИНН"),
        QStringLiteral("КПП"),
        QStringLiteral("Наименование банка"),
        QStringLiteral("Расчетный счет"),
        QStringLiteral("Кор. счет"),
        QStringLiteral("БИК 1"),
        QStringLiteral("БИК 2"),
        QStringLiteral("Юридический адрес"),
        QStringLiteral("Сообщение при выборе"),
        QStringLiteral("Телефон"),
        QStringLiteral("Факс"),
        QStringLiteral("Примечание"),
        QStringLiteral("Вид контрагента"),
        QStringLiteral("Признак (0/1) вхождения в \"черный список\""),
        QStringLiteral("Признак (0/1) своих реквизитов (предприятие)"),
        QStringLiteral("Признак (0/1) работы без печати"),
        QStringLiteral("Признак (0/1) работы без второй подписи"),
        QStringLiteral("Признак (0/1) физического лица"),
        QStringLiteral("Уникальный код"),
        QStringLiteral("Цвет"),
    };
    return header;
}

std::vector<double> counterpartySheetWidths()
{
    return std::vector<double>(kTextColumns, kTextColumnWidthMm);
}

std::vector<SheetCell> counterpartySheetRow(const Record &client, const QString &kindName)
{
    std::vector<SheetCell> row;
    for (const Field field : kTextFields)
        row.push_back({client.text(field)});
    row.push_back({kindName});
    for (std::size_t index = 0; index < kNumberFields.size(); ++index) {
        const std::int64_t value = client.integer(kNumberFields[index]);
        const bool flag = index < kFlagColumns || index == kPersonColumn;
        row.push_back({QString::number(flag ? (value != 0 ? 1 : 0) : value), true});
    }
    return row;
}

std::variant<SheetCounterparty, SheetRowFault> counterpartyFromSheetRow(const QStringList &cells)
{
    for (qsizetype column = kCounterpartySheetColumns; column < cells.size(); ++column) {
        if (!cells[column].trimmed().isEmpty())
            return SheetRowFault{QStringLiteral("в столбце %1 есть данные, а столбцов в справочнике %2").arg(column + 1).arg(kCounterpartySheetColumns)};
    }
    SheetCounterparty read{Record(tableDef("Clients")), cells.value(kKindColumn - 1).trimmed()};
    Record &client = read.client;
    for (std::size_t index = 0; index < kTextFields.size(); ++index) {
        const QString cell = index == 0 ? cells.value(0).trimmed() : cells.value(qsizetype(index));
        client.setText(kTextFields[index], cell.left(definitionOf(client, kTextFields[index]).size));
    }
    if (client.text(CLI::NAME).trimmed().isEmpty())
        client.setText(CLI::NAME, client.text(CLI::PAY_1).left(kShortNameLength));
    if (auto fault = readNumbers(client, cells))
        return *fault;
    if (client.text(CLI::INN).size() > kLongestCompanyInn)
        client.setInteger(CLI::FIZIK, 1);
    if (const auto bad = client.badValue())
        return SheetRowFault{bad->describeByName(client.def())};
    return read;
}

} // namespace kovrida
