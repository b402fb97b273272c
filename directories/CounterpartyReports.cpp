#include "directories/CounterpartyReports.h"

#include "output/report/ReportTable.h"
#include "output/report/TextFit.h"
#include "payments/PartyRequisites.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Table.h"

#include <QRegularExpression>

namespace kovrida {

namespace {

constexpr double kCardMarginMm = 20.0;
constexpr double kCardLabelWidthMm = 55.0;
constexpr double kCardGapMm = 2.0;
constexpr double kCardTitlePoints = 4.0; // the card's title is this much larger than its lines

QString clip(const Record &record, Field field)
{
    return record.text(field).trimmed();
}

// The writer of the card: a label and its value a line, the value wrapped beside the label.
class CardWriter {
public:
    CardWriter(ReportPage &page, const ReportFont &font) : mPage(page), mFont(font), mTop(kCardMarginMm) {}

    void title(const QString &text)
    {
        ReportFont font = mFont;
        font.bold = true;
        font.pointSize += kCardTitlePoints;
        const double width = mPage.sizeMm().width() - 2 * kCardMarginMm;
        const QStringList lines = wrapText(text, font, width);
        placeText(mPage, QRectF(kCardMarginMm, mTop, width, lines.size() * lineSpacingMm(font)), {font, lines},
                  Qt::AlignHCenter | Qt::AlignTop);
        mTop += lines.size() * lineSpacingMm(font) + 2 * kCardGapMm;
    }

    void heading(const QString &text)
    {
        ReportFont font = mFont;
        font.bold = true;
        mTop += kCardGapMm;
        placeText(mPage, QRectF(kCardMarginMm, mTop, valueLeft() - kCardMarginMm, lineSpacingMm(font)), {font, {text}});
        mTop += lineSpacingMm(font) + kCardGapMm;
    }

    void line(const QString &label, const QString &value)
    {
        const double width = mPage.sizeMm().width() - kCardMarginMm - valueLeft();
        const QStringList lines = wrapText(value, mFont, width);
        const double height = std::max<qsizetype>(lines.size(), 1) * lineSpacingMm(mFont);
        placeText(mPage, QRectF(kCardMarginMm, mTop, kCardLabelWidthMm, lineSpacingMm(mFont)), {mFont, {label}});
        placeText(mPage, QRectF(valueLeft(), mTop, width, height), {mFont, lines});
        mTop += height + kCardGapMm;
        mPage.line(QPointF(kCardMarginMm, mTop - kCardGapMm / 2), QPointF(mPage.sizeMm().width() - kCardMarginMm, mTop - kCardGapMm / 2));
    }

private:
    static double valueLeft() { return kCardMarginMm + kCardLabelWidthMm; }

    ReportPage &mPage;
    ReportFont mFont;
    double mTop;
};

// A value and its note on one line ("+7 495 123-45-67  бухгалтерия").
QString withNote(const QString &value, const QString &note)
{
    return note.isEmpty() ? value : value + QStringLiteral("  ") + note;
}

QString accounts(const Record &counterparty)
{
    return QStringLiteral("р/с: ") + clip(counterparty, CLI::COUNT1) + QLatin1Char('\n') + QStringLiteral("к/с: ")
        + clip(counterparty, CLI::COUNT2);
}

QString bankCodes(const Record &counterparty)
{
    return clip(counterparty, CLI::BIK1) + QLatin1Char('\n') + clip(counterparty, CLI::BIK2);
}

} // namespace

Report counterpartyCardReport(const Record &counterparty, const ReportFont &font)
{
    const QString title = counterparty.integer(CLI::HOME) == 1 ? QStringLiteral("Карточка предприятия")
                                                               : QStringLiteral("Карточка контрагента");
    Report report{title, PageOrientation::Portrait, {}};
    CardWriter card(report.newPage(), font);
    card.title(title);
    card.line(QStringLiteral("Наименование"), clip(counterparty, CLI::PAY_1));
    card.line(QStringLiteral("ИНН"), clip(counterparty, CLI::INN));
    card.line(QStringLiteral("КПП"), clip(counterparty, CLI::KPP));
    card.line(QStringLiteral("Банк"), clip(counterparty, CLI::BANK1));
    card.line(QStringLiteral("БИК"), clip(counterparty, CLI::BIK1));
    card.line(QStringLiteral("Расчетный счет"), clip(counterparty, CLI::COUNT1));
    card.line(QStringLiteral("Корреспондентский счет"),
              withNote(clip(counterparty, CLI::COUNT2), clip(counterparty, CLI::BIK2)));
    card.line(QStringLiteral("Адрес"), clip(counterparty, CLI::ADRESS));
    card.heading(QStringLiteral(" Телефоны и факс "));
    card.line(QStringLiteral("Телефон"), withNote(clip(counterparty, CLI::PHONE_1), clip(counterparty, CLI::P_REM_1)));
    card.line(QStringLiteral("Факс"), withNote(clip(counterparty, CLI::PHONE_2), clip(counterparty, CLI::P_REM_2)));
    return report;
}

bool CounterpartySelection::passes(const Record &counterparty) const
{
    switch (tab) {
    case 1: return !clip(counterparty, CLI::PAY_1).isEmpty();
    case 2: return counterparty.integer(CLI::CVID) == kind;
    case 3: return counterparty.integer(CLI::HOME) != 0;
    case 4: return counterparty.integer(CLI::BLACKLIS) == 0;
    case 5: return counterparty.integer(CLI::BLACKLIS) != 0;
    case 6: return true;
    default: return false;
    }
}

CounterpartySelection counterpartySelection(const QString &argument)
{
    const QStringList parts = argument.split(QRegularExpression(QStringLiteral("[ ,]+")), Qt::SkipEmptyParts);
    bool read = false;
    const int tab = parts.value(0).toInt(&read);
    return {read ? tab : 0, parts.value(1).toLongLong()};
}

std::optional<std::vector<Record>> selectedCounterparties(Session &session, const CounterpartySelection &selection)
{
    Table clients(session, tableDef("Clients"));
    if (!clients.open())
        return std::nullopt;
    clients.set(clients.key("BY_NAME"));
    std::vector<Record> selected;
    while (clients.next()) {
        if (selection.passes(clients.record()))
            selected.push_back(clients.record());
    }
    if (clients.error().code != ErrorCode::RecordNotFound)
        return std::nullopt;
    return selected;
}

Report counterpartyRegisterReport(const std::vector<Record> &counterparties, const ReportFont &font)
{
    ReportTableBuilder table({QStringLiteral("Реестр контрагентов"),
                              PageOrientation::Landscape,
                              font,
                              {{QStringLiteral("Наименование"), 65.0},
                               {QStringLiteral("Наименование банка"), 50.0},
                               {QStringLiteral("Счета"), 50.0},
                               {QStringLiteral("БИК"), 22.0},
                               {QStringLiteral("Адрес"), 45.0},
                               {QStringLiteral("Коды учета"), 35.0}},
                              {{QStringLiteral("Банковские реквизиты"), 1, 3}}});
    for (const Record &counterparty : counterparties) {
        table.addRow({clip(counterparty, CLI::PAY_1), clip(counterparty, CLI::BANK1), accounts(counterparty),
                      bankCodes(counterparty), clip(counterparty, CLI::ADRESS),
                      QStringLiteral("ИНН: ") + clip(counterparty, CLI::INN) + QLatin1Char('\n') + QStringLiteral("КПП: ")
                          + clip(counterparty, CLI::KPP)});
    }
    return table.finish();
}

FaultyRequisitesCheck::FaultyRequisitesCheck(const CodeDirectory &banks, bool duplicateInns,
                                             std::optional<TaxServiceQuestion> taxService)
    : mBanks(banks), mDuplicateInns(duplicateInns), mTaxService(std::move(taxService))
{
}

std::optional<QString> FaultyRequisitesCheck::fault(const Record &counterparty)
{
    std::optional<QString> found =
        CheckRequisites(PartyRequisites::ofCounterparty(counterparty), mBanks, MessageSeparator::LineBreak);
    const QString inn = clip(counterparty, CLI::INN);
    if (mDuplicateInns && !inn.isEmpty()) {
        const bool seen = !mSeenInns.try_emplace(inn, counterparty.integer(CLI::NOMER)).second;
        if (seen && !found)
            found = QStringLiteral("Дублирование поля ИНН в списке контрагентов");
    }
    if (!found && mTaxService) {
        const InnCheckResult answer = checkInn(InnCheckRequest::ofCounterparty(counterparty, mTaxService->date), mTaxService->relay);
        if (!answer.active())
            found = answer.text;
    }
    return found;
}

std::vector<FaultyCounterparty> faultyCounterparties(const std::vector<Record> &counterparties, FaultyRequisitesCheck &check)
{
    std::vector<FaultyCounterparty> faulty;
    for (const Record &counterparty : counterparties) {
        if (const auto fault = check.fault(counterparty))
            faulty.push_back({counterparty, *fault});
    }
    return faulty;
}

namespace {

// The name cell of the register of faulty requisites: the tax codes that are filled, then the name
// on a line of its own.
QString codesAndName(const Record &counterparty)
{
    QString codes;
    if (const QString inn = clip(counterparty, CLI::INN); !inn.isEmpty())
        codes += QStringLiteral("ИНН ") + inn + QLatin1Char(' ');
    if (const QString kpp = clip(counterparty, CLI::KPP); !kpp.isEmpty())
        codes += QStringLiteral("КПП ") + kpp + QLatin1Char(' ');
    return codes.isEmpty() ? clip(counterparty, CLI::PAY_1) : codes + QLatin1Char('\n') + clip(counterparty, CLI::PAY_1);
}

} // namespace

Report faultyRequisitesReport(const std::vector<FaultyCounterparty> &faulty, DayNumber date, bool askedTaxService,
                              const ReportFont &font)
{
    ReportTableBuilder table({QStringLiteral("Реестр контрагентов с ошибками в реквизитах на ") + formatDate(date)
                                  + (askedTaxService ? QStringLiteral(" (с проверкой") : QStringLiteral(" (без проверки"))
                                  + QStringLiteral(" на сайте ФНС Росиии)"),
                              PageOrientation::Landscape,
                              font,
                              {{QStringLiteral("Наименование"), 75.0},
                               {QStringLiteral("Наименование банка"), 50.0},
                               {QStringLiteral("Счета"), 50.0},
                               {QStringLiteral("БИК"), 22.0},
                               {QStringLiteral("Ошибка"), 70.0}},
                              {{QStringLiteral("Банковские реквизиты"), 1, 3}}});
    for (const FaultyCounterparty &entry : faulty) {
        const Record &counterparty = entry.counterparty;
        table.addRow({codesAndName(counterparty), clip(counterparty, CLI::BANK1), accounts(counterparty),
                      bankCodes(counterparty), entry.fault});
    }
    return table.finish();
}

QString noFaultsMessage(bool bikDirectoryLoaded)
{
    return bikDirectoryLoaded ? QStringLiteral(" Ошибки в реквизитах контрагентов отсутствуют !")
                              : QStringLiteral(" Ошибки в реквизитах контрагентов не найдены -| рекомендуем загрузить "
                                               "справочник БИК и повторить проверку !");
}

} // namespace kovrida
