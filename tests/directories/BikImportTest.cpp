#include "directories/bik/BikImport.h"
#include "tests/directories/ImportFixture.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <functional>

namespace kovrida::test {
namespace {

using namespace Qt::StringLiterals;

const QString kNoData = u" В текстовом файле нет данных для загрузки !"_s;

using BikImportTest = ImportFixture;

TEST_F(BikImportTest, ReplacesTheBanksAndSharesTownsAmongThem)
{
    loadOldDirectories();
    DistributionFile file;
    file.version(u"01.01.2023"_s)
        .bank(u" 044525593 "_s, u"30101810200000000593"_s, u"  Москва  "_s, u"АО \"АЛЬФА-БАНК\""_s)
        .bank(u"045004641"_s, u"30101810500000000641"_s, u"Новосибирск"_s, u"СИБИРСКИЙ БАНК ПАО СБЕРБАНК"_s)
        .bank(u"044525974"_s, u"30101810145250000974"_s, u"МОСКВА"_s, u"АО \"ТИНЬКОФФ БАНК\""_s)
        .bank(u"041280103"_s, {}, {}, u"УФК по Астраханской области"_s)
        .bank(u"   "_s, u"30101810000000000001"_s, u"Тверь"_s, u"Без БИК"_s)
        .bank(u"043002711"_s, u"30101810300000000711"_s, u"Петропавловск-Камчатский городской округ"_s, u"Банк"_s)
        .version(u"18.05.2023"_s);

    const BikImportResult result = import(write(file));

    EXPECT_EQ(result.banks, BikImportOutcome::Committed);
    EXPECT_EQ(result.codes, BikImportOutcome::NotRun);
    EXPECT_EQ(result.banksBefore, 2);
    EXPECT_EQ(result.banksAfter, 5);
    const QString version = day(u"18.05.2023"_s);
    EXPECT_EQ(banks(), (QStringList{
        u"044525593 | 30101810200000000593 | АО \"АЛЬФА-БАНК\" | 1 | Москва | "_s + version + u" | 0"_s,
        u"045004641 | 30101810500000000641 | СИБИРСКИЙ БАНК ПАО СБЕРБАНК | 2 | Новосибирск | "_s + version + u" | 0"_s,
        u"044525974 | 30101810145250000974 | АО \"ТИНЬКОФФ БАНК\" | 1 | Москва | "_s + version + u" | 0"_s,
        u"041280103 |  | УФК по Астраханской области | 0 |  | "_s + version + u" | 0"_s,
        u"043002711 | 30101810300000000711 | Банк | 3 | Петропавловск-Камчатский | "_s + version + u" | 0"_s,
    }));
    EXPECT_EQ(towns(), (QStringList{u"1 | Москва"_s, u"2 | Новосибирск"_s, u"3 | Петропавловск-Камчатский"_s}));
}

TEST_F(BikImportTest, NumbersTownsAnewWithEveryImport)
{
    DistributionFile first;
    first.version(u"01.02.2023"_s)
        .bank(u"042809679"_s, u"30101810200000000679"_s, u"Тверь"_s, u"Тверской банк"_s)
        .bank(u"045209673"_s, u"30101810900000000673"_s, u"Омск"_s, u"Омский банк"_s);
    ASSERT_TRUE(import(write(first, u"first.kvd"_s)).committed());
    DistributionFile second;
    second.version(u"01.03.2023"_s)
        .bank(u"045209673"_s, u"30101810900000000673"_s, u"Омск"_s, u"Омский банк"_s)
        .bank(u"047003608"_s, u"30101810300000000608"_s, u"Тула"_s, u"Тульский банк"_s);

    ASSERT_TRUE(import(write(second, u"second.kvd"_s)).committed());

    EXPECT_EQ(towns(), (QStringList{u"1 | Омск"_s, u"2 | Тула"_s}));
    EXPECT_EQ(rows("BIKCode", {"NEWNUM", "TOWN"}), (QStringList{u"045209673 | 1"_s, u"047003608 | 2"_s}));
}

TEST_F(BikImportTest, MergesBudgetCodesKeepingMarksAndRemarks)
{
    loadOldDirectories();
    addCode(u"39211602010066000140"_s, u"Сделан вручную"_s, u"заметка"_s, 1);
    addCode({}, u"Без кода"_s);
    DistributionFile file;
    file.version(u"18.05.2023"_s)
        .code(u"18210102010011000110"_s, u"НДФЛ с доходов"_s, u"Налоги на доходы"_s)
        .code(u"   "_s, u"Пустой код"_s, u"Пустая группа"_s)
        .code(u"10010302231010000110"_s, u"Акцизы на топливо"_s, u"Акцизы"_s)
        .code(u"18210301000011000110"_s, u"НДС"_s)
        .code(u"10010302231010000110"_s, u"Акцизы на дизельное топливо"_s, u"Акцизы"_s);

    const BikImportResult result = import(write(file));

    EXPECT_EQ(result.banks, BikImportOutcome::NotRun);
    EXPECT_EQ(result.codes, BikImportOutcome::Committed);
    EXPECT_EQ(codes(), (QStringList{
        u"18210102010011000110 | НДФЛ с доходов | мой | 1 | 1"_s,
        u"18210301000011000110 | НДС |  | 0 | 0"_s,
        u"10010302231010000110 | Акцизы на дизельное топливо |  | 0 | 3"_s,
    }));
    // Numbered as the names first occur (a group of a code without a code still counts), kept by name.
    EXPECT_EQ(groups(), (QStringList{u"3 | Акцизы"_s, u"1 | Налоги на доходы"_s, u"2 | Пустая группа"_s}));
    EXPECT_EQ(rows("BIKCode", {"NEWNUM"}), (QStringList{u"044525225"_s, u"040349602"_s}));
}

TEST_F(BikImportTest, TakesTheBanksOfTheChosenCountryOnly)
{
    loadOldDirectories();
    const QStringList oldCodes = codes();
    DistributionFile file;
    file.version(u"18.05.2023"_s)
        .bank(u"044525225"_s, u"30101810400000000225"_s, u"Москва"_s, u"ПАО СБЕРБАНК"_s, 1)
        .bank(u"300346"_s, u"32007460"_s, u"Київ"_s, u"АТ \"УКРСИББАНК\""_s, 2)
        .code(u"18210102010011000110"_s, u"Новое имя"_s, u"Налоги"_s);

    const BikImportResult result = import(write(file), BikCountry::Ukraine);

    EXPECT_EQ(result.codes, BikImportOutcome::NotRun);
    EXPECT_EQ(rows("BIKCode", {"NEWNUM", "KSNP", "TELEF"}), QStringList{u"300346 | 32007460 | Київ"_s});
    EXPECT_EQ(codes(), oldCodes);
}

// A bank that cannot be written undoes the whole bank part; the budget codes are a part of their own.
TEST_F(BikImportTest, AFailedBankUndoesTheBanksOnly)
{
    loadOldDirectories();
    const QStringList oldBanks = banks();
    const QStringList oldTowns = towns();
    DistributionFile file;
    file.version(u"18.05.2023"_s)
        .bank(u"044525593"_s, u"30101810200000000593"_s, u"Москва"_s, u"АЛЬФА-БАНК"_s)
        .bank(u"044525593"_s, u"30101810200000000593"_s, u"Москва"_s, u"АЛЬФА-БАНК еще раз"_s)
        .code(u"18210102010011000110"_s, u"НДФЛ с доходов"_s);

    const BikImportResult result = import(write(file));

    EXPECT_EQ(result.banks, BikImportOutcome::Failed);
    EXPECT_EQ(result.codes, BikImportOutcome::Committed);
    EXPECT_EQ(banks(), oldBanks);
    EXPECT_EQ(towns(), oldTowns);
    EXPECT_TRUE(wasShown(u"По БИК"_s)) << shown().join(u'\n').toStdString();
    EXPECT_TRUE(wasShown(u" Справочник БИК оставлен без изменений:| не удалось записать банк с БИК 044525593."_s));
    EXPECT_EQ(rows("CodKBK", {"NUMBER", "NAME", "MARK"}), QStringList{u"18210102010011000110 | НДФЛ с доходов | 1"_s});
}

TEST_F(BikImportTest, WaitsForAnotherWorkstationAtMostFiveSeconds)
{
    loadOldDirectories();
    const QStringList before = directories();
    const QString path = writeOneBank();
    auto other = store.newSession();
    auto otherBanks = openTable(*other, "BIKCode");

    BikImportResult result;
    other->transaction([&] {
        result = import(path);
        return false;
    });

    EXPECT_EQ(result.banks, BikImportOutcome::NoAccess);
    EXPECT_TRUE(wasShown(u" Нет доступа к данным для выполнения операции !"_s));
    EXPECT_EQ(directories(), before);
}

TEST_F(BikImportTest, CancelUndoesTheStageInProgress)
{
    loadOldDirectories();
    const QStringList before = directories();
    std::atomic<bool> cancel = false;
    BikImportControl control;
    control.cancel = &cancel;
    // The bank stage announces its work with 0 done: cancel it there.
    control.progress = [&](qint64 done, qint64 total) {
        if (done == 0 && total > 0)
            cancel = true;
    };

    const BikImportResult result = import(writeOneBank(), BikCountry::Russia, control);

    EXPECT_EQ(result.banks, BikImportOutcome::Cancelled);
    EXPECT_FALSE(result.committed());
    EXPECT_EQ(directories(), before);
}

// Each case: a file the import must refuse with a message, leaving both directories as they were.
TEST_F(BikImportTest, RefusesBadFilesAndChangesNothing)
{
    loadOldDirectories();
    const QStringList before = directories();
    QFile validFile(writeOneBank(u"valid.kvd"_s));
    ASSERT_TRUE(validFile.open(QIODevice::ReadOnly));
    const QByteArray validBytes = validFile.readAll();

    struct Case {
        const char *name;
        std::function<QString()> make;
        QString message;
    };
    const Case cases[] = {
        {"no version record", [&] {
             DistributionFile file;
             file.bank(u"044525593"_s, u"30101810200000000593"_s, u"Москва"_s, u"АЛЬФА-БАНК"_s);
             return write(file, u"noversion.kvd"_s);
         }, kNoData},
        {"version that is no date", [&] {
             DistributionFile file;
             file.version(u"32.13.2023"_s).bank(u"044525593"_s, u"30101810200000000593"_s, u"Москва"_s, u"Банк"_s);
             return write(file, u"baddate.kvd"_s);
         }, u" В файле справочника неверная дата версии: \"32.13.2023\"."_s},
        {"only banks of Ukraine", [&] {
             DistributionFile file;
             file.version(u"18.05.2023"_s).bank(u"300346"_s, u"32007460"_s, u"Київ"_s, u"УКРСИББАНК"_s, 2);
             return write(file, u"ukraine.kvd"_s);
         }, kNoData},
        {"banks without BIK", [&] {
             DistributionFile file;
             file.version(u"18.05.2023"_s).bank({}, u"30101810200000000593"_s, u"Москва"_s, u"Без БИК"_s);
             return write(file, u"nobik.kvd"_s);
         }, kNoData},
        {"empty file", [&] { return writeBytes(u"empty.kvd"_s, {}); }, u"пуст"_s},
        {"text file", [&] { return writeBytes(u"notes.kvd"_s, "BIK;NAME\n044525593;ALFA\n"); },
         u"не является справочником БИК и КБК (bank.kvd)| или справочником БИК Банка России (ED807)."_s},
        {"distribution cut short", [&] { return writeBytes(u"cut.kvd"_s, validBytes.left(validBytes.size() / 2)); },
         u"не является справочником БИК и КБК или поврежден."_s},
        {"distribution with damaged pages", [&] {
             QByteArray damaged = validBytes;
             for (qsizetype at = 100; at < damaged.size(); at += 7)
                 damaged[at] = char(0xA5);
             return writeBytes(u"damaged.kvd"_s, damaged);
         }, u"не является справочником БИК и КБК или поврежден."_s},
        {"data file of another kind", [&] {
             const QString path = files.file(u"plat.dat"_s);
             QFile::copy(QDir(store.paths.dataFolder).filePath(u"plat.dat"_s), path);
             return path;
         }, kNoData},
        {"huge file", [&] {
             const QString path = writeBytes(u"huge.kvd"_s, validBytes);
             QFile(path).resize(kMaxBikFileSize + 1);
             return path;
         }, u"слишком велик"_s},
        {"ED807 cut short", [&] { return writeBytes(u"cut.xml"_s, "<?xml version=\"1.0\"?><ED807 xmlns=\"urn:cbr-ru:ed:v2.0\""); },
         u"не является справочником БИК"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto shownBefore = store.box.shown().size();
        const BikImportResult result = import(c.make());
        EXPECT_TRUE(result.badFile);
        EXPECT_FALSE(result.committed());
        ASSERT_EQ(store.box.shown().size(), shownBefore + 1) << shown().join(u'\n').toStdString();
        EXPECT_TRUE(store.box.shown().back().text.contains(c.message)) << store.box.shown().back().text.toStdString();
        EXPECT_EQ(directories(), before);
    }
    EXPECT_EQ(store.halts, 0);
}

TEST_F(BikImportTest, FileImportWorksOnACopyAndReportsTheCounts)
{
    constexpr int kBanks = 1200;
    DistributionFile file;
    file.version(u"18.05.2023"_s);
    for (int i = 0; i < kBanks; ++i)
        file.bank(QString::number(44525000 + i).rightJustified(9, u'0'), {}, u"Москва"_s, u"Банк %1"_s.arg(i));
    const QString path = write(file);
    QFile chosen(path);
    ASSERT_TRUE(chosen.open(QIODevice::ReadOnly));
    const QByteArray chosenBytes = chosen.readAll();
    chosen.close();

    const BikImportResult result = importBikFile(*store.session, store.box, path, BikCountry::Russia, temporary.path());

    EXPECT_EQ(result.banksAfter, kBanks);
    EXPECT_EQ(shown(), QStringList{u" Загрузка справочников с кодами произведена успешно.|| Было записей в справочнике БИК:  0 |"
                                   u" Стало записей в справочнике БИК: 1\u00A0200"_s});
    ASSERT_TRUE(chosen.open(QIODevice::ReadOnly));
    EXPECT_EQ(chosen.readAll(), chosenBytes);
    EXPECT_EQ(QDir(temporary.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});
}

TEST_F(BikImportTest, FileImportOfAMissingFileSaysSo)
{
    const BikImportResult result =
        importBikFile(*store.session, store.box, files.file(u"absent.kvd"_s), BikCountry::Russia, temporary.path());

    EXPECT_TRUE(result.badFile);
    EXPECT_EQ(shown(), QStringList{u"Не удалось найти файл с cправочником БИК !"_s});
}

} // namespace
} // namespace kovrida::test
