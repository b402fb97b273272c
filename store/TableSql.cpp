/*
 * Builds the SQL text that a table runs on SQLite or PostgreSQL, once per table definition.
 * TableSql holds the table-wide statements: create, insert, update, delete, read by id, count and
 * the schema checks. It also holds one KeySql per key, plus one for the order records were written
 * in. Each KeySql carries six paging selects, an equality probe, the auto-number maximum and its
 * index. On PostgreSQL a non-memo text field gets a companion byte column holding its
 * russianSortKey, and every comparison and order uses that column; SQLite instead orders the text
 * column by its declared collation.
 */
#include "store/TableSql.h"

#include "store/Record.h"
#include "store/RussianCollation.h"

#include <array>

namespace kovrida {

namespace {

// Sizes mSelect, which is indexed by each of the six Seek values cast to int.
constexpr int kSeekCount = 6;

std::string join(const std::vector<std::string> &parts, std::string_view separator)
{
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i)
            out += separator;
        out += parts[i];
    }
    return out;
}

// n question marks separated by commas: 3 gives "?, ?, ?".
std::string placeholders(std::size_t n)
{
    return join(std::vector<std::string>(n, "?"), ", ");
}

bool isText(const FieldDef &field)
{
    // Memos hold text values but are left out here, so they get neither a sort key column nor a
    // collation.
    return valueKind(field) == ValueKind::Text && field.type != FieldType::Memo;
}

// The name of the byte sort key column kept beside a text column where the dialect needs one.
constexpr std::string_view kSortKeySuffix = "#ORDER";

std::optional<CaseRule> sortKeyRule(const TableDef &table, const FieldDef &field, SqlDialect dialect)
{
    // Only PostgreSQL gets a sort key column. Its case rule follows ignoresCase, so a field held
    // by any NoCase key sorts case-insensitively in every key.
    if (dialect != SqlDialect::PostgreSql || !isText(field))
        return std::nullopt;
    return table.ignoresCase(field.name) ? CaseRule::Insensitive : CaseRule::Sensitive;
}

std::string sortKeyColumn(const FieldDef &field)
{
    return quoteIdentifier(std::string(field.name) + std::string(kSortKeySuffix));
}

// The column a field is compared and ordered by.
std::string orderColumn(const TableDef &table, const FieldDef &field, SqlDialect dialect)
{
    return sortKeyRule(table, field, dialect) ? sortKeyColumn(field) : quoteIdentifier(field.name);
}

std::string hexBytes(const QByteArray &bytes)
{
    // A PostgreSQL bytea literal in hex escape form. It serves as the sort key column's default,
    // so a blank text and its default sort key agree.
    return "'\\x" + bytes.toHex().toStdString() + "'::bytea";
}

std::string columnDeclaration(const TableDef &table, const FieldDef &field, SqlDialect dialect)
{
    const std::string name = quoteIdentifier(field.name);
    const bool sqlite = dialect == SqlDialect::Sqlite;
    switch (valueKind(field)) {
    // Integers and reals default to 0 and text to '', the same values blankTest treats as blank.
    case ValueKind::Integer: return name + (sqlite ? " INTEGER" : " BIGINT") + " NOT NULL DEFAULT 0";
    case ValueKind::Real: return name + (sqlite ? " REAL" : " DOUBLE PRECISION") + " NOT NULL DEFAULT 0";
    case ValueKind::Text:
        if (field.type == FieldType::Memo)
            return name + " TEXT NOT NULL DEFAULT ''";
        // On PostgreSQL this one declaration yields two columns: the text, and its BYTEA sort key
        // whose default is the sort key of empty text.
        if (const auto rule = sortKeyRule(table, field, dialect))
            return name + " TEXT NOT NULL DEFAULT '', " + sortKeyColumn(field) + " BYTEA NOT NULL DEFAULT " + hexBytes(russianSortKey({}, *rule));
        // The collation is the column's own, so indexes and comparisons agree without naming it again.
        return name + " TEXT NOT NULL DEFAULT '' COLLATE " + (table.ignoresCase(field.name) ? kRussianNoCaseCollation : kRussianCollation);
    case ValueKind::Bytes: return name + (sqlite ? " BLOB NOT NULL DEFAULT x''" : " BYTEA NOT NULL DEFAULT ''::bytea");
    case ValueKind::None: break;
    }
    // A field with ValueKind::None gives an empty declaration; the constructor never passes such
    // fields here.
    return {};
}

std::string blankTest(const FieldDef &field)
{
    // A component counts as filled when it differs from '' or 0. An opt key ORs these tests, so a
    // record enters the key when any one component is filled.
    return quoteIdentifier(field.name) + (isText(field) ? " <> ''" : " <> 0");
}

struct Component {
    std::string column;
    bool descending;
};

// Records ordered by key: components in their directions, then records of equal key values in the
// order they were added (the record id ascending, as every index holds them).
std::vector<Component> orderedColumns(const TableDef &table, const KeyDef &key, SqlDialect dialect)
{
    std::vector<Component> columns;
    for (const KeyComponent &c : key.components)
        columns.push_back({orderColumn(table, table.fields[static_cast<std::size_t>(table.fieldIndex(c.field))], dialect), c.descending});
    // Putting rowid last makes the order total, so a walk can resume just past one record even
    // among records with equal key values.
    columns.push_back({"rowid", false});
    return columns;
}

std::string orderBy(const std::vector<Component> &columns, bool backward)
{
    std::vector<std::string> parts;
    for (const Component &c : columns)
        parts.push_back(c.column + ((c.descending != backward) ? " DESC" : ""));
    return " ORDER BY " + join(parts, ", ");
}

// "the columns come after (or before) the parameters in walking order", as one row value when every
// column runs the same way, otherwise spelled out column by column.
std::string compareInOrder(const std::vector<Component> &columns, bool backward, bool inclusive)
{
    bool uniform = true;
    for (const Component &c : columns)
        uniform = uniform && c.descending == columns.front().descending;
    // When all directions agree, one row-value comparison is used. For example, a and b ascending,
    // walked forward and exclusive, give (a, b) > (?, ?); walked backward and inclusive, they give
    // (a, b) <= (?, ?).
    if (uniform) {
        std::vector<std::string> names;
        for (const Component &c : columns)
            names.push_back(c.column);
        const bool greater = columns.front().descending == backward;
        const std::string op = std::string(greater ? ">" : "<") + (inclusive ? "=" : "");
        return "(" + join(names, ", ") + ") " + op + " (" + placeholders(columns.size()) + ")";
    }
    // a > b lexicographically: c1 > p1 OR (c1 = p1 AND (c2 > p2 OR (...))); parameters are numbered
    // so each is bound once.
    std::string expression = inclusive ? "TRUE" : "FALSE";
    // Built from the last column outward. For a ascending and b descending, forward and exclusive,
    // b gives (b < ?2 OR (b = ?2 AND FALSE)), and a wraps that as (a > ?1 OR (a = ?1 AND ...)). A
    // TRUE core lets fully equal values qualify when inclusive.
    for (std::size_t i = columns.size(); i-- > 0;) {
        const bool greater = columns[i].descending == backward;
        const std::string p = "?" + std::to_string(i + 1);
        expression = "(" + columns[i].column + (greater ? " > " : " < ") + p + " OR (" + columns[i].column + " = " + p + " AND " + expression + "))";
    }
    return expression;
}

} // namespace

std::string quoteIdentifier(std::string_view name)
{
    // Embedded quotes are doubled, so a"b becomes "a""b".
    std::string out = "\"";
    for (char c : name) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out + '"';
}

KeySql::KeySql(const TableDef &table, const KeyDef &key, SqlDialect dialect, const std::string &schema, const std::string &columns)
{
    const std::string qualifiedTable = schema + "." + quoteIdentifier(table.innerName);
    std::vector<std::string> blanks;
    std::vector<std::string> indexColumns;
    std::vector<std::string> equal;
    for (const KeyComponent &c : key.components) {
        const int index = table.fieldIndex(c.field);
        const FieldDef &field = table.fields[static_cast<std::size_t>(index)];
        // mComponents pairs each component's field with its sort key rule, which is empty where
        // the column itself is compared.
        mComponentFields.push_back(index);
        mComponents.push_back({index, sortKeyRule(table, field, dialect)});
        blanks.push_back(blankTest(field));
        indexColumns.push_back(orderColumn(table, field, dialect) + (c.descending ? " DESC" : ""));
        // Equality also goes through orderColumn, so on PostgreSQL values are compared by their
        // sort keys, built with the field's case rule.
        equal.push_back(orderColumn(table, field, dialect) + " = ?");
    }
    // An opt key leaves out records whose components are all blank: the index is partial, and every
    // walk repeats its condition word for word so the index serves it.
    const std::string optCondition = key.has(Opt) ? "(" + join(blanks, " OR ") + ")" : std::string();
    const auto ordered = orderedColumns(table, key, dialect);
    const std::string head = "SELECT " + columns + " FROM " + qualifiedTable;
    const auto where = [&](const std::string &condition) {
        std::vector<std::string> terms;
        if (!optCondition.empty())
            terms.push_back(optCondition);
        if (!condition.empty())
            terms.push_back(condition);
        return terms.empty() ? std::string() : " WHERE " + join(terms, " AND ");
    };
    // keyOnly drops rowid. AtOrAfter and AtOrBefore compare key values alone, so every record with
    // equal values qualifies. After and Before keep rowid so the walk continues strictly past one
    // record.
    auto keyOnly = ordered;
    keyOnly.pop_back();
    mSelect.resize(kSeekCount);
    for (Seek seek : {Seek::First, Seek::Last, Seek::AtOrAfter, Seek::AtOrBefore, Seek::After, Seek::Before}) {
        const bool backward = isBackward(seek);
        std::string condition;
        if ((seek == Seek::AtOrAfter || seek == Seek::AtOrBefore) && !keyOnly.empty())
            condition = compareInOrder(keyOnly, backward, true);
        else if (seek == Seek::After || seek == Seek::Before)
            condition = compareInOrder(ordered, backward, false);
        // The limit parameter is numbered after the comparison's parameters. It is ?1 for First
        // and Last, and for a key without components. It is the number of components plus one for
        // AtOrAfter and AtOrBefore. For After and Before it is the number of ordered columns,
        // rowid included, plus one: with two components, the values bind as ?1 to ?3 and the limit
        // as ?4.
        const std::string limit = " LIMIT ?" + std::to_string(seek == Seek::After || seek == Seek::Before ? ordered.size() + 1
                                                                : seek == Seek::First || seek == Seek::Last || keyOnly.empty() ? 1 : keyOnly.size() + 1);
        mSelect[static_cast<int>(seek)] = head + where(condition) + orderBy(ordered, backward) + limit;
    }
    if (!equal.empty())
        mSelectEqual = head + where(join(equal, " AND ") + " AND rowid <> ?") + " LIMIT 1";

    if (key.autoNumber >= 0) {
        // The group is the components before the numbered one. For a key (YEAR, NUMBER) with
        // autoNumber 1 this gives max(NUMBER) WHERE YEAR's column = ?. With autoNumber 0 the
        // maximum is taken over the whole key. An empty group yields NULL.
        const std::vector<std::string> group(equal.begin(), equal.begin() + key.autoNumber);
        const std::string numbered = quoteIdentifier(table.fields[static_cast<std::size_t>(mComponentFields[static_cast<std::size_t>(key.autoNumber)])].name);
        mMaxInGroup = "SELECT max(" + numbered + ") FROM " + qualifiedTable + where(join(group, " AND "));
    }

    if (key.components.empty())
        return; // the order records were written in needs no index
    // Index names are innerName_keyName, the same names schemaNames lists for the schema check.
    const std::string indexName = quoteIdentifier(std::string(table.innerName) + "_" + std::string(key.name));
    // SQLite names the index in its schema and the table alone; PostgreSQL the other way round.
    const bool sqlite = dialect == SqlDialect::Sqlite;
    // A Unique key's index makes the database reject duplicate values. An opt key's index is
    // partial, under the same condition the selects repeat.
    mCreateIndex = std::string("CREATE ") + (key.has(Unique) ? "UNIQUE " : "") + "INDEX IF NOT EXISTS " +
                   (sqlite ? schema + "." + indexName : indexName) + " ON " + (sqlite ? quoteIdentifier(table.innerName) : qualifiedTable) +
                   " (" + join(indexColumns, ", ") + ")" + (optCondition.empty() ? "" : " WHERE " + optCondition);
}

TableSql::TableSql(const TableDef &table, std::string schema, SqlDialect dialect)
    : mDef(&table), mSchema(std::move(schema)), mDialect(dialect), mQualified(mSchema + "." + quoteIdentifier(table.innerName)),
      mStorageOrderKey{"", "", {}, 0, -1}
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < table.fields.size(); ++i) {
        // Fields without a value get no column.
        if (valueKind(table.fields[i]) == ValueKind::None)
            continue;
        mColumnFields.push_back(static_cast<int>(i));
        // mWritten lists every value column first and then each sort key column, in the same order
        // as the written names, so insert and update parameters bind in that order.
        mWritten.push_back({static_cast<int>(i), std::nullopt});
        names.push_back(quoteIdentifier(table.fields[i].name));
    }
    const std::string columns = "rowid, " + join(names, ", ");
    std::vector<std::string> written = names;
    for (int field : mColumnFields) {
        const FieldDef &def = table.fields[static_cast<std::size_t>(field)];
        if (const auto rule = sortKeyRule(table, def, dialect)) {
            mWritten.push_back({field, rule});
            written.push_back(sortKeyColumn(def));
        }
    }
    std::vector<std::string> assignments;
    for (const std::string &name : written)
        assignments.push_back(name + " = ?");
    for (const KeyDef &key : table.keys)
        mKeys.emplace_back(table, key, dialect, mSchema, columns);
    mStorageOrder = std::make_unique<KeySql>(table, mStorageOrderKey, dialect, mSchema, columns);
    // RETURNING rowid gives back the new record's id. The update binds the written columns first
    // and the rowid last.
    mInsert = "INSERT INTO " + mQualified + " (" + join(written, ", ") + ") VALUES (" + placeholders(written.size()) + ") RETURNING rowid";
    mUpdate = "UPDATE " + mQualified + " SET " + join(assignments, ", ") + " WHERE rowid = ?";
    mRemove = "DELETE FROM " + mQualified + " WHERE rowid = ?";
    // On PostgreSQL, FOR UPDATE locks the row it reads until the enclosing transaction ends.
    mSelectById = "SELECT " + columns + " FROM " + mQualified + " WHERE rowid = ?" + (dialect == SqlDialect::PostgreSql ? " FOR UPDATE" : "");
    mCount = "SELECT count(*) FROM " + mQualified;
    mSelectAll = "SELECT " + columns + " FROM " + mQualified + " ORDER BY rowid";
}

std::string TableSql::createTable() const
{
    std::vector<std::string> columns;
    // PostgreSQL needs an explicit rowid identity column, while SQLite tables already have an
    // implicit rowid.
    if (mDialect == SqlDialect::PostgreSql)
        columns.push_back("rowid BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY");
    for (int index : mColumnFields)
        columns.push_back(columnDeclaration(*mDef, mDef->fields[static_cast<std::size_t>(index)], mDialect));
    return "CREATE TABLE IF NOT EXISTS " + mQualified + " (" + join(columns, ", ") + ")";
}

std::string TableSql::selectColumnNames() const
{
    return "SELECT name FROM pragma_table_info('" + std::string(mDef->innerName) + "', '" + mSchema + "')";
}

std::string TableSql::addColumn(int field) const
{
    return "ALTER TABLE " + mQualified + " ADD COLUMN " + columnDeclaration(*mDef, mDef->fields[static_cast<std::size_t>(field)], mDialect);
}

std::vector<std::string> TableSql::schemaNames() const
{
    std::vector<std::string> names{std::string(mDef->innerName)};
    for (const KeyDef &key : mDef->keys)
        if (!key.components.empty())
            names.push_back(std::string(mDef->innerName) + "_" + std::string(key.name));
    return names;
}

std::string TableSql::countSchemaObjects() const
{
    std::vector<std::string> quoted;
    if (mDialect == SqlDialect::PostgreSql) {
        // to_regclass yields NULL for a missing relation, so the sum counts those that exist.
        // schemaObjects gives the count to expect when all of them exist.
        for (const std::string &name : schemaNames())
            quoted.push_back("(to_regclass('" + mSchema + "." + quoteIdentifier(name) + "') IS NOT NULL)::int");
        return "SELECT " + join(quoted, " + ");
    }
    for (const std::string &name : schemaNames())
        quoted.push_back("'" + name + "'");
    // SQLite lists tables and indexes of an attached schema in that schema's sqlite_master.
    return "SELECT count(*) FROM " + mSchema + ".sqlite_master WHERE name IN (" + join(quoted, ", ") + ")";
}

std::string TableSql::rebuildKeys() const
{
    // PostgreSQL takes REINDEX TABLE, while SQLite's REINDEX takes the table name directly.
    return (mDialect == SqlDialect::PostgreSql ? "REINDEX TABLE " : "REINDEX ") + mQualified;
}

int TableSql::schemaObjects() const
{
    return static_cast<int>(schemaNames().size());
}

} // namespace kovrida
