#include "store/KeyRepair.h"

#include "store/RussianCollation.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <QMutex>
#include <QSet>

#include <utility>
#include <vector>

namespace kovrida {

namespace {

constexpr int kRebuildBusyTimeoutMs = 10000;
constexpr int kDamageLinesShown = 3;

} // namespace

bool firstOpenInProcess(const QString &path)
{
    static QMutex mutex;
    static QSet<QString> seen;
    QMutexLocker lock(&mutex);
    if (seen.contains(path))
        return false;
    seen.insert(path);
    return true;
}

std::optional<QString> findDamage(sqlite3 *db, const std::string &schema)
{
    const std::string sql = "PRAGMA " + schema + ".quick_check";
    sqlite3_stmt *statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
    QStringList problems;
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(statement);
        if (rc != SQLITE_ROW)
            break;
        const QString line = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
        if (line != QStringLiteral("ok") && problems.size() < kDamageLinesShown)
            problems << line;
    }
    // A file another workstation holds for writing cannot be read through now: that is not damage.
    const bool held = (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
    if (rc != SQLITE_DONE && !held && problems.isEmpty())
        problems << QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(statement);
    if (problems.isEmpty())
        return std::nullopt;
    return problems.join(QStringLiteral("; "));
}

std::optional<QString> rebuildFileKeys(const QString &path)
{
    std::vector<std::string> definitions;
    try {
        SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE, kRebuildBusyTimeoutMs);
        registerRussianCollations(db.getHandle());
        {
            SQLite::Statement query(db, "SELECT sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL");
            while (query.executeStep())
                definitions.push_back(query.getColumn(0).getString());
        }
        const int version = db.execAndGet("PRAGMA schema_version").getInt();
        // The key pages may be unreadable, so the keys are not dropped the ordinary way (which walks
        // them): their entries leave the schema and the compaction below throws their pages away.
        db.exec("BEGIN EXCLUSIVE");
        db.exec("PRAGMA writable_schema = ON");
        db.exec("DELETE FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL");
        db.exec("PRAGMA schema_version = " + std::to_string(version + 1));
        db.exec("PRAGMA writable_schema = OFF");
        db.exec("COMMIT");
    } catch (const SQLite::Exception &e) {
        return QString::fromUtf8(e.what());
    }
    try {
        // A fresh connection: the old one still remembers the keys it was told about.
        SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE, kRebuildBusyTimeoutMs);
        registerRussianCollations(db.getHandle());
        db.exec("VACUUM");
        for (const std::string &definition : definitions)
            db.exec(definition);
        if (auto damage = findDamage(db.getHandle(), "main"))
            return damage;
    } catch (const SQLite::Exception &e) {
        return QString::fromUtf8(e.what());
    }
    return std::nullopt;
}

} // namespace kovrida
