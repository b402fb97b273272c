#include "directories/sheet/CounterpartyExchange.h"

#include "directories/sheet/CounterpartySheet.h"
#include "output/office/Spreadsheet.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Session.h"
#include "store/Table.h"

#include <QFileInfo>

#include <map>
#include <variant>

namespace kovrida {

namespace {

const QString kSheetName = QStringLiteral("Контрагенты");
const QString kOperationFailed = QStringLiteral(" Не удалось выполнить операцию !");

QString storeFailure(const StoreError &error)
{
    return error.keyDescription.isEmpty() ? error.text() : error.text() + QStringLiteral(" (%1)").arg(error.keyDescription);
}

QString startFailure(SheetSuite suite)
{
    return suite == SheetSuite::Calc ? QStringLiteral(" Не удалось запустить программу OO / Libre Calc !")
                                     : QStringLiteral(" Не удалось запустить MS Excel !");
}

// The message of a failed office run: the suite did not start, or could not read or write the file.
QString officeFailure(SheetSuite suite, const OfficeError &error, const QString &file)
{
    if (error.kind == OfficeErrorKind::Missing)
        return startFailure(suite) + QStringLiteral("|| ") + error.message;
    return QStringLiteral(" Не удалось открыть файл в OO / Libre Calc:| ") + file + QStringLiteral("|| ") + error.message;
}

std::map<std::int64_t, QString> kindNames(Session &session)
{
    std::map<std::int64_t, QString> names;
    Table kinds(session, tableDef("CVid"));
    if (!kinds.open())
        return names;
    kinds.set();
    while (kinds.next())
        names[kinds.record().integer(CVI::NUMBER)] = kinds.record().text(CVI::NAME);
    return names;
}

// The rows of every counterparty in the order of names; nullopt when Clients cannot be read.
std::optional<std::vector<std::vector<SheetCell>>> directoryRows(Session &session, const ProgressReport &progress)
{
    Table clients(session, tableDef("Clients"));
    if (!clients.open())
        return std::nullopt;
    const auto total = clients.records().value_or(0);
    const auto kinds = kindNames(session);
    std::vector<std::vector<SheetCell>> rows;
    clients.set(clients.key("BY_NAME"));
    while (clients.next()) {
        const auto kind = kinds.find(clients.record().integer(CLI::CVID));
        rows.push_back(counterpartySheetRow(clients.record(), kind == kinds.end() ? QString() : kind->second));
        if (progress)
            progress(std::int64_t(rows.size()), total);
    }
    return rows;
}

// The rows of data of a sheet: from row 2 to the first whose first cell is empty.
std::vector<QStringList> dataRows(const std::vector<QStringList> &sheet)
{
    std::vector<QStringList> rows;
    for (std::size_t row = 1; row < sheet.size() && !sheet[row].value(0).trimmed().isEmpty(); ++row)
        rows.push_back(sheet[row]);
    return rows;
}

// The counterparties of the rows; the message for the first row that cannot be read.
std::variant<std::vector<SheetCounterparty>, QString> readRows(const std::vector<QStringList> &rows)
{
    std::vector<SheetCounterparty> read;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        auto row = counterpartyFromSheetRow(rows[index]);
        if (const auto *fault = std::get_if<SheetRowFault>(&row))
            return kOperationFailed + QStringLiteral("|| Строка %1: %2").arg(index + 2).arg(fault->text);
        read.push_back(std::move(std::get<SheetCounterparty>(row)));
    }
    return read;
}

// The import's writes, inside its transaction.
class SheetImport {
public:
    SheetImport(Session &session, const SheetImportOptions &options)
        : mClients(session, tableDef("Clients")), mKinds(session, tableDef("CVid")), mOptions(options)
    {
    }

    bool open() { return mClients.open() && mKinds.open(); }

    // Adds the counterparties; false (and why, in failure()) at the first that cannot be added.
    bool add(const std::vector<SheetCounterparty> &rows, SheetImportResult &result)
    {
        const std::int64_t defaultKind = firstKind();
        for (const SheetCounterparty &row : rows) {
            ++result.read;
            if (mOptions.skipDuplicateNames && nameTaken(row.client.text(CLI::PAY_1)))
                continue;
            const auto kind = row.kindName.isEmpty() ? std::optional(defaultKind) : kindNamed(row.kindName);
            if (!kind || !addCounterparty(row.client, *kind))
                return fail(result.read + 1);
            ++result.added;
            if (mOptions.progress)
                mOptions.progress(result.read, std::int64_t(rows.size()));
        }
        return true;
    }

    const QString &failure() const { return mFailure; }

private:
    // The first kind in the order of names whose name is not blank; 0 when there is none.
    std::int64_t firstKind()
    {
        mKinds.set(mKinds.key("BY_NAME"));
        while (mKinds.next()) {
            if (!mKinds.record().text(CVI::NAME).trimmed().isEmpty())
                return mKinds.record().integer(CVI::NUMBER);
        }
        return 0;
    }

    // Whether a counterparty has exactly this full name.
    bool nameTaken(const QString &name)
    {
        mClients.clear();
        mClients.record().setText(CLI::PAY_1, name);
        mClients.setAt(mClients.key("BY_NAME"));
        while (mClients.next() && mClients.record().text(CLI::PAY_1).compare(name, Qt::CaseInsensitive) == 0) {
            if (mClients.record().text(CLI::PAY_1) == name)
                return true;
        }
        return false;
    }

    // The number of the kind of this name, added when there is none.
    std::optional<std::int64_t> kindNamed(const QString &name)
    {
        const QString stored = name.left(definitionOfKindName().size - 1);
        mKinds.clear();
        mKinds.record().setText(CVI::NAME, stored);
        if (mKinds.get(mKinds.key("BY_NAME")))
            return mKinds.record().integer(CVI::NUMBER);
        mKinds.prime();
        mKinds.record().setText(CVI::NAME, stored);
        if (!mKinds.addNumbered()) {
            mFailure = storeFailure(mKinds.error());
            return std::nullopt;
        }
        return mKinds.record().integer(CVI::NUMBER);
    }

    const FieldDef &definitionOfKindName() const
    {
        return mKinds.def().fields[std::size_t(mKinds.record().field(CVI::NAME))];
    }

    // Adds the counterparty, numbered anew when it brings no unique code.
    bool addCounterparty(const Record &client, std::int64_t kind)
    {
        mClients.record() = client;
        mClients.record().setInteger(CLI::CVID, kind);
        const bool added = client.integer(CLI::NOMER) == 0 ? mClients.addNumbered() : mClients.add();
        if (!added)
            mFailure = storeFailure(mClients.error());
        return added;
    }

    bool fail(int row)
    {
        mFailure = kOperationFailed + QStringLiteral("|| Строка %1: %2").arg(row).arg(mFailure);
        return false;
    }

    Table mClients;
    Table mKinds;
    const SheetImportOptions &mOptions;
    QString mFailure;
};

SheetImportResult failed(const QString &message)
{
    SheetImportResult result;
    result.failure = message;
    return result;
}

SheetImportResult refused(const QString &message)
{
    SheetImportResult result = failed(message);
    result.refused = true;
    return result;
}

} // namespace

std::optional<QString> exportCounterparties(Session &session, const QString &file, SheetContent content, SheetSuite suite,
                                            const OfficeRunOptions &office, const ProgressReport &progress)
{
    SheetTable table{kSheetName, counterpartySheetWidths(), {}};
    std::vector<SheetCell> header;
    for (const QString &text : counterpartySheetHeader())
        header.push_back({text});
    table.rows.push_back(std::move(header));
    if (content == SheetContent::Directory) {
        auto rows = directoryRows(session, progress);
        if (!rows)
            return QStringLiteral(" Нет доступа к данным для выполнения операции !");
        std::move(rows->begin(), rows->end(), std::back_inserter(table.rows));
    }
    if (auto error = writeSpreadsheet(table, file, office))
        return officeFailure(suite, *error, file);
    return std::nullopt;
}

SheetImportResult importCounterparties(Session &session, const QString &file, const SheetImportOptions &options)
{
    if (!QFileInfo(file).isFile())
        return failed(QStringLiteral(" Не удалось найти файл для загрузки данных в справочник !"));
    auto sheet = readSpreadsheet(file, options.office);
    if (const auto *error = std::get_if<OfficeError>(&sheet))
        return failed(officeFailure(QFileInfo(file).suffix().toLower() == QStringLiteral("ods") ? SheetSuite::Calc : SheetSuite::Excel,
                                    *error, file));
    return importSheetRows(session, std::get<std::vector<QStringList>>(sheet), options);
}

SheetImportResult importSheetRows(Session &session, const std::vector<QStringList> &sheet, const SheetImportOptions &options)
{
    const std::vector<QStringList> rows = dataRows(sheet);
    if (int(rows.size()) > kLastSheetRow - 1)
        return failed(kOperationFailed + QStringLiteral("|| В файле больше %1 строк с контрагентами: загрузите их по частям.").arg(kLastSheetRow - 1));
    auto read = readRows(rows);
    if (const auto *fault = std::get_if<QString>(&read))
        return failed(*fault);

    SheetImport import(session, options);
    if (!import.open())
        return refused(QStringLiteral(" Нет доступа к данным для выполнения операции !"));
    SheetImportResult result;
    bool started = false;
    const bool committed = session.transaction([&] {
        started = true;
        return import.add(std::get<std::vector<SheetCounterparty>>(read), result);
    });
    if (committed)
        return result;
    if (!started)
        return refused(QStringLiteral(" Нет доступа к данным для выполнения операции !"));
    return refused(import.failure().isEmpty() ? kOperationFailed : import.failure());
}

QString importReport(const SheetImportResult &result)
{
    return QStringLiteral(" Удалось считать записей: %1| Добавлено записей в БД: %2").arg(result.read).arg(result.added);
}

} // namespace kovrida
