/*
 * Tests the import of the bank identifier directory and the lookup of bank and budget codes. A
 * sample file goes through the command line, and small ED807 documents built here go through the
 * fixture's `import`. The builders `ed807` and `entry` compose the XML; the fixture's `rows`,
 * `towns` and `codes` read the store back. Banks marked as excluded are still written to the table
 * but are not found by lookup, and a file import leaves the budget codes alone.
 */
#include "cli/DirectoriesCommands.h"
#include "directories/BikDirectory.h"
#include "directories/InnCheck.h"
#include "directories/KbkDirectory.h"
#include "tests/directories/ImportFixture.h"
#include "tests/support/TestData.h"

#include <QRegularExpression>
#include <QTextStream>

namespace kovrida::test {
namespace {

using namespace Qt::StringLiterals;

// An ED807 directory in UTF-8, in force from 4 March 2024, around the given entries.
QByteArray ed807(const QString &entries)
{
    // The header attributes are fixed and only the entries vary. The whole text is encoded as
    // UTF-8 to match its declaration.
    return (u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><ED807 xmlns=\"urn:cbr-ru:ed:v2.0\" EDNo=\"7\" "
            u"EDDate=\"2024-03-01\" EDAuthor=\"4583001999\" CreationReason=\"FCBD\" "
            u"CreationDateTime=\"2024-03-01T18:00:00Z\" InfoTypeCode=\"FIRR\" BusinessDay=\"2024-03-04\" "
            u"DirectoryVersion=\"1\">"_s
            + entries + u"</ED807>"_s)
        .toUtf8();
}

QString entry(const QString &bik, const QString &name, const QString &accountType, const QString &account,
              const QString &status = u"PSAC"_s)
{
    // QString::arg with several arguments fills the lowest-numbered placeholder first. So bik,
    // name, accountType, account and status go to %1 to %5, even though %5 and %3 appear in the
    // text before %4.
    return u"<BICDirectoryEntry BIC=\"%1\"><ParticipantInfo NameP=\"%2\" Rgn=\"45\" Tnp=\"г\" Nnp=\"Москва\" "
           u"DateIn=\"2020-01-01\" PtType=\"20\" Srvcs=\"3\" XchType=\"1\" UID=\"1\" ParticipantStatus=\"%5\"/>"
           u"<Accounts Account=\"%4\" RegulationAccountType=\"%3\" AccountCBRBIC=\"044525000\" DateIn=\"2020-01-01\"/>"
           u"</BICDirectoryEntry>"_s
        .arg(bik, name, accountType, account, status);
}

using CodeDirectoriesTest = ImportFixture;

TEST_F(CodeDirectoriesTest, TheBankOfRussiaSampleIsImportedThroughTheCommandLineAndFoundByBik)
{
    QString outText, errText;
    QTextStream out(&outText), err(&errText);

    const int exit = runDirectoriesCommand({u"import-bik"_s, kEd807Sample}, *store.session, InnRelay{}, out, err);

    // QTextStream buffers its output, so the text reaches `outText` and `errText` only after the
    // flush.
    out.flush();
    err.flush();
    EXPECT_EQ(exit, 0) << errText.toStdString();
    EXPECT_TRUE(outText.contains(u"Версия справочника: 18.05.2023\nБанков записано: 53 (исключенных из справочника: 0), "
                                 u"городов: 31\nЗаписей в справочнике БИК: было 0, стало 53\n"_s))
        << outText.toStdString();
    const BikDirectory directory(*store.session);
    EXPECT_FALSE(directory.isEmpty());
    EXPECT_TRUE(directory.contains(u"046577906"));
    EXPECT_TRUE(directory.contains(u"041280103"));
    EXPECT_FALSE(directory.contains(u"046577907"));
    // `rows` gives each record as its listed columns joined by " | ", so the expected line below
    // follows the same column order.
    const QStringList found = rows("BIKCode", {"NEWNUM", "KSNP", "NAMEP", "TELEF", "DT_IZM", "PZN"});
    EXPECT_TRUE(found.contains(u"046577906 | 30101810100000000906 | УРАЛЬСКИЙ ФИЛИАЛ АО \"РАЙФФАЙЗЕНБАНК\" | Екатеринбург | "_s
                               + day(u"18.05.2023"_s) + u" | 30"_s));
    // Seventeen banks of Moscow, one town.
    EXPECT_EQ(towns().filter(QRegularExpression(u"\\| Москва$"_s)).size(), 1) << towns().join(u'\n').toStdString();
}

TEST_F(CodeDirectoriesTest, ExcludedBanksAreKeptButNotFound)
{
    // A budget code is added before the import, and the code list is captured. The test can then
    // show that a bank file import leaves the code directory untouched.
    addCode(u"18210102010011000110"_s, u"НДФЛ"_s, u"мой"_s, 1);
    const QStringList oldCodes = codes();
    const QString path = writeBytes(u"bik.xml"_s, ed807(
        entry(u"044525225"_s, u"ПАО СБЕРБАНК"_s, u"CRSA"_s, u"30101810400000000225"_s)
        + entry(u"044525000"_s, u"УФК по г. Москве"_s, u"UTRA"_s, u"40102810545370000003"_s)
        + entry(u"044525999"_s, u"Закрытый банк"_s, u"CRSA"_s, u"30101810000000000999"_s, u"PSDL"_s)));

    const BikImportResult result = import(path);

    // Only the third entry carries the other participant status, so it alone is counted as
    // excluded.
    EXPECT_EQ(result.excludedBanks, 1);
    // All three banks are stored. The excluded one differs only in its PZN value, 100 against 20.
    EXPECT_EQ(rows("BIKCode", {"NEWNUM", "KSNP", "PZN"}), (QStringList{
        u"044525225 | 30101810400000000225 | 20"_s,
        u"044525000 | 40102810545370000003 | 20"_s,
        u"044525999 | 30101810000000000999 | 100"_s,
    }));
    const BikDirectory directory(*store.session);
    EXPECT_TRUE(directory.contains(u"044525225"));
    EXPECT_TRUE(directory.contains(u"044525000"));
    EXPECT_FALSE(directory.contains(u"044525999"));
    // The budget-code part of the import is reported as not run for this file.
    EXPECT_EQ(result.codes, BikImportOutcome::NotRun);
    EXPECT_EQ(codes(), oldCodes);
}

TEST_F(CodeDirectoriesTest, BudgetCodesAreFoundByCode)
{
    // The directory object is built before the data is loaded. The checks after
    // `loadOldDirectories` show that it sees rows written later.
    const KbkDirectory directory(*store.session);
    EXPECT_TRUE(directory.isEmpty());
    EXPECT_FALSE(directory.contains(u"18210102010011000110"));
    loadOldDirectories();

    EXPECT_FALSE(directory.isEmpty());
    EXPECT_TRUE(directory.contains(u"18210102010011000110"));
    EXPECT_FALSE(directory.contains(u"18210102010011000111"));
    // An empty code is not found even when the directory is loaded.
    EXPECT_FALSE(directory.contains(u""));
}

} // namespace
} // namespace kovrida::test
