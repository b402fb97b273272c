/*
 * Builds the bytes of a client-bank exchange file one line at a time. addHeader stores the format
 * and writes the opening keys, addDocument writes one section per order, and addEnd closes the
 * file. Every line goes through addLine, which turns line breaks into blanks, cuts the line to 250
 * characters, clips its blanks, encodes it in Windows-1251 and ends it with CR LF. The format
 * stored by addHeader decides whether each later document gets the income-type code, so the header
 * must be added before any document.
 */
#include "payments/exchange/ClientBankFile.h"

#include "payments/PaymentOrderRemark.h"
#include "store/BlankText.h"
#include "store/Cp1251.h"
#include "store/Fields.h"
#include "store/Record.h"

namespace kovrida {

namespace {

// The limit applies after line breaks become blanks and before blanks are clipped, so a written
// line can be shorter than this.
constexpr qsizetype kLineWidth = 250;
// Every line gets this, including the last, so the file itself ends with CR LF.
constexpr QByteArrayView kLineEnd = "\r\n";

// The purpose is repeated in five lines of this many characters.
constexpr qsizetype kPurposeSliceWidth = 50;
// Five slices of 50 cover the first 250 characters of the purpose. The full НазначениеПлатежа line
// is cut by addLine, and its key and '=' count toward the width.
constexpr int kPurposeSlices = 5;

// The originator status in two digits with a leading zero; blank for none.
constexpr int kStatusDigits = 2;

// Gives the value of a stored text with its blanks trimmed, so padded store text writes no filler.
QString textValue(const QString &text)
{
    return trimBlanks(text).toString();
}

// An unset time gives an empty value, but the key is still written.
QString timeValue(const QTime &time)
{
    return time.isValid() ? time.toString(QStringLiteral(u"hh:mm:ss")) : QString();
}

QString statusValue(std::int64_t status)
{
    // Zero means no status and writes an empty value. Otherwise the number is padded to at least
    // two digits: 1 becomes "01" and 15 stays "15"; a longer number is not cut.
    return status == 0 ? QString() : QStringLiteral(u"%1").arg(status, kStatusDigits, 10, QLatin1Char('0'));
}

// "ИНН 7707083893 ООО Ромашка", or the name alone when the party has no INN.
QString partyTitle(const Record &party)
{
    // The name comes from PAY_1, the same field that is also written on its own as Плательщик1 or
    // Получатель1.
    const QString inn = textValue(party.text(CLI::INN));
    const QString name = textValue(party.text(CLI::PAY_1));
    return inn.isEmpty() ? name : QStringLiteral(u"ИНН ") + inn + u' ' + name;
}

} // namespace

// Keys are joined to their values before this step, so the width limit and the encoding apply to
// the whole key=value line.
void ClientBankFile::addLine(const QString &line)
{
    // A line break left in a value (the format joins only the first ten of a purpose) would split
    // the line and break the file: it is written as a blank.
    QString oneLine = line;
    // The CR LF pair is replaced first, so it becomes one blank rather than two.
    oneLine.replace(QStringLiteral(u"\r\n"), QStringLiteral(u" ")).replace(u'\r', u' ').replace(u'\n', u' ');
    // The cut comes before the encoding, so the limit counts characters; Windows-1251 uses one
    // byte per character.
    const QString written = clipBlanks(oneLine.left(kLineWidth));
    // Every text the store holds fits the code page; what the expansion of a purpose adds may not.
    const std::optional<QByteArray> bytes = toCp1251(written);
    // When the direct conversion fails, fitToCp1251 adapts the text and it is converted again. If
    // that fails too, the line is written empty, but its CR LF still follows.
    mBytes += bytes ? *bytes : toCp1251(fitToCp1251(written)).value_or(QByteArray());
    mBytes += kLineEnd;
}

void ClientBankFile::addValue(const QString &key, const QString &value)
{
    addLine(key + u'=' + value);
}

// The format stored here decides the КодНазПлатежа line of each later document; without a header,
// documents are written as 1.02.
void ClientBankFile::addHeader(const ExchangeHeader &header)
{
    mFormat = header.format;
    addLine(QStringLiteral(u"1CClientBankExchange"));
    addValue(QStringLiteral(u"ВерсияФормата"), exchangeFormatText(mFormat));
    addValue(QStringLiteral(u"Кодировка"), QStringLiteral(u"Windows"));
    addValue(QStringLiteral(u"Отправитель"), QStringLiteral(u"Kovrida"));
    addValue(QStringLiteral(u"Получатель"), QStringLiteral(u"Система \"iBank 2\""));
    addValue(QStringLiteral(u"ДатаСоздания"), formatDate(header.created));
    addValue(QStringLiteral(u"ВремяСоздания"), timeValue(header.time));
    addValue(QStringLiteral(u"ДатаНачала"), formatDate(header.period.start));
    addValue(QStringLiteral(u"ДатаКонца"), formatDate(header.period.end));
    addValue(QStringLiteral(u"РасчСчет"), textValue(header.account));
    addValue(QStringLiteral(u"Документ"), QStringLiteral(u"Платежное поручение"));
}

// Writes one party under the given key as a prefix: the key Плательщик gives ПлательщикСчет,
// ПлательщикИНН, ПлательщикКПП and Плательщик itself.
void ClientBankFile::addParty(const QString &key, const Record &party)
{
    addValue(key + QStringLiteral(u"Счет"), textValue(party.text(CLI::COUNT1)));
    addValue(key + QStringLiteral(u"ИНН"), textValue(party.text(CLI::INN)));
    addValue(key + QStringLiteral(u"КПП"), textValue(party.text(CLI::KPP)));
    addValue(key, partyTitle(party));
}

// The budget indicators come from the order's remark. When it holds none, the whole block of tax
// keys is left out rather than written blank.
void ClientBankFile::addTaxLines(const Record &order)
{
    const PaymentOrderRemark remark = PaymentOrderRemark::split(order.text(PLA::REMARK_1));
    if (!remark.indicatorsPresent())
        return;
    const auto indicator = [&remark](BudgetIndicator which) { return textValue(remark.indicator(which)); };
    // The status is read from the order's STATUS field, not from the remark.
    addValue(QStringLiteral(u"СтатусСоставителя"), statusValue(order.integer(PLA::STATUS)));
    addValue(QStringLiteral(u"ПоказательКБК"), indicator(BudgetIndicator::BudgetCode));
    // The ОКАТО key carries the Oktmo indicator.
    addValue(QStringLiteral(u"ОКАТО"), indicator(BudgetIndicator::Oktmo));
    addValue(QStringLiteral(u"ПоказательОснования"), indicator(BudgetIndicator::Basis));
    addValue(QStringLiteral(u"ПоказательПериода"), indicator(BudgetIndicator::TaxPeriod));
    addValue(QStringLiteral(u"ПоказательНомера"), indicator(BudgetIndicator::DocumentNumber));
    addValue(QStringLiteral(u"ПоказательДаты"), indicator(BudgetIndicator::DocumentDate));
    addValue(QStringLiteral(u"ПоказательТипа"), indicator(BudgetIndicator::PaymentType));
}

// The number, date, sum and priority come from the order. The parties and the texts read beside it
// come from the ExchangeDocument. Each party's account is written twice: as Счет by addParty and
// again as РасчСчет.
void ClientBankFile::addDocument(const ExchangeDocument &document)
{
    const Record &order = document.order;
    const Record &payer = document.payer;
    const Record &payee = document.payee;
    addValue(QStringLiteral(u"СекцияДокумент"), QStringLiteral(u"Платежное поручение"));
    addValue(QStringLiteral(u"Номер"), QString::number(order.integer(PLA::NOMER)));
    // DATEX holds a day number as an integer, and it is formatted as a date here.
    addValue(QStringLiteral(u"Дата"), formatDate(static_cast<DayNumber>(order.integer(PLA::DATEX))));
    addValue(QStringLiteral(u"Сумма"), QString::fromStdString(order.decimal(PLA::S1).toString()));

    addParty(QStringLiteral(u"Плательщик"), payer);
    addValue(QStringLiteral(u"Плательщик1"), textValue(payer.text(CLI::PAY_1)));
    addValue(QStringLiteral(u"ПлательщикБанк2"), textValue(document.payerBankTown));
    addValue(QStringLiteral(u"ПлательщикРасчСчет"), textValue(payer.text(CLI::COUNT1)));
    addValue(QStringLiteral(u"ПлательщикБанк1"), textValue(payer.text(CLI::BANK1)));
    addValue(QStringLiteral(u"ПлательщикБИК"), textValue(payer.text(CLI::BIK1)));
    addValue(QStringLiteral(u"ПлательщикКорсчет"), textValue(payer.text(CLI::COUNT2)));

    addParty(QStringLiteral(u"Получатель"), payee);
    addValue(QStringLiteral(u"Получатель1"), textValue(payee.text(CLI::PAY_1)));
    addValue(QStringLiteral(u"ПолучательРасчСчет"), textValue(payee.text(CLI::COUNT1)));
    addValue(QStringLiteral(u"ПолучательБанк1"), textValue(payee.text(CLI::BANK1)));
    addValue(QStringLiteral(u"ПолучательБанк2"), textValue(document.payeeBankTown));
    addValue(QStringLiteral(u"ПолучательБИК"), textValue(payee.text(CLI::BIK1)));
    addValue(QStringLiteral(u"ПолучательКорсчет"), textValue(payee.text(CLI::COUNT2)));

    addValue(QStringLiteral(u"ВидПлатежа"), textValue(document.paymentKind));
    // Every document gets the fixed value 01.
    addValue(QStringLiteral(u"ВидОплаты"), QStringLiteral(u"01"));
    addValue(QStringLiteral(u"Очередность"), QString::number(order.integer(PLA::QU1)));
    addTaxLines(order);
    addValue(QStringLiteral(u"НазначениеПлатежа"), document.purpose);
    // Each slice is trimmed on its own. A purpose of 120 characters fills slices 1 to 3
    // (characters 0–49, 50–99 and 100–119), and slices 4 and 5 are written as empty keys because
    // mid past the end gives an empty string.
    for (int slice = 0; slice < kPurposeSlices; ++slice) {
        addValue(QStringLiteral(u"НазначениеПлатежа%1").arg(slice + 1),
                 textValue(document.purpose.mid(slice * kPurposeSliceWidth, kPurposeSliceWidth)));
    }
    addValue(QStringLiteral(u"Код"), textValue(order.text(PLA::ERASE_2)));
    // Only 1.03 files carry the income-type code; the format is the one addHeader stored.
    if (mFormat == ExchangeFormat::V103)
        addValue(QStringLiteral(u"КодНазПлатежа"), textValue(order.text(PLA::NAZ_PL)));
    addLine(QStringLiteral(u"КонецДокумента"));
}

void ClientBankFile::addEnd()
{
    addLine(QStringLiteral(u"КонецФайла"));
}

} // namespace kovrida
