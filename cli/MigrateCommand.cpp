#include "cli/MigrateCommand.h"

#include "cli/ExitCode.h"
#include "framework/RecordMessages.h"
#include "store/Migration.h"

namespace kovrida {

namespace {

constexpr auto kUsage = "использование: kovrida-cli --data ПАПКА --server URL migrate";

} // namespace

int runMigrateCommand(const QStringList &args, const StorePaths &paths, bool folderNamed, RecordMessages &messages, QTextStream &out,
                      QTextStream &err)
{
    if (args.size() != 1 || !folderNamed || paths.server.isEmpty()) {
        err << kUsage << Qt::endl;
        return kExitBadUsage;
    }
    const MigrationResult result = migrateToServer(paths, paths.server, messages.storeHandlers());
    switch (result.outcome) {
    case MigrationResult::Outcome::Copied:
        for (const CopiedTable &table : result.tables)
            out << table.table << '\t' << table.records << '\t' << table.checksum.toHex() << Qt::endl;
        out << "Данные перенесены на сервер: таблиц " << result.tables.size() << ", числа записей и контрольные суммы совпадают" << Qt::endl;
        return kExitOk;
    case MigrationResult::Outcome::ServerNotEmpty:
        err << "База данных на сервере не пуста (таблица " << result.table << "): перенос не выполнен" << Qt::endl;
        return kExitDataError;
    case MigrationResult::Outcome::Differs:
        err << "Таблица " << result.table << " на сервере отличается от папки данных: перенос отменён" << Qt::endl;
        return kExitDataError;
    case MigrationResult::Outcome::Failed: break;
    }
    if (result.error.operation != StoreOperation::Open) // what opening met was shown as it happened
        messages.report(result.error);
    err << "Перенос не выполнен" << (result.table.isEmpty() ? QString() : QStringLiteral(" (таблица ") + result.table + u')') << Qt::endl;
    return kExitDataError;
}

} // namespace kovrida
