#include "payments/PlatPrintCheck.h"

#include "payments/CodeDirectory.h"
#include "shell/rules/PaymentRules.h"
#include "store/BlankText.h"
#include "store/Fields.h"
#include "store/Record.h"

#include <QStringList>

namespace kovrida {

namespace {

// The name is quoted as the message box has room for it.
constexpr qsizetype kPartyNameWidth = 60;
constexpr qsizetype kBudgetCodeLength = 20;

// The last paragraph of every question: whether to go on.
QString closingQuestion(ReusedNumberContext context)
{
    const QString question = context == ReusedNumberContext::Printing
        ? QStringLiteral(u" Продолжить подготовку документа к печати ?")
        : QStringLiteral(u" Продолжить выполнение операции ?");
    return QStringLiteral(u"||") + question;
}

// The texts about one party of the order: the opening of a question about its requisites, and what is
// said when its card is missing.
struct PartyTexts {
    QString opening;
    QString missing;
};

const PartyTexts &payerTexts()
{
    static const PartyTexts texts {QStringLiteral(u" В банковских реквизитах предприятия:| "),
                                   QStringLiteral(u" В документе не указано предприятие-плательщик|"
                                                  u" или его карточка удалена !")};
    return texts;
}

const PartyTexts &payeeTexts()
{
    static const PartyTexts texts {QStringLiteral(u" В банковских реквизитах контрагента:| "),
                                   QStringLiteral(u" В документе не указан контрагент-получатель|"
                                                  u" или его карточка удалена !")};
    return texts;
}

std::optional<QString> partyQuestion(const std::optional<PrintCheckParty> &party, bool required,
                                     const PartyTexts &texts, const CodeDirectory &banks)
{
    if (!party) {
        if (required)
            return texts.missing + closingQuestion(ReusedNumberContext::Printing);
        return std::nullopt;
    }
    const auto error = CheckRequisites(party->requisites, banks, MessageSeparator::Blank);
    if (!error)
        return std::nullopt;
    QString name = party->name.left(kPartyNameWidth);
    while (name.endsWith(u' '))
        name.chop(1);
    return texts.opening + name + QStringLiteral(u"||") + QStringLiteral(u" Обнаружена ошибка:| ") + *error
        + closingQuestion(ReusedNumberContext::Printing);
}

std::optional<QString> budgetCodeQuestion(QStringView code, const CodeDirectory &budgetCodes)
{
    if (code.isEmpty())
        return std::nullopt;
    QString reason;
    if (code.size() != kBudgetCodeLength)
        reason = QStringLiteral(u" ошибочен. Правильная длина кода - 20 символов !");
    else if (!isNumeric(code))
        reason = QStringLiteral(u" ошибочен. Код КБК должен состоять только из цифр !");
    else if (!budgetCodes.isEmpty() && !budgetCodes.contains(code) && !isSingleTaxPaymentCode(code))
        reason = QStringLiteral(u" ошибочен или отсутствует в справочнике кодов бюджета !");
    else
        return std::nullopt;
    return QStringLiteral(u" Указанный в документе код КБК: ") + code.toString() + QStringLiteral(u"|") + reason
        + closingQuestion(ReusedNumberContext::Printing);
}

// True to go on: no question, or the user answered yes.
bool goesOn(const std::optional<QString> &question, const PrintCheckServices &services)
{
    return !question || services.ask(*question);
}

} // namespace

std::optional<PrintCheckParty> printCheckParty(const Record *card)
{
    if (!card)
        return std::nullopt;
    return PrintCheckParty {card->text(CLI::PAY_1), PartyRequisites::ofCounterparty(*card)};
}

bool CheckPlatPrint(bool enabled, const PrintCheckOrder &order, const PrintCheckServices &services)
{
    if (!enabled)
        return true;
    if (!goesOn(partyQuestion(order.payer, order.partiesRequired, payerTexts(), services.banks), services))
        return false;
    if (!goesOn(partyQuestion(order.payee, order.partiesRequired, payeeTexts(), services.banks), services))
        return false;
    if (!goesOn(budgetCodeQuestion(trimBlanks(order.budgetCode), services.budgetCodes), services))
        return false;
    for (const QString &problem : order.ruleProblems) {
        if (!services.ask(QStringLiteral(u" В документе:| ") + problem + closingQuestion(ReusedNumberContext::Printing)))
            return false;
    }
    const auto usedOn = services.reusedNumberDate();
    return !usedOn || services.ask(reusedNumberQuestion(order.number, *usedOn, ReusedNumberContext::Printing));
}

QString checkProblemText(const QString &question)
{
    const qsizetype closing = question.lastIndexOf(QStringLiteral(u"||"));
    QStringList lines;
    for (const QString &line : question.left(closing).split(u'|')) {
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    }
    return lines.join(u' ');
}

QString reusedNumberQuestion(int number, const QDate &usedOn, ReusedNumberContext context)
{
    return QStringLiteral(u" Номер платежного документа: ") + QString::number(number)
        + QStringLiteral(u" уже был использован ") + usedOn.toString(QStringLiteral(u"dd.MM.yyyy"))
        + QStringLiteral(u" г. !") + closingQuestion(context);
}

} // namespace kovrida
