/*
 * Implements the init, add, list and count commands directly on the store's tables.
 * runStoreCommand dispatches on the first word. Every command except init resolves its table
 * through tableArgument, which accepts only tables kept in the data folder, and then opens a Table
 * over the session. add sets FIELD=VALUE words on a primed record, validates it and writes it
 * inside one session transaction; list walks a key and prints tab-separated or JSON rows; count
 * prints the record count. Store failures go through RecordMessages and usage faults to err, each
 * mapped to an ExitCode.
 */
#include "cli/StoreCommands.h"

#include "cli/ExitCode.h"
#include "framework/RecordMessages.h"
#include "maintenance/NewDatabase.h"
#include "shell/WorkingDate.h"
#include "store/Dictionary.h"
#include "store/Session.h"
#include "store/Table.h"

#include <QDir>

#include <map>
#include <stdexcept>

namespace kovrida {

namespace {

constexpr auto kUsage = "использование: kovrida-cli --data ПАПКА init | add ТАБЛИЦА ПОЛЕ=ЗНАЧЕНИЕ ... | "
                        "list ТАБЛИЦА [--key КЛЮЧ] [--json] | count ТАБЛИЦА";

// The table named by the command's first argument, when it is one kept in the data folder; otherwise
// says why on `err` and gives nullptr.
const TableDef *tableArgument(const QStringList &args, QTextStream &err)
{
    // args.at(1) is the table name; with fewer than two words there is none, so the general usage
    // is printed.
    if (args.size() < 2) {
        err << kUsage << Qt::endl;
        return nullptr;
    }
    const QString &name = args.at(1);
    const TableDef *def = findTable(name.toStdString());
    if (!def) {
        err << "Нет таблицы " << name << Qt::endl;
        return nullptr;
    }
    // A table that exists but whose file is not kept in the data folder is refused as well.
    if (!keptInDataFolder(def->file)) {
        err << "Таблица " << name << " не хранится в папке данных" << Qt::endl;
        return nullptr;
    }
    return def;
}

QString fieldLabel(const TableDef &def, int field)
{
    // Field names are stored as narrow strings with a size and are converted as UTF-8 using that
    // size.
    const auto name = def.fields[static_cast<std::size_t>(field)].name;
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

bool holdsValue(const TableDef &def, int field)
{
    // Fields whose ValueKind is None are left out of list output, and an assignment to one in add
    // is reported as an unknown field.
    return valueKind(def.fields[static_cast<std::size_t>(field)]) != ValueKind::None;
}

int init(Session &session, RecordMessages &messages, QTextStream &err)
{
    // QDir::mkpath also succeeds when the folder already exists, so init can run over an existing
    // data folder.
    if (!QDir().mkpath(session.paths().dataFolder)) {
        err << "Невозможно создать папку данных " << session.paths().dataFolder << Qt::endl;
        return kExitDataError;
    }
    // Every data-folder table is opened before the starter records are created; the first one that
    // fails to open stops init with kExitDataError before CreateNewBase runs.
    for (const TableDef *def : allTables()) {
        if (!keptInDataFolder(def->file))
            continue;
        Table table(session, *def);
        if (!table.open())
            return kExitDataError;
    }
    const NewBaseResult created = CreateNewBase(session, workingDate());
    // The error from CreateNewBase goes to messages.report on every outcome; only
    // NewBaseOutcome::Failed makes the exit nonzero.
    messages.report(created.error);
    return created.outcome == NewBaseOutcome::Failed ? kExitDataError : kExitOk;
}

// The number the new record got: the numbered component of its primary key, or the key's values.
QString recordNumber(const Record &record)
{
    // Only the first key flagged Primary is used. With an autoNumber component its value alone is
    // returned, e.g. key (branch, number) with autoNumber 1 gives "17"; otherwise all the
    // component values are joined by blanks, like "5 17". A table without a primary key gives an
    // empty string.
    for (const KeyDef &key : record.def().keys) {
        if (!key.has(Primary))
            continue;
        QStringList values;
        for (const KeyComponent &component : key.components)
            values << record.valueText(record.fieldNamed(component.field));
        return key.autoNumber >= 0 ? values.at(key.autoNumber) : values.join(u' ');
    }
    return QString();
}

int add(const QStringList &args, Session &session, RecordMessages &messages, QTextStream &out, QTextStream &err)
{
    const TableDef *def = tableArgument(args, err);
    if (!def)
        return kExitBadUsage;
    Table table(session, *def);
    Record &record = table.record();
    std::map<int, QString> given; // field -> value as typed
    for (const QString &assignment : args.mid(2)) {
        const qsizetype equals = assignment.indexOf(u'=');
        // equals > 0 requires a nonempty name before '='. A word with no '=' (indexOf gives -1) or
        // one starting with '=' gets field -1 and is rejected.
        const int field = equals > 0 ? def->fieldIndex(assignment.left(equals).toStdString()) : -1;
        if (field < 0 || !holdsValue(*def, field)) {
            err << "Нет поля " << assignment.left(equals) << " в таблице " << args.at(1) << Qt::endl;
            return kExitBadUsage;
        }
        // A repeated field keeps the last value typed, and the map orders the assignments by field
        // index, which is the order in which they are applied below.
        given[field] = assignment.mid(equals + 1);
    }
    // The typed values are set after prime, so they replace whatever prime put in those fields.
    table.prime();
    std::optional<QString> problem;
    // Values are applied in field order and the first problem stops further setting. validate runs
    // only when every value was accepted, and any problem is a usage error reported before the
    // table is opened.
    for (const auto &[field, text] : given)
        if (!problem)
            problem = record.setValueText(field, text);
    if (!problem)
        problem = record.validate();
    if (problem) {
        err << *problem << Qt::endl;
        return kExitBadUsage;
    }
    if (!table.open())
        return kExitDataError;
    // numbers is true when any key of the table has an autoNumber component.
    bool numbers = false;
    for (const KeyDef &key : def->keys)
        numbers = numbers || key.autoNumber >= 0;
    // Numbered like a new record of a form: the record is added with the next number, then the
    // values typed for numbered fields replace it, all in one transaction.
    const bool added = session.transaction([&] {
        if (!numbers)
            return table.add();
        // The typed values are saved here because table.record() after addNumbered is taken as the
        // numbered, stored record.
        const Record typed = record;
        if (!table.addNumbered())
            return false;
        Record numbered = table.record();
        table.record() = typed;
        for (const KeyDef &key : def->keys) {
            if (key.autoNumber < 0)
                continue;
            const int field = def->fieldIndex(key.components[static_cast<std::size_t>(key.autoNumber)].field);
            // A numbered field the user did not give takes the number just assigned; a given one
            // keeps its typed value, e.g. number=42 stays 42 instead of the next number.
            if (!given.count(field))
                table.record().setInteger(field, numbered.integer(field));
        }
        // When the typed values match what addNumbered stored, no second write is made; otherwise
        // put rewrites the record and its result decides the transaction's outcome.
        return table.record() == numbered || table.put();
    });
    if (!added) {
        if (table.error())
            messages.report(table.error());
        else
            err << session.error().text() << ": " << session.error().driverText << Qt::endl;
        // Only a table error with code BadValue counts as bad usage; every other failure,
        // including a session error without a table error, is kExitDataError.
        return table.error().code == ErrorCode::BadValue ? kExitBadUsage : kExitDataError;
    }
    // table.record() now holds the stored values, so the printed number is the one the record
    // actually got.
    out << recordNumber(table.record()) << Qt::endl;
    return kExitOk;
}

QString escapedForLine(QString text)
{
    // The backslash is doubled first so the escapes added next are not escaped again. Tabs and
    // line breaks are escaped because list separates values with tabs and rows with newlines.
    text.replace(u'\\', QStringLiteral("\\\\"));
    text.replace(u'\t', QStringLiteral("\\t"));
    text.replace(u'\n', QStringLiteral("\\n"));
    text.replace(u'\r', QStringLiteral("\\r"));
    return text;
}

QString jsonString(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        switch (c.unicode()) {
        case '"': out += QStringLiteral("\\\""); break;
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
            else
                out += c;
        }
    }
    return out + u'"';
}

QString jsonValue(const Record &record, int field)
{
    const ValueKind kind = valueKind(record.def().fields[static_cast<std::size_t>(field)]);
    const QString text = record.valueText(field);
    // Integer and Real values are written bare, as JSON numbers; every other kind is quoted as a
    // JSON string.
    return kind == ValueKind::Integer || kind == ValueKind::Real ? text : jsonString(text);
}

int list(const QStringList &args, Session &session, RecordMessages &messages, QTextStream &out, QTextStream &err)
{
    const TableDef *def = tableArgument(args, err);
    if (!def)
        return kExitBadUsage;
    bool json = false;
    QString keyName;
    // Options may come in any order. --key needs a following word, so a trailing --key or any
    // other word prints the usage.
    for (qsizetype i = 2; i < args.size(); ++i) {
        if (args.at(i) == QStringLiteral("--json")) {
            json = true;
        } else if (args.at(i) == QStringLiteral("--key") && i + 1 < args.size()) {
            keyName = args.at(++i);
        } else {
            err << kUsage << Qt::endl;
            return kExitBadUsage;
        }
    }
    int key = -1;
    if (!keyName.isEmpty()) {
        key = def->keyIndex(keyName.toStdString());
        if (key < 0) {
            err << "Нет ключа " << keyName << " в таблице " << args.at(1) << Qt::endl;
            return kExitBadUsage;
        }
    } else {
        // Without --key the first key flagged Primary is used; when there is none, key stays -1
        // and table.set() is called without a key.
        for (std::size_t k = 0; k < def->keys.size() && key < 0; ++k)
            if (def->keys[k].has(Primary))
                key = static_cast<int>(k);
    }
    Table table(session, *def);
    if (!table.open())
        return kExitDataError;
    // Only value-holding fields become columns, in field order, for the header and for every row
    // alike.
    std::vector<int> fields;
    for (int f = 0; f < static_cast<int>(def->fields.size()); ++f)
        if (holdsValue(*def, f))
            fields.push_back(f);
    if (key >= 0)
        table.set(key);
    else
        table.set();
    if (json)
        out << '[';
    else {
        QStringList header;
        for (int f : fields)
            header << fieldLabel(*def, f);
        out << header.join(u'\t') << '\n';
    }
    // In JSON mode, first decides whether a comma precedes each object, giving [{...},{...}] on a
    // single line.
    bool first = true;
    while (table.next()) {
        const Record &record = table.record();
        if (json) {
            QStringList members;
            for (int f : fields)
                members << jsonString(fieldLabel(*def, f)) + u':' + jsonValue(record, f);
            out << (first ? "" : ",") << '{' << members.join(u',') << '}';
        } else {
            QStringList values;
            for (int f : fields)
                values << escapedForLine(record.valueText(f));
            out << values.join(u'\t') << '\n';
        }
        first = false;
    }
    if (json)
        out << "]\n";
    // Output is flushed before any error is reported, so rows already read appear ahead of the
    // message.
    out.flush();
    // The loop ends when next() returns false. RecordNotFound at that point is the normal end of
    // the records; any other code means the walk failed and the command exits kExitDataError.
    if (table.error().code != ErrorCode::RecordNotFound) {
        messages.report(table.error());
        return kExitDataError;
    }
    return kExitOk;
}

int count(const QStringList &args, Session &session, RecordMessages &messages, QTextStream &out, QTextStream &err)
{
    // count takes only the table name. With extra words tableArgument is skipped and the usage is
    // printed here; with too few, tableArgument prints the usage itself.
    const TableDef *def = args.size() <= 2 ? tableArgument(args, err) : nullptr;
    if (!def) {
        if (args.size() > 2)
            err << kUsage << Qt::endl;
        return kExitBadUsage;
    }
    Table table(session, *def);
    if (!table.open())
        return kExitDataError;
    // records() gives an optional count; an empty one means the store failed, and its error is
    // reported.
    const auto records = table.records();
    if (!records) {
        messages.report(table.error());
        return kExitDataError;
    }
    out << *records << Qt::endl;
    return kExitOk;
}

} // namespace

bool isStoreCommand(const QString &name)
{
    return name == QStringLiteral("init") || name == QStringLiteral("add") || name == QStringLiteral("list") ||
           name == QStringLiteral("count");
}

int runStoreCommand(const QStringList &args, Session &session, RecordMessages &messages, QTextStream &out, QTextStream &err)
{
    const QString command = args.value(0);
    if (command == QStringLiteral("init"))
        return init(session, messages, err);
    if (command == QStringLiteral("add"))
        return add(args, session, messages, out, err);
    if (command == QStringLiteral("list"))
        return list(args, session, messages, out, err);
    if (command == QStringLiteral("count"))
        return count(args, session, messages, out, err);
    err << kUsage << Qt::endl;
    return kExitBadUsage;
}

} // namespace kovrida
