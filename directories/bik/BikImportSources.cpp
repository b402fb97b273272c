/*
 * Tells the kinds of bank directory files apart and reads each into BikImportData. bikFileKind
 * judges a file by its size and first bytes, and bikFileProblem turns a refused kind into a
 * message. readBikDistribution opens the file as an "ExpTPS" table in a scratch session and passes
 * every record to a DistributionReader. take() then sorts the collected data. readBikEd807 maps
 * each Ed807 entry through bankOf.
 */
#include "directories/bik/BikImportSources.h"

#include "directories/bik/Ed807Reader.h"
#include "framework/RecordMessages.h"
#include "framework/ScriptedMessageBox.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Session.h"
#include "store/Table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

#include <algorithm>

namespace kovrida {

namespace {

// Enough of the start of a file to tell the kinds apart.
constexpr qint64 kSniffBytes = 64;

// Skips a UTF-8 byte-order mark and surrounding whitespace, then looks for '<'. For example, a BOM
// followed by "  <?xml" counts as XML. Only the sniffed bytes are seen.
bool isXml(QByteArrayView start)
{
    const QByteArrayView utf8Bom("\xEF\xBB\xBF");
    if (start.startsWith(utf8Bom))
        start = start.sliced(utf8Bom.size());
    const QByteArray text = start.toByteArray().trimmed();
    return text.startsWith('<');
}

} // namespace

// The checks run in order: no file, then empty, then too large, then unopenable (Unknown). The
// first bytes then decide: an SQLite database header means a distribution, and a ZIP local-file
// signature or XML means ED807.
BikFileKind bikFileKind(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return BikFileKind::Missing;
    if (info.size() == 0)
        return BikFileKind::Empty;
    if (info.size() > kMaxBikFileSize)
        return BikFileKind::TooLarge;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return BikFileKind::Unknown;
    const QByteArray start = file.read(kSniffBytes);
    // The explicit length 16 includes the header's terminating NUL in the comparison.
    if (start.startsWith(QByteArrayView("SQLite format 3\0", 16)))
        return BikFileKind::Distribution;
    if (start.startsWith("PK\x03\x04") || isXml(start))
        return BikFileKind::Ed807;
    return BikFileKind::Unknown;
}

// Returns nullopt only for the two kinds that can be read.
std::optional<QString> bikFileProblem(BikFileKind kind, const QString &path)
{
    const QString name = QDir::toNativeSeparators(path);
    switch (kind) {
    case BikFileKind::Missing: return QStringLiteral(u"Не удалось найти файл с cправочником БИК !");
    case BikFileKind::Empty: return QStringLiteral(u" Файл %1 пуст: справочника в нем нет.").arg(name);
    case BikFileKind::TooLarge:
        // The limit is shown in whole megabytes, with the division rounding down.
        return QStringLiteral(u" Файл %1 слишком велик для справочника БИК (больше %2 МБайт).")
            .arg(name)
            .arg(kMaxBikFileSize / (1024 * 1024));
    case BikFileKind::Unknown:
        return QStringLiteral(u" Файл %1 не является справочником БИК и КБК (bank.kvd)| "
                              u"или справочником БИК Банка России (ED807).")
            .arg(name);
    case BikFileKind::Distribution:
    case BikFileKind::Ed807: break;
    }
    return std::nullopt;
}

namespace {

// Record kinds of a distribution (ETP:VID) besides the countries' banks.
constexpr int kCodeKind = 3;
constexpr int kVersionKind = 4;

constexpr int kNumberWidth = 30; // ETP:NUM

// Collects the records of a distribution into what the import writes.
class DistributionReader {
public:
    explicit DistributionReader(BikCountry country) : mCountry(country) {}

    // False with `error` set for a record the file cannot hold.
    bool add(const Record &record, QString &error);
    BikImportData take();

private:
    bool addVersion(const Record &record, QString &error);
    void addBank(const Record &record);
    void addCode(const Record &record);
    std::int32_t groupNumber(const QString &name);

    BikCountry mCountry;
    BikImportData mData;
    QHash<QString, BikImportCode> mCodes;      // by caseFreeKey(code)
    QHash<QString, std::int32_t> mGroupNumbers; // by name
};

// A version record is taken whatever the country. Banks are taken only when ETP:VID equals the
// chosen country's value, and codes only for Russia. Every other record is skipped without error.
bool DistributionReader::add(const Record &record, QString &error)
{
    const auto kind = int(record.integer(ETP::VID));
    if (kind == kVersionKind)
        return addVersion(record, error);
    if (kind == int(mCountry))
        addBank(record);
    else if (kind == kCodeKind && mCountry == BikCountry::Russia)
        addCode(record);
    return true;
}

// Both an unparsable text and a date that parses to kNoDate are refused. When a file has several
// version records, the last one wins.
bool DistributionReader::addVersion(const Record &record, QString &error)
{
    const QString text = fieldText(record.text(ETP::NUM), kNumberWidth);
    const auto day = parseDate(text);
    if (!day || *day == kNoDate) {
        error = QStringLiteral(u" В файле справочника неверная дата версии: \"%1\".|"
                               u" Ожидается дата в виде ДД.ММ.ГГГГ.")
                    .arg(text);
        return false;
    }
    mData.version = *day;
    return true;
}

// A record with a blank BIK is dropped. Distribution banks keep kind 0.
void DistributionReader::addBank(const Record &record)
{
    BikImportBank bank;
    bank.bik = fieldText(record.text(ETP::NUM), kBikWidth);
    if (bank.bik.isEmpty())
        return;
    bank.account = fieldText(record.text(ETP::KS), kAccountWidth);
    bank.town = fieldText(record.text(ETP::TOWN), kTownWidth);
    bank.name = fieldText(record.text(ETP::NAME), kBankNameWidth);
    mData.banks.push_back(std::move(bank));
}

// hasCodes is set even when the code itself is blank. A later record with the same code, letter
// case ignored, replaces the earlier one in mCodes.
void DistributionReader::addCode(const Record &record)
{
    mData.hasCodes = true;
    BikImportCode code;
    code.code = fieldText(record.text(ETP::KS), kCodeWidth);
    code.name = fieldText(record.text(ETP::NAME), kCodeNameWidth);
    code.group = groupNumber(fieldText(record.text(ETP::ADRESS), kGroupNameWidth));
    if (!code.code.isEmpty())
        mCodes.insert(caseFreeKey(code.code), std::move(code));
}

// Groups are matched on their exact name, letter case included, and numbered in order of first
// occurrence: 1, 2, … A blank name gives 0.
std::int32_t DistributionReader::groupNumber(const QString &name)
{
    if (name.isEmpty())
        return 0;
    if (const auto it = mGroupNumbers.constFind(name); it != mGroupNumbers.cend())
        return *it;
    const auto number = std::int32_t(mData.groups.size() + 1);
    mGroupNumbers.insert(name, number);
    mData.groups.push_back({number, name});
    return number;
}

// Codes come out ordered by their upper-cased key. Groups are sorted by name but keep their
// numbers: "Б"=1 and "А"=2 come out as А(2), Б(1). mData is moved out, so take() is called once.
BikImportData DistributionReader::take()
{
    QStringList keys = mCodes.keys();
    keys.sort();
    for (const QString &key : keys)
        mData.codes.push_back(mCodes.value(key));
    std::sort(mData.groups.begin(), mData.groups.end(),
              [](const BikImportGroup &a, const BikImportGroup &b) { return a.name < b.name; });
    return std::move(mData);
}

QString unreadable(const QString &path)
{
    return QStringLiteral(u" Файл %1 не является справочником БИК и КБК или поврежден.")
        .arg(QDir::toNativeSeparators(path));
}

} // namespace

// The scratch folder lives in workFolder and goes when `scratch` goes out of scope. The scratch
// session only hosts the table; the distribution itself is opened at its own absolute path.
std::optional<BikImportData> readBikDistribution(const QString &path, BikCountry country, const QString &workFolder,
                                                 const BikImportControl &control, QString &error)
{
    error.clear();
    QTemporaryDir scratch(QDir(workFolder).filePath(QStringLiteral("kovrida-bik-XXXXXX")));
    if (!scratch.isValid()) {
        error = QStringLiteral(u" Не удалось создать временную папку в %1.").arg(QDir::toNativeSeparators(workFolder));
        return std::nullopt;
    }
    // The scratch session's messages are only looked at: a file that is not ours must not end the
    // program as a damaged data file of its own would.
    ScriptedMessageBox unseen;
    RecordMessages messages(unseen);
    messages.setHaltHandler([] {});
    Session session({.dataFolder = scratch.path(), .listFormatFile = scratch.filePath(QStringLiteral("ListFormat.kvb"))}, messages.storeHandlers());
    Table records(session, tableDef("ExpTPS"), QFileInfo(path).absoluteFilePath());
    // A failed open and an unreadable count both give the same "not a directory or damaged"
    // message. The count is the progress total.
    const auto total = records.open() ? records.records() : std::nullopt;
    if (!total) {
        error = unreadable(path);
        return std::nullopt;
    }
    DistributionReader reader(country);
    qint64 done = 0;
    records.set();
    while (records.next()) {
        // A cancel returns nullopt with `error` still empty, which is how the caller can tell it
        // from a refusal.
        if (control.cancelled())
            return std::nullopt;
        if (!reader.add(records.record(), error))
            return std::nullopt;
        control.step(++done, *total);
    }
    // next() ending on anything other than RecordNotFound means the file broke off partway.
    if (records.error().code != ErrorCode::RecordNotFound) {
        error = unreadable(path);
        return std::nullopt;
    }
    return reader.take();
}

namespace {

// The correspondent account is used, or the treasury account when there is none. An excluded bank
// gets kExcludedBankKind instead of its participant type.
BikImportBank bankOf(const Ed807Bank &entry)
{
    BikImportBank bank;
    bank.bik = fieldText(entry.bik, kBikWidth);
    bank.account = fieldText(entry.correspondentAccount.isEmpty() ? entry.treasuryAccount : entry.correspondentAccount,
                             kAccountWidth);
    bank.town = fieldText(entry.town, kTownWidth);
    bank.name = fieldText(entry.name, kBankNameWidth);
    bank.kind = entry.excluded ? kExcludedBankKind : entry.participantType;
    return bank;
}

} // namespace

std::optional<BikImportData> readBikEd807(const QString &path, BikCountry country, const BikImportControl &control,
                                          QString &error)
{
    error.clear();
    // Progress gets the number of entries read so far with total 0, since the total is not known
    // while reading.
    const auto directory = readEd807(path, error, [&](int entries) { control.report(entries, 0); });
    if (!directory || control.cancelled())
        return std::nullopt;
    BikImportData data;
    data.version = dayNumberFromDate(directory->businessDay);
    // For any country but Russia, the data carries only the version, so it holds neither banks nor
    // codes and isEmpty() is true. ED807 data never sets hasCodes.
    if (country != BikCountry::Russia)
        return data;
    data.banks.reserve(directory->banks.size());
    for (const Ed807Bank &entry : directory->banks)
        data.banks.push_back(bankOf(entry));
    return data;
}

} // namespace kovrida
