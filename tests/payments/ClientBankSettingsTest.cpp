/*
 * Checks how client-bank exchange settings are read from and written to CB_KVRD.ini in a data
 * folder, and how a missing file or missing keys fall back to defaults. It also checks that
 * hand-written export paths keep single backslashes in any of the encodings tried. The last two
 * tests cover the helpers that derive the export period and the exchange file name from the
 * settings.
 */
#include "payments/exchange/ClientBankSettings.h"

#include "store/Cp1251.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;

// A fresh TempFolder holds no settings file, so every field must come from the defaults; a new
// setup writes format 1.03 for any account.
TEST(ClientBankSettings, MissingFileGivesTheDefaults)
{
    test::TempFolder folder;
    const ClientBankSettings settings = readClientBankSettings(folder.path());
    EXPECT_EQ(settings.daysBefore, 0);
    EXPECT_EQ(settings.daysAfter, 1);
    EXPECT_EQ(settings.fileName, u"C:\\qqq.dbf"_s);
    EXPECT_TRUE(settings.checkRequisites);
    EXPECT_FALSE(settings.markExported);
    EXPECT_EQ(settings.marker, 0);
    EXPECT_EQ(settings.formats.forAccount(u"40702810938000000001"_s), ExchangeFormat::V103); // new settings write 1.03
}

TEST(ClientBankSettings, KeptInTheDataFolderAndReadBack)
{
    test::TempFolder folder;
    // Fields in order: days before, days after, file name, check of requisites, mark exported,
    // marker, then the formats (default 1.02, one account overridden to 1.03), as the keys checked
    // below confirm.
    const ClientBankSettings saved {3, 0, u"D:\\Банк\\выгрузка.txt"_s, false, true, 12,
                                    {ExchangeFormat::V102, {{u"40702810938000000001"_s, ExchangeFormat::V103}}}};
    ASSERT_TRUE(writeClientBankSettings(folder.path(), saved));
    EXPECT_EQ(readClientBankSettings(folder.path()), saved);
    // The raw text must carry the key names the file format uses: section SetSoft, booleans as 0
    // or 1, and per-account versions in a FormatVersions section of their own.
    const QString text = QString::fromUtf8(test::readBytes(folder.file(u"CB_KVRD.ini"_s)));
    EXPECT_TRUE(text.contains(u"[SetSoft]"_s)) << text.toStdString();
    for (const QString &line : {u"MinusD=3"_s, u"PlusD=0"_s, u"CheckClient=0"_s, u"FColor1=1"_s, u"Color1=12"_s,
                                u"FormatVersion=1.02"_s, u"[FormatVersions]\n40702810938000000001=1.03"_s})
        EXPECT_TRUE(text.contains(line)) << line.toStdString();
}

TEST(ClientBankSettings, KeyMissingFromTheFileTakesItsDefault)
{
    test::TempFolder folder;
    // Only MinusD and FColor1 are present, with CRLF line ends; every other key takes its default,
    // and FColor1=1 is what turns markExported on.
    test::writeBytes(folder.file(u"CB_KVRD.ini"_s), "[SetSoft]\r\nMinusD=5\r\nFColor1=1\r\n");
    const ClientBankSettings settings = readClientBankSettings(folder.path());
    EXPECT_EQ(settings.daysBefore, 5);
    EXPECT_EQ(settings.daysAfter, 1);
    EXPECT_TRUE(settings.markExported);
    EXPECT_TRUE(settings.checkRequisites);
    // Settings kept before the version could be chosen go on writing 1.02.
    EXPECT_EQ(settings.formats.forAccount(u"40702810938000000001"_s), ExchangeFormat::V102);
}

// A file another program wrote holds Windows paths with single backslashes, perhaps in Windows-1251:
// the name reads as the user wrote it, and what QSettings wrote (backslashes doubled) reads as before.
TEST(ClientBankSettings, FileNameWrittenByHandKeepsItsBackslashes)
{
    // Cases cover a key matched without regard to case, with blanks around name and value, and an
    // already doubled backslash inside quotes.
    const struct {
        const char *name;
        QByteArray line;
        QString expected;
    } cases[] = {
        {"escapes if read by QSettings", "FileExport=C:\\temp\\new\\qqq.txt", u"C:\\temp\\new\\qqq.txt"_s},
        {"network share", "fileexport = \\\\server\\share\\out.txt ", u"\\\\server\\share\\out.txt"_s},
        {"Windows-1251", "FileExport=D:\\" + *toCp1251(u"Банк\\выгрузка.txt"_s), u"D:\\Банк\\выгрузка.txt"_s},
        {"written by QSettings", "FileExport=\"C:\\\\a b;c.txt\"", u"C:\\a b;c.txt"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        // The FileExport in section Other comes first and must not be taken; MinusD=2 proves the
        // rest of SetSoft is still read around the hand-written line.
        test::writeBytes(folder.file(u"CB_KVRD.ini"_s), "[Other]\r\nFileExport=X\r\n[SetSoft]\r\nMinusD=2\r\n" + c.line + "\r\n");
        const ClientBankSettings settings = readClientBankSettings(folder.path());
        EXPECT_EQ(settings.fileName, c.expected);
        EXPECT_EQ(settings.daysBefore, 2);
    }
}

TEST(ClientBankSettings, PeriodRunsAroundTheWorkingDate)
{
    ClientBankSettings settings;
    settings.daysBefore = 3;
    settings.daysAfter = 0;
    // With daysBefore 3 and daysAfter 0 the period runs from three days before the working day to
    // the working day itself.
    const Period period = exportPeriod(settings, dayNumberFromDate(QDate(2024, 3, 10)));
    EXPECT_EQ(formatDate(period.start), u"07.03.2024"_s);
    EXPECT_EQ(formatDate(period.end), u"10.03.2024"_s);
}

TEST(ClientBankSettings, ChosenFileNameGetsTxtUnlessItHasAThreeLetterExtension)
{
    // An extension of exactly three characters is kept; none, or a four-character one such as
    // xml2, gets .txt appended; trailing blanks are trimmed first.
    EXPECT_EQ(exchangeFileName(u"out.dat"_s), u"out.dat"_s);
    EXPECT_EQ(exchangeFileName(u"out"_s), u"out.txt"_s);
    EXPECT_EQ(exchangeFileName(u"out.xml2"_s), u"out.xml2.txt"_s);
    EXPECT_EQ(exchangeFileName(u"C:\\1С\\out.txt  "_s), u"C:\\1С\\out.txt"_s);
}

} // namespace
} // namespace kovrida
