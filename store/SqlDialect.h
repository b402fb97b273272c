#pragma once

namespace kovrida {

// The SQL a connection speaks. SQLite orders text by the store's own collation; PostgreSQL compares
// and orders text by a byte sort key kept beside each text column (russianSortKey), so that both give
// exactly the same order and the same equal keys.
enum class SqlDialect { Sqlite, PostgreSql };

} // namespace kovrida
