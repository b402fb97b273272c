#include "payments/office/OrderTemplateTags.h"

#include "payments/FormatSum.h"
#include "store/Dictionary.h"
#include "store/Fields.h"

#include <QDate>

#include <array>
#include <functional>

namespace kovrida {

namespace {

// The sum formats of FormatSum the amount tags use.
constexpr int kGroupedWithPoint = 5; // 1,234.56
constexpr int kPlainWithPoint = 6;   // 1234.56
// SET:FORMATDATE 1 writes the day without its leading zero.
constexpr int kDayWithoutZero = 1;
constexpr int kDayDigits = 2;
constexpr int kDecember = 12;
constexpr int kLastDayOfDecember = 31;
constexpr qsizetype kWordProcessorWidth = 255;
constexpr int kPartyFields = 17;

const QString kDateForm = QStringLiteral("dd.MM.yyyy");
const QString kYearMark = QStringLiteral(" г.");

// How a value reaches the word processor.
enum class Passage {
    Quoted, // through the quotation-mark rule
    AsIs,   // amounts, times, years and dates
};

class TagList {
public:
    TagList(const OrderTemplateSettings &settings, OfficeSuite suite) : mSettings(settings), mSuite(suite) {}

    void add(const QString &tag, const QString &value, Passage passage = Passage::Quoted)
    {
        const bool rule = mSuite == OfficeSuite::WordProcessor && passage == Passage::Quoted;
        mTags.push_back({u'[' + tag + u']', rule ? wordProcessorText(value, mSettings.keepQuotationMarks) : value});
    }

    std::vector<TextReplacement> take() { return std::move(mTags); }

private:
    const OrderTemplateSettings &mSettings;
    OfficeSuite mSuite;
    std::vector<TextReplacement> mTags;
};

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, kDayDigits, 10, QLatin1Char('0'));
}

// "01.01.2026 г."
QString shortYearDate(const QDate &date)
{
    return date.toString(kDateForm) + kYearMark;
}

// "01" января 2026 г.: the day between straight quotation marks, as the word processor shows it.
QString longYearDate(const QDate &date)
{
    return QStringLiteral("\"%1\" %2 %3").arg(twoDigits(date.day()), longMonthName(date.month()).toLower())
               .arg(date.year()) + kYearMark;
}

QString dueDate(const OrderPrintData &order, int dateFormat)
{
    if (order.dueDate == kNoDate)
        return {};
    return printedDueDate(order.dueDate, order.hideDate ? kDayWithoutZero : dateFormat);
}

// The purpose as the template shows it: line feeds go, each carriage return ends a paragraph.
QString purposeParagraphs(const QString &purpose)
{
    return QString(purpose).remove(u'\n').replace(u'\r', QChar::ParagraphSeparator);
}

void addOrder(TagList &tags, const OrderTemplateOrder &order, const OrderPrintSettings &settings)
{
    const OrderPrintData &print = order.print;
    tags.add(QStringLiteral("НОМЕР"), print.hideNumber ? QString() : printedOrderNumber(print.number, settings.numberFormat));
    tags.add(QStringLiteral("ДАТА"), print.hideDate ? QString() : printedOrderDate(print.date, settings.dateFormat));
    tags.add(QStringLiteral("СРОК"), dueDate(print, settings.dateFormat));
    tags.add(QStringLiteral("ВИД"), print.hideKind ? QString() : print.kind);
    tags.add(QStringLiteral("С"), print.status == 0 ? QString() : twoDigits(print.status));
    tags.add(QStringLiteral("Ц"), print.status == 0 ? QStringLiteral("0") : twoDigits(print.status));
    tags.add(QStringLiteral("КОД"), print.paymentCode.trimmed());
    tags.add(QStringLiteral("ОЧ"), print.priority == 0 ? QString() : QString::number(print.priority));
    for (int indicator = 0; indicator < kBudgetIndicatorCount; ++indicator)
        tags.add(QStringLiteral("Н%1").arg(indicator + 1), print.remark.indicators[std::size_t(indicator)].trimmed());
    tags.add(QStringLiteral("НАЗН"), purposeParagraphs(print.remark.purpose));
    tags.add(QStringLiteral("УНОМ"), QString::number(order.recordNumber));
    tags.add(QStringLiteral("ПРИМ"), order.note.trimmed());
}

void addAmount(TagList &tags, const Decimal &amount, const OrderPrintSettings &settings)
{
    const QString plain = FormatSum(amount, kPlainWithPoint);
    tags.add(QStringLiteral("ПСУМ1"), plain, Passage::AsIs);
    tags.add(QStringLiteral("ПСУМ2"), FormatSum(amount, kGroupedWithPoint), Passage::AsIs);
    tags.add(QStringLiteral("ПСУМ3"), plain + QStringLiteral(" руб."), Passage::AsIs);
    tags.add(QStringLiteral("ПСУМ4"), SumInWords(amount, settings.words), Passage::AsIs);
    tags.add(QStringLiteral("ПСУМ5"), FormatSum(amount, settings.sumFormat), Passage::AsIs);
}

void addMoment(TagList &tags, const OrderTemplateMoment &moment)
{
    tags.add(QStringLiteral("ВРЕМ1"), moment.time.toString(QStringLiteral("hh:mm:ss")), Passage::AsIs);
    tags.add(QStringLiteral("ВРЕМ2"), moment.time.toString(QStringLiteral("hh:mm")), Passage::AsIs);
    tags.add(QStringLiteral("ВРЕМ3"), moment.locale.toString(moment.time, QLocale::ShortFormat), Passage::AsIs);
    tags.add(QStringLiteral("ВРЕМ4"), moment.locale.toString(moment.time, QLocale::LongFormat), Passage::AsIs);
    const QDate today = dateFromDayNumber(moment.workingDate);
    const int year = today.year();
    tags.add(QStringLiteral("ГОД1"), QString::number(year), Passage::AsIs);
    tags.add(QStringLiteral("ГОД2"), QString::number(year - 1), Passage::AsIs);
    tags.add(QStringLiteral("ГОД3"), QString::number(year + 1), Passage::AsIs);
    const QDate first(year, 1, 1);
    const QDate last(year, kDecember, kLastDayOfDecember);
    tags.add(QStringLiteral("ДАГ1"), shortYearDate(first), Passage::AsIs);
    tags.add(QStringLiteral("ДАГ2"), shortYearDate(last), Passage::AsIs);
    tags.add(QStringLiteral("ДАГ3"), longYearDate(first), Passage::AsIs);
    tags.add(QStringLiteral("ДАГ4"), longYearDate(last), Passage::AsIs);
    tags.add(QStringLiteral("ДАГ5"), shortYearDate(today), Passage::AsIs);
    tags.add(QStringLiteral("ДАГ6"), longYearDate(today), Passage::AsIs);
}

QString innAndName(const Record &card)
{
    const QString inn = card.text(CLI::INN);
    return (inn.isEmpty() ? QString() : QStringLiteral("ИНН ") + inn + u' ') + card.text(CLI::PAY_1);
}

QString innAndKpp(const Record &card)
{
    const QString inn = card.text(CLI::INN);
    const QString kpp = card.text(CLI::KPP);
    return (inn.isEmpty() ? QString() : QStringLiteral("ИНН ") + inn) + (kpp.isEmpty() ? QString() : QStringLiteral("  КПП ") + kpp);
}

QString bankRequisites(const Record &card)
{
    const QString bank = card.text(CLI::BANK1);
    const QString bik = card.text(CLI::BIK1);
    if (bank.isEmpty() || bik.isEmpty())
        return {};
    return bank + QStringLiteral(", БИК: ") + bik + QStringLiteral(", р/c: ") + card.text(CLI::COUNT1) + QStringLiteral(", к/c: ")
        + card.text(CLI::COUNT2);
}

// The 17 fields of a party's tags, in the order of their numbers.
std::array<QString, kPartyFields> partyFields(const Record &card)
{
    return {card.text(CLI::PAY_1), innAndName(card), innAndKpp(card), card.text(CLI::ADRESS), bankRequisites(card),
            card.text(CLI::NAME), card.text(CLI::PHONE_1), card.text(CLI::PHONE_2), card.text(CLI::P_REM_1),
            card.text(CLI::P_REM_2), card.text(CLI::BANK1), card.text(CLI::BIK1), card.text(CLI::BIK2),
            card.text(CLI::COUNT1), card.text(CLI::COUNT2), card.text(CLI::INN), card.text(CLI::KPP)};
}

void addParty(TagList &tags, const QString &prefix, const Record &card)
{
    const auto fields = partyFields(card);
    for (int n = 0; n < kPartyFields; ++n)
        tags.add(prefix + QString::number(n + 1), fields[std::size_t(n)]);
}

} // namespace

QString wordProcessorText(const QString &value, bool keep)
{
    QString text = value;
    if (!keep) {
        bool opening = true;
        for (QChar &c : text) {
            if (c == u'"') {
                c = opening ? QChar(u'«') : QChar(u'»');
                opening = !opening;
            }
        }
    }
    return text.left(kWordProcessorWidth);
}

std::vector<TextReplacement> orderTemplateTags(const OrderTemplateOrder &order, const OrderTemplateSettings &settings,
                                               const OrderTemplateMoment &moment, OfficeSuite suite)
{
    TagList tags(settings, suite);
    addOrder(tags, order, settings.print);
    addAmount(tags, order.print.amount, settings.print);
    addMoment(tags, moment);
    if (order.payer) {
        addParty(tags, QStringLiteral("ПРЕД"), *order.payer);
        tags.add(QStringLiteral("ПЕЧАТЬ"), order.print.payer.noStamp ? QStringLiteral("Без печати") : QStringLiteral("М.П."));
        tags.add(QStringLiteral("ПОДПИСЬ"), secondSignatureNote(order.print.payer, settings.print.signatureFlags));
    }
    if (order.payee)
        addParty(tags, QStringLiteral("КОНТ"), *order.payee);
    return tags.take();
}

} // namespace kovrida
