#include "payments/exchange/BankStatement.h"

#include "store/Cp1251.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <map>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

const QString kFileMark = u"1CClientBankExchange"_s;
const QString kAccountStart = u"СекцияРасчСчет"_s;
const QString kAccountEnd = u"КонецРасчСчет"_s;
const QString kDocumentStart = u"СекцияДокумент"_s;
const QString kDocumentEnd = u"КонецДокумента"_s;
const QString kFileEnd = u"КонецФайла"_s;

QString decodedText(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = fromCp1251(bytes);
    if (text.startsWith(QChar::ByteOrderMark))
        text.remove(0, 1);
    return text;
}

std::optional<Decimal> amountValue(const QString &text)
{
    return Decimal::parse(text.toStdString(), kMoneyPlaces);
}

DayNumber dateValue(const QString &text)
{
    return parseDate(text).value_or(kNoDate);
}

// The value of the first of these keys the section has; empty when it has none.
QString firstOf(const std::map<QString, QString> &values, std::initializer_list<QString> keys)
{
    for (const QString &key : keys) {
        const auto found = values.find(key);
        if (found != values.end() && !found->second.isEmpty())
            return found->second;
    }
    return {};
}

StatementDocument documentOf(const QString &kind, const std::map<QString, QString> &values)
{
    StatementDocument document;
    document.kind = kind;
    document.number = firstOf(values, {u"Номер"_s});
    document.date = dateValue(firstOf(values, {u"Дата"_s}));
    document.amount = amountValue(firstOf(values, {u"Сумма"_s}));
    document.payerAccount = firstOf(values, {u"ПлательщикСчет"_s, u"ПлательщикРасчСчет"_s});
    document.payerName = firstOf(values, {u"Плательщик1"_s, u"Плательщик"_s});
    document.payeeAccount = firstOf(values, {u"ПолучательСчет"_s, u"ПолучательРасчСчет"_s});
    document.payeeName = firstOf(values, {u"Получатель1"_s, u"Получатель"_s});
    document.debited = dateValue(firstOf(values, {u"ДатаСписано"_s}));
    document.credited = dateValue(firstOf(values, {u"ДатаПоступило"_s}));
    return document;
}

StatementAccount accountOf(const std::map<QString, QString> &values)
{
    StatementAccount account;
    account.account = firstOf(values, {u"РасчСчет"_s});
    account.period = {dateValue(firstOf(values, {u"ДатаНачала"_s})), dateValue(firstOf(values, {u"ДатаКонца"_s}))};
    account.opening = amountValue(firstOf(values, {u"НачальныйОстаток"_s}));
    account.received = amountValue(firstOf(values, {u"ВсегоПоступило"_s}));
    account.spent = amountValue(firstOf(values, {u"ВсегоСписано"_s}));
    account.closing = amountValue(firstOf(values, {u"КонечныйОстаток"_s}));
    return account;
}

// Walks the lines of the file, one section at a time.
class StatementParser {
public:
    StatementError read(const QStringList &lines)
    {
        for (const QString &line : lines) {
            const qsizetype equals = line.indexOf(u'=');
            const QString key = (equals < 0 ? line : line.left(equals)).trimmed();
            const QString value = equals < 0 ? QString() : line.mid(equals + 1).trimmed();
            if (key == kFileEnd)
                break;
            if (!take(key, value))
                return StatementError::Unfinished;
        }
        if (mSection != Section::Header)
            return StatementError::Unfinished;
        if (mStatement.accounts.empty())
            return StatementError::NoAccountSection;
        return StatementError::None;
    }

    BankStatement &statement() { return mStatement; }

private:
    enum class Section { Header, Account, Document };

    // False when a section begins inside another.
    bool take(const QString &key, const QString &value)
    {
        if (key == kAccountStart || key == kDocumentStart) {
            if (mSection != Section::Header)
                return false;
            mSection = key == kAccountStart ? Section::Account : Section::Document;
            mDocumentKind = value;
            mValues.clear();
        } else if (key == kAccountEnd && mSection == Section::Account) {
            mStatement.accounts.push_back(accountOf(mValues));
            mSection = Section::Header;
        } else if (key == kDocumentEnd && mSection == Section::Document) {
            mStatement.documents.push_back(documentOf(mDocumentKind, mValues));
            mSection = Section::Header;
        } else if (mSection == Section::Header) {
            takeHeader(key, value);
        } else {
            mValues.emplace(key, value);
        }
        return true;
    }

    void takeHeader(const QString &key, const QString &value)
    {
        BankStatement &statement = mStatement;
        if (key == u"ВерсияФормата")
            statement.version = value;
        else if (key == u"ДатаНачала")
            statement.period.start = dateValue(value);
        else if (key == u"ДатаКонца")
            statement.period.end = dateValue(value);
    }

    BankStatement mStatement;
    Section mSection = Section::Header;
    QString mDocumentKind;
    std::map<QString, QString> mValues;
};

} // namespace

StatementReading readBankStatement(QByteArrayView bytes)
{
    static const QRegularExpression lineEnd(u"\r\n|\r|\n"_s);
    QStringList lines = decodedText(bytes).split(lineEnd);
    lines.removeIf([](const QString &line) { return line.trimmed().isEmpty(); });
    if (lines.isEmpty() || lines.first().trimmed() != kFileMark)
        return {StatementError::NotExchangeFile, {}};
    lines.removeFirst();
    StatementParser parser;
    const StatementError error = parser.read(lines);
    if (error != StatementError::None)
        return {error, {}};
    return {StatementError::None, std::move(parser.statement())};
}

} // namespace kovrida
