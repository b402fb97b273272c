#include "directories/bik/Ed807Parser.h"

#include "store/Cp1251.h"
#include "store/CountText.h"

#include <QIODevice>

#include <algorithm>

namespace kovrida {

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kBikLength = 9;
constexpr qsizetype kAccountLength = 20;
constexpr auto kRoot = "ED807"_L1;
constexpr auto kFullDirectory = "FIRR"_L1;
constexpr auto kChanges = "SIRR"_L1;
constexpr auto kExcludedParticipant = "PSDL"_L1;
constexpr auto kDeletedEntry = "DLTD"_L1;
constexpr auto kClosedAccount = "ACDL"_L1;
constexpr auto kCorrespondentAccount = "CRSA"_L1;
constexpr auto kTreasuryAccount = "UTRA"_L1;
constexpr auto kDefaultSwift = "1"_L1;
constexpr qsizetype kShownValueLength = 40;

bool isDigits(const QString &text, qsizetype length)
{
    return text.size() == length
           && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A value from the file as a message quotes it: a damaged file may hold anything, of any length.
QString clipped(const QString &value)
{
    return value.size() <= kShownValueLength ? value : value.left(kShownValueLength) + u'…';
}

} // namespace

Ed807Parser::Ed807Parser(QIODevice &device, const QString &shownName, const std::function<void(int)> &progress)
    : mXml(&device), mShownName(shownName), mProgress(progress)
{
}

std::optional<Ed807Directory> Ed807Parser::parse(QString &error)
{
    if (readRootStart() && readHeader())
        readEntries();
    while (!mXml.atEnd() && !mXml.hasError()) // after the root only comments may follow
        mXml.readNext();
    if (!mXml.hasError() && mDirectory.banks.empty())
        fail(u"В файле %1 нет ни одной записи справочника БИК."_s.arg(mShownName));
    if (mXml.hasError()) {
        error = errorMessage();
        return std::nullopt;
    }
    reportProgress(true);
    return std::move(mDirectory);
}

bool Ed807Parser::readRootStart()
{
    while (!mXml.atEnd()) {
        const auto token = mXml.readNext();
        if (token == QXmlStreamReader::DTD) {
            return fail(u"Файл %1 не является справочником БИК: в нём есть описание типа документа (DTD)."_s
                            .arg(mShownName));
        }
        if (token == QXmlStreamReader::StartElement) {
            if (mXml.name() != kRoot) {
                return fail(u"Файл %1 не является справочником БИК: в нём документ «%2», а не ED807."_s
                                .arg(mShownName, clipped(fitToCp1251(mXml.name().toString()))));
            }
            mRootSeen = true;
            return true;
        }
    }
    return false;
}

bool Ed807Parser::readHeader()
{
    const QString infoType = text("InfoTypeCode"_L1);
    if (infoType == kChanges) {
        return fail(u"Файл %1 содержит не весь справочник БИК, а только изменения к нему. "
                    u"Загрузите полный справочник."_s.arg(mShownName));
    }
    if (infoType != kFullDirectory) {
        return fail(u"Файл %1 не является полным справочником БИК (вид сведений «%2»)."_s
                        .arg(mShownName, clipped(infoType)));
    }
    for (const auto &[attribute, date] : {std::pair{"EDDate"_L1, &mDirectory.created},
                                          std::pair{"BusinessDay"_L1, &mDirectory.businessDay}}) {
        if (!readDate(attribute, true, *date)) {
            return fail(u"Файл %1 повреждён: в заголовке нет верной даты %2."_s.arg(mShownName, attribute));
        }
    }
    mDirectory.edNo = text("EDNo"_L1);
    return true;
}

void Ed807Parser::readEntries()
{
    while (mXml.readNextStartElement()) {
        if (mXml.name() == "BICDirectoryEntry"_L1)
            readEntry();
        else if (mXml.name() == "PartInfo"_L1)
            readPartInfo();
        else
            mXml.skipCurrentElement();
    }
}

void Ed807Parser::readPartInfo()
{
    const QString number = text("PartNo"_L1);
    const QString quantity = text("PartQuantity"_L1);
    if (quantity.toInt() > 1) {
        fail(u"Файл %1 содержит часть %2 из %3 справочника БИК. Загрузите полный справочник одним файлом."_s
                 .arg(mShownName, clipped(number), clipped(quantity)));
        return;
    }
    mXml.skipCurrentElement();
}

void Ed807Parser::readEntry()
{
    ++mEntriesRead;
    Ed807Bank bank;
    bank.bik = text("BIC"_L1);
    const bool deleted = mXml.attributes().value("ChangeType"_L1) == kDeletedEntry;
    if (!isDigits(bank.bik, kBikLength)) {
        fail(u"Файл %1 повреждён: в записи %2 неверный БИК «%3»."_s
                 .arg(mShownName, countText(mEntriesRead), clipped(bank.bik)));
        return;
    }
    bool described = false;
    while (mXml.readNextStartElement()) {
        const auto name = mXml.name();
        if (name == "ParticipantInfo"_L1) {
            if (!readParticipant(bank))
                return;
            described = true;
        } else if (name == "Accounts"_L1) {
            if (!readAccount(bank))
                return;
        } else if (name == "SWBICS"_L1) {
            readSwift(bank);
        } else {
            mXml.skipCurrentElement();
        }
    }
    if (mXml.hasError())
        return;
    if (!described) {
        failEntry(bank.bik, u"нет сведений об участнике"_s);
        return;
    }
    bank.excluded = bank.excluded || deleted;
    keep(std::move(bank));
    reportProgress(false);
}

bool Ed807Parser::readParticipant(Ed807Bank &bank)
{
    bank.name = text("NameP"_L1);
    bank.registrationNumber = text("RegN"_L1);
    bank.region = text("Rgn"_L1);
    bank.postIndex = text("Ind"_L1);
    bank.townType = text("Tnp"_L1);
    bank.town = text("Nnp"_L1);
    bank.address = text("Adr"_L1);
    bank.parentBik = text("PrntBIC"_L1);
    if (!bank.parentBik.isEmpty() && !isDigits(bank.parentBik, kBikLength))
        return failEntry(bank.bik, u"неверный БИК головной организации «%1»"_s.arg(clipped(bank.parentBik)));
    const QString type = text("PtType"_L1);
    bool isNumber = false;
    bank.participantType = type.toInt(&isNumber);
    if (!isNumber)
        return failEntry(bank.bik, u"неверный тип участника «%1»"_s.arg(clipped(type)));
    QDate dateOut;
    if (!readDate("DateIn"_L1, true, bank.changed) || !readDate("DateOut"_L1, false, dateOut))
        return failEntry(bank.bik, u"неверная дата включения или исключения участника"_s);
    bank.excluded = isGone(text("ParticipantStatus"_L1), kExcludedParticipant, dateOut);
    mXml.skipCurrentElement();
    return true;
}

void Ed807Parser::readSwift(Ed807Bank &bank)
{
    if (bank.swift.isEmpty() || mXml.attributes().value("DefaultSWBIC"_L1) == kDefaultSwift)
        bank.swift = text("SWBIC"_L1);
    mXml.skipCurrentElement();
}

bool Ed807Parser::readAccount(Ed807Bank &bank)
{
    const QString account = text("Account"_L1);
    if (!isDigits(account, kAccountLength))
        return failEntry(bank.bik, u"неверный счёт «%1»"_s.arg(clipped(account)));
    QDate dateOut;
    if (!readDate("DateOut"_L1, false, dateOut))
        return failEntry(bank.bik, u"неверная дата закрытия счёта %1"_s.arg(account));
    if (!isGone(text("AccountStatus"_L1), kClosedAccount, dateOut)) {
        const auto type = mXml.attributes().value("RegulationAccountType"_L1);
        if (type == kCorrespondentAccount && bank.correspondentAccount.isEmpty())
            bank.correspondentAccount = account;
        else if (type == kTreasuryAccount && bank.treasuryAccount.isEmpty())
            bank.treasuryAccount = account;
    }
    mXml.skipCurrentElement();
    return true;
}

void Ed807Parser::keep(Ed807Bank &&bank)
{
    const auto listed = mIndexByBik.constFind(bank.bik);
    if (listed == mIndexByBik.cend()) {
        mIndexByBik.insert(bank.bik, mDirectory.banks.size());
        mDirectory.banks.push_back(std::move(bank));
        return;
    }
    ++mDirectory.duplicates;
    Ed807Bank &kept = mDirectory.banks[*listed];
    if (kept.excluded && !bank.excluded)
        kept = std::move(bank);
}

void Ed807Parser::reportProgress(bool last)
{
    if (mProgress && (last || mEntriesRead % kEd807ProgressStep == 0))
        mProgress(mEntriesRead);
}

QString Ed807Parser::text(QLatin1StringView attribute) const
{
    return fitToCp1251(mXml.attributes().value(attribute).trimmed().toString());
}

bool Ed807Parser::readDate(QLatin1StringView attribute, bool required, QDate &date) const
{
    const QString value = mXml.attributes().value(attribute).toString();
    date = QDate::fromString(value, Qt::ISODate);
    return date.isValid() || (value.isEmpty() && !required);
}

bool Ed807Parser::isGone(const QString &status, QLatin1StringView goneStatus, const QDate &dateOut) const
{
    return status == goneStatus || (dateOut.isValid() && dateOut <= mDirectory.businessDay);
}

bool Ed807Parser::fail(const QString &message)
{
    mXml.raiseError(message);
    return false;
}

bool Ed807Parser::failEntry(const QString &bik, const QString &problem)
{
    return fail(u"Файл %1 повреждён: в записи %2 (БИК %3) %4."_s
                    .arg(mShownName, countText(mEntriesRead), bik, problem));
}

QString Ed807Parser::errorMessage() const
{
    switch (mXml.error()) {
    case QXmlStreamReader::CustomError:
        return mXml.errorString();
    case QXmlStreamReader::PrematureEndOfDocumentError:
        if (!mRootSeen)
            return u"Файл %1 не является справочником БИК: в нём нет XML-документа."_s.arg(mShownName);
        return u"Файл %1 оборван: справочник БИК в нём не закончен (прочитано записей: %2). "
               u"Загрузите файл заново."_s.arg(mShownName, countText(mEntriesRead));
    default:
        if (!mRootSeen)
            return u"Файл %1 не является справочником БИК: это не XML-документ."_s.arg(mShownName);
        return u"Файл %1 повреждён: ошибка XML в строке %2, позиции %3."_s
            .arg(mShownName, QString::number(mXml.lineNumber()), QString::number(mXml.columnNumber()));
    }
}

} // namespace kovrida
