#pragma once

// Makes a data file refuse some writes, as a full disk or a failing network share would: a trigger
// in the file aborts the statement when its condition holds. The store sees an ordinary failed write.
#include <SQLiteCpp/Database.h>

#include <QString>

#include <string>

namespace kovrida::test {

// `event` is "DELETE", "UPDATE" or "INSERT"; `condition` an SQL expression over the row ("old.NUMBER = 3").
inline void refuseWrites(const QString &file, const std::string &innerTable, const std::string &event, const std::string &condition)
{
    SQLite::Database db(file.toStdString(), SQLite::OPEN_READWRITE);
    db.exec("CREATE TRIGGER refused_" + std::to_string(db.execAndGet("SELECT count(*) FROM sqlite_master").getInt()) +
            " BEFORE " + event + " ON \"" + innerTable + "\" WHEN " + condition +
            " BEGIN SELECT RAISE(ABORT, 'write refused'); END");
}

} // namespace kovrida::test
