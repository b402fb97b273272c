/*
 * Tests `readEd807`, which reads the ED807 BIK directory from a plain XML file or from a zip
 * holding one XML file. It returns an `Ed807Directory` with banks in order of first appearance, a
 * duplicate count and header dates, or fills the error text and returns nothing. Small builders
 * assemble ED807 documents from entry and account fragments. Their business day, 4 March 2024, is
 * the day against which account and participant closing dates are judged. `writeZip` builds
 * archives through libzip, and two helpers spoil an archive's header or data. The fixture keeps a
 * temporary folder for the files and clears the error string before each read, so each message
 * check sees only the latest read.
 */
#include "directories/bik/Ed807Reader.h"

#include "tests/support/FileBytes.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <zip.h>

#include <functional>
#include <ostream>
#include <utility>
#include <vector>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::readBytes;
using test::writeBytes;

// The number of BIC entries in the sample file.
constexpr int kSampleEntries = 53;
// The code page of the sample. It is used to decode the sample and to encode test documents back
// into it.
constexpr char kCodePage[] = "windows-1251";

// Decodes the sample as windows-1251, so that its XML declaration can be edited as text.
QString sampleText()
{
    QStringDecoder decoder(kCodePage);
    return decoder.decode(readBytes(test::kEd807Sample));
}

// Characters outside the code page cannot be encoded faithfully. Callers remove them first when
// the exact bytes matter.
QByteArray toWindows1251(const QString &text)
{
    QStringEncoder encoder(kCodePage);
    return encoder.encode(text);
}

using ZipFiles = std::vector<std::pair<QString, QByteArray>>;

// Creates a zip at `path` with the given names and contents, overwriting any existing file. The
// scratch archive path is reused across cases, so this matters.
void writeZip(const QString &path, const ZipFiles &files)
{
    int code = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        throw std::runtime_error("cannot create a test archive");
    for (const auto &[name, bytes] : files) {
        // With the last argument 0, libzip reads the buffer without owning it, and the data is
        // only read when `zip_close` writes the archive. `files` holds the bytes until then.
        zip_source_t *source = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        if (!source || zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0)
            throw std::runtime_error("cannot add a file to a test archive");
    }
    if (zip_close(archive) != 0)
        throw std::runtime_error("cannot write a test archive");
}

// An ED807 document in UTF-8 around the given entries, in force from 4 March 2024.
QByteArray ed807(const QString &entries, const QString &infoType = u"FIRR"_s, const QString &inner = {})
{
    // `inner` goes before the entries, where the part information of a multi-part directory sits.
    // `infoType` selects a full directory or a change list.
    return (u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
            u"<ED807 xmlns=\"urn:cbr-ru:ed:v2.0\" EDNo=\"7\" EDDate=\"2024-03-01\" EDAuthor=\"4583001999\" "
            u"CreationReason=\"FCBD\" CreationDateTime=\"2024-03-01T18:00:00Z\" InfoTypeCode=\""_s
            + infoType + u"\" BusinessDay=\"2024-03-04\" DirectoryVersion=\"1\">"_s + inner + entries
            + u"</ED807>"_s)
        .toUtf8();
}

// `%5` adds attributes to `BICDirectoryEntry`, and `%3` adds them to `ParticipantInfo`. `%4`
// places child elements, such as accounts, after `ParticipantInfo`.
QString entry(const QString &bik, const QString &name, const QString &more = {}, const QString &children = {},
              const QString &entryMore = {})
{
    return u"<BICDirectoryEntry BIC=\"%1\" %5><ParticipantInfo NameP=\"%2\" Rgn=\"45\" Tnp=\"г\" Nnp=\"Москва\" "
           u"DateIn=\"2020-01-01\" PtType=\"20\" Srvcs=\"3\" XchType=\"1\" UID=\"1\" %3/>%4</BICDirectoryEntry>"_s
        .arg(bik, name, more, children, entryMore);
}

// By default an account has the correspondent type `CRSA`. `more` adds attributes such as a status
// or a closing date.
QString account(const QString &number, const QString &type = u"CRSA"_s, const QString &more = {})
{
    return u"<Accounts Account=\"%1\" RegulationAccountType=\"%2\" AccountCBRBIC=\"044525000\" "
           u"DateIn=\"2020-01-01\" %3/>"_s
        .arg(number, type, more);
}

// A linear search by BIK. It returns a pointer into `directory`, which stays valid only while that
// directory lives, or null when the BIK is absent.
const Ed807Bank *findBank(const Ed807Directory &directory, const QString &bik)
{
    for (const auto &bank : directory.banks) {
        if (bank.bik == bik)
            return &bank;
    }
    return nullptr;
}

class Ed807ReaderTest : public testing::Test {
protected:
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = mFolder.file(name);
        writeBytes(path, bytes);
        return path;
    }

    std::optional<Ed807Directory> read(const QString &path)
    {
        mError.clear();
        return readEd807(path, mError);
    }

    test::TempFolder mFolder;
    QString mError;
};

// Checks the sample whole: the counts, the header dates and number, the order of the first and
// last entries, and the field values of chosen banks.
TEST_F(Ed807ReaderTest, ReadsTheWholeSample)
{
    const auto directory = read(test::kEd807Sample);
    ASSERT_TRUE(directory) << mError.toStdString();
    // None of the sample's BIKs repeats, so there are no duplicates.
    EXPECT_EQ(directory->banks.size(), std::size_t(kSampleEntries));
    EXPECT_EQ(directory->duplicates, 0);
    EXPECT_EQ(directory->created, QDate(2023, 5, 17));
    EXPECT_EQ(directory->businessDay, QDate(2023, 5, 18));
    EXPECT_EQ(directory->edNo, u"708037415"_s);
    EXPECT_EQ(directory->banks.front().bik, u"041280103"_s);
    EXPECT_EQ(directory->banks.back().bik, u"049205603"_s);

    struct Case { QString bik, name, account, treasury, town; };
    // Treasury offices have no correspondent account, and one of them has a treasury account
    // instead. One entry has no town. Names keep their inner double spaces, and town names keep ё.
    const Case cases[] = {
        {u"044525225"_s, u"ПАО Сбербанк"_s, u"30101810400000000225"_s, {}, u"Москва"_s},
        {u"046577906"_s, u"УРАЛЬСКИЙ ФИЛИАЛ АО \"РАЙФФАЙЗЕНБАНК\""_s, u"30101810100000000906"_s, {}, u"Екатеринбург"_s},
        {u"045402704"_s, u"ФИЛИАЛ \"БАНКА ЗАРЕЧЬЕ\" (АО) В Г. ОРЛЕ"_s, u"30101810100000000704"_s, {}, u"Орёл"_s},
        {u"042157115"_s, u"ООО \"ПСБ Донецк\""_s, u"30111810645372157115"_s, {}, u"Донецк"_s},
        {u"044525795"_s, u"Московский филиал АО \"Солид Банк\""_s, u"30101810845250000795"_s, {}, u"Москва"_s},
        {u"044525084"_s, u"Ликвидатор АО \"РУНЭТБАНК\""_s, u"30101810145250000084"_s, {}, u"Москва"_s},
        {u"041280103"_s, u"УФК по Астраханской области"_s, {}, {}, u"Астрахань"_s},
        {u"004525988"_s, u"УФК ПО Г. МОСКВЕ"_s, {}, u"40102810545370000003"_s, u"Москва"_s},
        {u"040147000"_s, u"РКЦ БИЙСК"_s, {}, {}, u"Бийск"_s},
        {u"040001002"_s, u"ПУ БАНКА РОССИИ N 43192"_s, {}, {}, {}},
        {u"290000103"_s, u"ЦИК  РСО-А"_s, {}, {}, u"Владикавказ"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bik.toStdString());
        const Ed807Bank *bank = findBank(*directory, c.bik);
        ASSERT_NE(bank, nullptr);
        EXPECT_EQ(bank->name, c.name);
        EXPECT_EQ(bank->correspondentAccount, c.account);
        EXPECT_EQ(bank->treasuryAccount, c.treasury);
        EXPECT_EQ(bank->town, c.town);
        EXPECT_FALSE(bank->excluded);
    }

    const Ed807Bank *sber = findBank(*directory, u"044525225"_s);
    EXPECT_EQ(sber->townType, u"г"_s);
    EXPECT_EQ(sber->postIndex, u"117312"_s);
    EXPECT_EQ(sber->address, u"улица Вавилова, дом 19"_s);
    EXPECT_EQ(sber->region, u"45"_s);
    EXPECT_EQ(sber->registrationNumber, u"1481"_s);
    EXPECT_EQ(sber->swift, u"SABRRUMM"_s);
    EXPECT_EQ(sber->participantType, 20);
    EXPECT_EQ(sber->changed, QDate(1996, 10, 4));
    // A branch keeps the BIK of its head bank.
    EXPECT_EQ(findBank(*directory, u"049205603"_s)->parentBik, u"044525225"_s);
    EXPECT_EQ(findBank(*directory, u"040001002"_s)->address, u"П/П 43192"_s);
    EXPECT_EQ(findBank(*directory, u"045004001"_s)->participantType, 0);
}

TEST_F(Ed807ReaderTest, ReadsTheSampleZippedAndInEitherEncoding)
{
    // The plain sample read is the reference: every other form of the same data must give equal
    // banks and the same business day.
    const auto expected = read(test::kEd807Sample);
    ASSERT_TRUE(expected) << mError.toStdString();
    const QString declaration = u"<?xml version=\"1.0\" encoding=\"Windows-1251\"?>"_s;
    QString utf8Text = sampleText();
    utf8Text.replace(declaration, u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"_s);
    QString lowerCaseText = sampleText();
    // A lower-case encoding name in single quotes must still be recognised as windows-1251.
    lowerCaseText.replace(declaration, u"<?xml version='1.0' encoding='windows-1251'?>"_s);
    QString undeclaredText = sampleText();
    // Without a declaration the text is written as UTF-8, the XML default, and must read the same.
    undeclaredText.remove(declaration);

    struct Case { const char *name; QString path; };
    const QString zipPath = mFolder.file(u"bik.zip"_s);
    // The zip holds the sample bytes unchanged, so only the unpacking differs from the plain read.
    writeZip(zipPath, {{u"20230518_ED807_full.xml"_s, readBytes(test::kEd807Sample)}});
    const Case cases[] = {
        {"zip", zipPath},
        {"UTF-8", write(u"utf8.xml"_s, utf8Text.toUtf8())},
        {"UTF-8 undeclared", write(u"plain.xml"_s, undeclaredText.toUtf8())},
        {"windows-1251 re-encoded", write(u"cp1251.xml"_s, toWindows1251(lowerCaseText))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto directory = read(c.path);
        ASSERT_TRUE(directory) << mError.toStdString();
        EXPECT_EQ(directory->banks, expected->banks);
        EXPECT_EQ(directory->businessDay, expected->businessDay);
    }
}

TEST_F(Ed807ReaderTest, ReplacesWhatWindows1251CannotHold)
{
    // The first name mixes a letter outside windows-1251 with an accented Latin letter. The
    // address keeps Ё and №, which the code page holds. The second entry uses character references
    // instead of literal characters.
    const QString entries = entry(u"100070099"_s, u"ОАО «Ҳамкорбанк» Café"_s, u"Adr=\"ул. Ёлкина, № 5\""_s)
                            + entry(u"100070098"_s, u"Банк &#x4B2;&#x4E2;"_s);
    const auto utf8 = read(write(u"utf8.xml"_s, ed807(entries)));
    ASSERT_TRUE(utf8) << mError.toStdString();
    // From UTF-8, the letter the code page lacks becomes ?, and é becomes a plain e.
    EXPECT_EQ(utf8->banks[0].name, u"ОАО «?амкорбанк» Cafe"_s);
    EXPECT_EQ(utf8->banks[0].address, u"ул. Ёлкина, № 5"_s);

    // The two literal characters are removed so that the rest can be encoded. The declaration is
    // then switched to the code page, so that the file is decoded as windows-1251.
    QByteArray cp1251 = toWindows1251(QString::fromUtf8(ed807(entries)).remove(u"Ҳ"_s).remove(u"é"_s));
    cp1251.replace("UTF-8", kCodePage);
    const auto references = read(write(u"cp1251.xml"_s, cp1251));
    ASSERT_TRUE(references) << mError.toStdString();
    // Character references are resolved even in a windows-1251 file and then go through the same
    // replacement: one becomes ? and the other becomes И.
    EXPECT_EQ(references->banks[1].name, u"Банк ?И"_s);
}

TEST_F(Ed807ReaderTest, ChoosesOneAccountAndOneEntryPerBik)
{
    // The first entry's accounts are, in order: a deleted-status account, one closing on the
    // business day, a `UTRA` treasury account, one closing the day after, and a plain one. Later
    // entries repeat BIKs 222, 333 and 555.
    const QString entries =
        entry(u"111111111"_s, u"Счета"_s, {},
              account(u"30101810000000000001"_s, u"CRSA"_s, u"AccountStatus=\"ACDL\""_s)
                  + account(u"30101810000000000002"_s, u"CRSA"_s, u"DateOut=\"2024-03-04\""_s)
                  + account(u"40102810000000000009"_s, u"UTRA"_s)
                  + account(u"30101810000000000003"_s, u"CRSA"_s, u"DateOut=\"2024-03-05\""_s)
                  + account(u"30101810000000000004"_s))
        + entry(u"222222222"_s, u"Исключённый"_s, u"ParticipantStatus=\"PSDL\""_s)
        + entry(u"333333333"_s, u"Первый"_s)
        + entry(u"444444444"_s, u"Уходит завтра"_s, u"DateOut=\"2024-03-05\""_s)
        + entry(u"555555555"_s, u"Удалённый"_s, {}, {}, u"ChangeType=\"DLTD\""_s)
        + entry(u"666666666"_s, u"Ушёл вчера"_s, u"DateOut=\"2024-03-03\""_s)
        + entry(u"222222222"_s, u"Действующий"_s) + entry(u"333333333"_s, u"Второй"_s)
        + entry(u"555555555"_s, u"Снова удалённый"_s, u"ParticipantStatus=\"PSDL\""_s);
    const auto directory = read(write(u"rules.xml"_s, ed807(entries)));
    ASSERT_TRUE(directory) << mError.toStdString();

    struct Case { QString bik, name, account; bool excluded; };
    // The correspondent account chosen is the first `CRSA` one still open after the business day,
    // so the fifth account is never reached. A first entry that is excluded, 222, is replaced by a
    // later active one. An active first entry, 333, keeps its place. An excluded one, 555, stays
    // excluded. A closing date after the business day, 444, does not exclude the entry, while a
    // past one, 666, does.
    const Case cases[] = {
        {u"111111111"_s, u"Счета"_s, u"30101810000000000003"_s, false},
        {u"222222222"_s, u"Действующий"_s, {}, false},
        {u"333333333"_s, u"Первый"_s, {}, false},
        {u"444444444"_s, u"Уходит завтра"_s, {}, false},
        {u"555555555"_s, u"Удалённый"_s, {}, true},
        {u"666666666"_s, u"Ушёл вчера"_s, {}, true},
    };
    // Banks keep the order of each BIK's first appearance, even when a later duplicate replaces
    // the record.
    ASSERT_EQ(directory->banks.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto &c = cases[i];
        SCOPED_TRACE(c.bik.toStdString());
        EXPECT_EQ(directory->banks[i].bik, c.bik);
        EXPECT_EQ(directory->banks[i].name, c.name);
        EXPECT_EQ(directory->banks[i].correspondentAccount, c.account);
        EXPECT_EQ(directory->banks[i].excluded, c.excluded);
    }
    EXPECT_EQ(directory->banks[0].treasuryAccount, u"40102810000000000009"_s);
    // Each repeated entry counts once, whether or not it replaced the earlier one: 222, 333 and
    // 555 give 3.
    EXPECT_EQ(directory->duplicates, 3);
}

TEST_F(Ed807ReaderTest, ReportsProgressByEntriesRead)
{
    // Two full steps plus 50 more entries. The callback fires at each whole step and once more
    // with the total, giving three reports.
    constexpr int kEntries = 2 * kEd807ProgressStep + 50;
    QString entries;
    for (int i = 0; i < kEntries; ++i)
        entries += entry(u"%1"_s.arg(100000000 + i), u"Банк"_s);
    const QString path = write(u"many.xml"_s, ed807(entries));
    std::vector<int> reported;
    const auto directory = readEd807(path, mError, [&reported](int read) { reported.push_back(read); });
    ASSERT_TRUE(directory) << mError.toStdString();
    EXPECT_EQ(reported, (std::vector<int>{kEd807ProgressStep, 2 * kEd807ProgressStep, kEntries}));
}

// The sample cut inside the start tag of its 11th entry.
QByteArray cutSample()
{
    const QByteArray sample = readBytes(test::kEd807Sample);
    constexpr int kWholeEntries = 10;
    qsizetype at = -1;
    // The loop runs 11 times, leaving `at` at the 11th entry tag. The ten entries before it are
    // complete.
    for (int i = 0; i <= kWholeEntries; ++i)
        at = sample.indexOf("<BICDirectoryEntry", at + 1);
    // `sizeof` counts the string's terminating null, so the cut keeps one byte more than the
    // literal shown, which is still inside the start tag.
    return sample.left(at + qsizetype(sizeof("<BICDirectoryEntry BIC=\"04")));
}

// A zip of the sample whose directory says the file unpacks to 2 GiB.
QByteArray zipDeclaringHugeSize(const QString &scratch)
{
    writeZip(scratch, {{u"big.xml"_s, readBytes(test::kEd807Sample)}});
    QByteArray bytes = readBytes(scratch);
    // The same four bytes go into the size field of the local header and of the central directory
    // record, so both agree on the declared size.
    const QByteArray hugeSize("\xff\xff\xff\x7f", 4);
    constexpr qsizetype kLocalSizeAt = 22;   // in the local file header
    constexpr qsizetype kCentralSizeAt = 24; // in the central directory record
    bytes.replace(bytes.indexOf("PK\x03\x04") + kLocalSizeAt, hugeSize.size(), hugeSize);
    bytes.replace(bytes.indexOf("PK\x01\x02") + kCentralSizeAt, hugeSize.size(), hugeSize);
    return bytes;
}

// A zip of the sample with its packed data spoilt in the middle.
QByteArray zipWithDamagedData(const QString &scratch)
{
    writeZip(scratch, {{u"bad.xml"_s, readBytes(test::kEd807Sample)}});
    QByteArray bytes = readBytes(scratch);
    // Half the offset of the central directory falls inside the packed data of the only file.
    // Inverting 64 bytes there spoils the deflated stream, not the headers.
    const qsizetype middle = bytes.indexOf("PK\x01\x02") / 2;
    for (qsizetype i = middle; i < middle + 64; ++i)
        bytes[i] = char(~bytes[i]);
    return bytes;
}

TEST_F(Ed807ReaderTest, RefusesWhatIsNotAWholeDirectory)
{
    const QByteArray sample = readBytes(test::kEd807Sample);
    const QString zipScratch = mFolder.file(u"scratch.zip"_s);
    QByteArray binary;
    // A repeating byte pattern that is not text, to be refused as not XML.
    for (int i = 0; i < 4096; ++i)
        binary += char(i * 37 % 256);
    const QString oneEntry = entry(u"044525225"_s, u"ПАО Сбербанк"_s);

    struct Case { const char *name; QString fileName; std::function<void(const QString &)> make; QString message; };
    // `bytes` and `zipped` turn content into a maker that writes it to the case's path when
    // called.
    const auto bytes = [](QByteArray content) { return [content](const QString &path) { writeBytes(path, content); }; };
    const auto zipped = [](ZipFiles files) { return [files](const QString &path) { writeZip(path, files); }; };
    // Each case names the file it creates, how it creates it, and the exact message expected.
    // `bik.xml` appears twice, once for a binary file and once for a bad BIK.
    const Case cases[] = {
        {"missing", u"missing.xml"_s, [](const QString &) {}, u"Файл «missing.xml» не найден."_s},
        {"empty", u"empty.xml"_s, bytes({}), u"Файл «empty.xml» пуст."_s},
        {"cut", u"cut.xml"_s, bytes(cutSample()),
         u"Файл «cut.xml» оборван: справочник БИК в нём не закончен (прочитано записей: 10). "
         u"Загрузите файл заново."_s},
        {"binary", u"bik.xml"_s, bytes(binary), u"Файл «bik.xml» не является справочником БИК: это не XML-документ."_s},
        {"text", u"bik.txt"_s, bytes("Справочник БИК\n"),
         u"Файл «bik.txt» не является справочником БИК: это не XML-документ."_s},
        {"blank", u"blank.xml"_s, bytes("  \n"),
         u"Файл «blank.xml» не является справочником БИК: в нём нет XML-документа."_s},
        {"other root", u"ed101.xml"_s, bytes("<?xml version=\"1.0\"?><ED101 xmlns=\"urn:cbr-ru:ed:v2.0\"/>"),
         u"Файл «ed101.xml» не является справочником БИК: в нём документ «ED101», а не ED807."_s},
        {"DTD", u"dtd.xml"_s, bytes("<!DOCTYPE ED807 [<!ENTITY a \"aaaa\">]><ED807/>"),
         u"Файл «dtd.xml» не является справочником БИК: в нём есть описание типа документа (DTD)."_s},
        {"changes only", u"sirr.xml"_s, bytes(ed807(oneEntry, u"SIRR"_s)),
         u"Файл «sirr.xml» содержит не весь справочник БИК, а только изменения к нему. "
         u"Загрузите полный справочник."_s},
        {"no kind of content", u"bare.xml"_s, bytes("<ED807 xmlns=\"urn:cbr-ru:ed:v2.0\"/>"),
         u"Файл «bare.xml» не является полным справочником БИК (вид сведений «»)."_s},
        {"one part of two", u"part.xml"_s,
         bytes(ed807(oneEntry, u"FIRR"_s, u"<PartInfo PartNo=\"1\" PartQuantity=\"2\" PartAggregateID=\"1\"/>"_s)),
         u"Файл «part.xml» содержит часть 1 из 2 справочника БИК. Загрузите полный справочник одним файлом."_s},
        {"no entries", u"none.xml"_s, bytes(ed807({})), u"В файле «none.xml» нет ни одной записи справочника БИК."_s},
        {"bad BIK", u"bik.xml"_s, bytes(ed807(oneEntry + entry(u"04452522X"_s, u"Банк"_s))),
         u"Файл «bik.xml» повреждён: в записи 2 неверный БИК «04452522X»."_s},
        {"long bad BIK", u"long.xml"_s, bytes(ed807(entry(QString(100, u'9'), u"Банк"_s))),
         u"Файл «long.xml» повреждён: в записи 1 неверный БИК «%1…»."_s.arg(QString(40, u'9'))},
        {"bad account", u"account.xml"_s,
         bytes(ed807(entry(u"044525225"_s, u"Банк"_s, {}, account(u"3010181040000000022"_s)))),
         u"Файл «account.xml» повреждён: в записи 1 (БИК 044525225) неверный счёт «3010181040000000022»."_s},
        {"huge", u"huge.xml"_s, [](const QString &path) {
             QFile file(path);
             // `resize` makes a file one byte over the XML size limit without writing content. It
             // is refused on size before any parsing, and 64 MB plus one byte is reported as 65
             // MB.
             if (!file.open(QIODevice::WriteOnly) || !file.resize(kEd807MaxXmlSize + 1))
                 throw std::runtime_error("cannot make a large test file");
         },
         u"Файл «huge.xml» слишком велик для справочника БИК: 65 МБ при допустимых 64 МБ."_s},
        {"zip of two", u"two.zip"_s, zipped({{u"a.xml"_s, sample}, {u"b.xml"_s, sample}}),
         u"В архиве «two.zip» должен быть один XML-файл, а в нём файлов: 2."_s},
        {"zip without xml", u"text.zip"_s, zipped({{u"readme.txt"_s, "БИК"}}), u"В архиве «text.zip» нет XML-файла."_s},
        {"empty zip", u"empty.zip"_s, bytes(QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0')),
         u"В архиве «empty.zip» нет XML-файла."_s},
        {"cut zip", u"cut.zip"_s, [&](const QString &path) {
             writeZip(zipScratch, {{u"bik.xml"_s, sample}});
             writeBytes(path, readBytes(zipScratch).chopped(100));
         },
         u"Архив «cut.zip» повреждён."_s},
        {"zip declaring 2 GiB", u"big.zip"_s, bytes(zipDeclaringHugeSize(zipScratch)),
         u"Файл «big.xml» из архива «big.zip» слишком велик для справочника БИК: 2048 МБ при допустимых 64 МБ."_s},
        {"zip with damaged data", u"bad.zip"_s, bytes(zipWithDamagedData(zipScratch)),
         u"Архив «bad.zip» повреждён: файл «bad.xml» в нём не распаковывается."_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = mFolder.file(c.fileName);
        c.make(path);
        // Every case must fail, with exactly the expected message.
        EXPECT_FALSE(read(path));
        EXPECT_EQ(mError, c.message);
        // The file is removed after each case, so a later case that reuses the name starts from
        // its own content only.
        QFile::remove(path);
    }
}

} // namespace
} // namespace kovrida
