/*
 * Drives the `directories` command-line entry, `runDirectoriesCommand`, on distribution files that
 * the `ImportFixture` writes, and checks the captured output, the error text and the exit code.
 * Bad usage and files that cannot be imported exit with 2, and leave stdout empty and the bank
 * list unchanged. A good file exits with 0 and prints a summary of what was written. A file that
 * cannot be written exits with 3. Each test calls `run`, which sends both streams into the
 * fixture's two strings.
 */
#include "cli/DirectoriesCommands.h"
#include "directories/InnCheck.h"
#include "tests/directories/ImportFixture.h"

#include <QTextStream>

namespace kovrida::test {
namespace {

using namespace Qt::StringLiterals;

// Adds to the import fixture one helper that runs the command and two strings that collect what it
// printed.
class DirectoriesCommandsTest : public ImportFixture {
protected:
    // Runs one command against the fixture's session and returns its exit code. The text it
    // printed is appended to `mOut` and `mErr`, not cleared, so a test that runs several commands
    // clears them itself.
    int run(const QStringList &args)
    {
        QTextStream out(&mOut), err(&mErr);
        const int exit = runDirectoriesCommand(args, *store.session, InnRelay{}, out, err);
        // `QTextStream` buffers its writes, so both streams are flushed before returning.
        // Otherwise the strings could still lack the last lines when a test reads them.
        out.flush();
        err.flush();
        return exit;
    }

    QString mOut;
    QString mErr;
};

TEST_F(DirectoriesCommandsTest, BadUsageExitsWithTwo)
{
    // The cases are: no arguments, `import-bik` without a path, `import-bik` with two paths, and
    // an unknown `import` command. Every one must print the usage text to stderr.
    const QStringList cases[] = {{}, {u"import-bik"_s}, {u"import-bik"_s, u"a.kvd"_s, u"b.kvd"_s}, {u"import"_s, u"a.kvd"_s}};
    for (const QStringList &args : cases) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        // Only stderr is cleared per case, because only stderr is checked here.
        mErr.clear();
        EXPECT_EQ(run(args), 2);
        EXPECT_TRUE(mErr.startsWith(u"Использование:"_s)) << mErr.toStdString();
    }
}

TEST_F(DirectoriesCommandsTest, FilesThatCannotBeImportedExitWithTwo)
{
    // This distribution has a bank but no version entry, so it takes the "no data to load" path
    // rather than being imported.
    DistributionFile noVersion;
    noVersion.bank(u"044525593"_s, u"30101810200000000593"_s, u"Москва"_s, u"АЛЬФА-БАНК"_s);
    struct Case {
        QString path;
        QString message;
    };
    // The cases are a path that does not exist, a text file, and a real distribution without a
    // version. Each one maps to its own message, yet all of them exit with 2.
    const Case cases[] = {
        {files.file(u"absent.kvd"_s), u"Не удалось найти файл с cправочником БИК !\n"_s},
        {writeBytes(u"notes.txt"_s, "not a directory"), u"не является справочником БИК и КБК (bank.kvd)\n"_s},
        {write(noVersion), u"В текстовом файле нет данных для загрузки !\n"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        mErr.clear();
        EXPECT_EQ(run({u"import-bik"_s, c.path}), 2);
        EXPECT_TRUE(mErr.contains(c.message)) << mErr.toStdString();
    }
    // Checked after all three cases: none of them printed anything to stdout, and none added a
    // bank.
    EXPECT_TRUE(mOut.isEmpty());
    EXPECT_EQ(banks(), QStringList{});
}

TEST_F(DirectoriesCommandsTest, ADistributionIsImportedWithItsBudgetCodes)
{
    // Two banks in one town and one code with a group give the counts in the summary: 2 banks, 1
    // town, BIK records going from 0 to 2, and 1 code in 1 group.
    DistributionFile file;
    file.version(u"18.05.2023"_s)
        .bank(u"044525593"_s, u"30101810200000000593"_s, u"Москва"_s, u"АЛЬФА-БАНК"_s)
        .bank(u"044525974"_s, u"30101810145250000974"_s, u"Москва"_s, u"ТИНЬКОФФ БАНК"_s)
        .code(u"18210102010011000110"_s, u"НДФЛ"_s, u"Налоги"_s);
    const QString path = write(file);

    EXPECT_EQ(run({u"import-bik"_s, path}), 0);

    EXPECT_EQ(mOut, u"Файл "_s + path + u": справочник БИК и КБК (bank.kvd)\n"
                                        u"Версия справочника: 18.05.2023\n"
                                        u"Банков записано: 2 (исключенных из справочника: 0), городов: 1\n"
                                        u"Записей в справочнике БИК: было 0, стало 2\n"
                                        u"Кодов КБК: 1, групп: 1\n"_s);
    EXPECT_TRUE(mErr.isEmpty()) << mErr.toStdString();
}

TEST_F(DirectoriesCommandsTest, ADirectoryThatCannotBeWrittenExitsWithThree)
{
    // The same BIK is given twice, so writing the second record fails. The code has no group, so
    // the group count stays at 0.
    DistributionFile file;
    file.version(u"18.05.2023"_s)
        .bank(u"044525593"_s, u"30101810200000000593"_s, u"Москва"_s, u"АЛЬФА-БАНК"_s)
        .bank(u"044525593"_s, u"30101810200000000593"_s, u"Москва"_s, u"АЛЬФА-БАНК"_s)
        .code(u"18210102010011000110"_s, u"НДФЛ"_s);

    // Exit code 3 means the file was read but the directory could not be written.
    EXPECT_EQ(run({u"import-bik"_s, write(file)}), 3);

    // The BIK list is rolled back, so it shows 0 records before and after. The budget codes are
    // still reported as 1.
    EXPECT_TRUE(mOut.contains(u"Справочник БИК оставлен без изменений\nЗаписей в справочнике БИК: было 0, стало 0\n"
                              u"Кодов КБК: 1, групп: 0\n"_s))
        << mOut.toStdString();
    // The error names the BIK whose record could not be written.
    EXPECT_TRUE(mErr.contains(u"Справочник БИК оставлен без изменений:\nне удалось записать банк с БИК 044525593."_s))
        << mErr.toStdString();
}

} // namespace
} // namespace kovrida::test
