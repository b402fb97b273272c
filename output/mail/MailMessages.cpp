#include "output/mail/MailMessages.h"

#include "output/mail/MailSending.h"

namespace kovrida {

namespace {

const QString kNotSentTitle = QStringLiteral(u"Сообщение не отправлено");
const QString kCloseButton = QStringLiteral(u"&1. Закрыть");

QString resultText(MailResult result)
{
    switch (result) {
    case MailResult::Sent:
        return {};
    case MailResult::ConnectionProblem:
        return QStringLiteral(u" Проблема с подключением в SMTP серверу для отправки сообщения !");
    case MailResult::FormatProblem:
        return QStringLiteral(u" Проблема с форматом отправляемого сообщения !");
    case MailResult::UnknownProblem:
        break;
    }
    return QStringLiteral(u" Неизвестная проблема при отправке почтового сообщения !");
}

} // namespace

MessageBoxRequest mailInputRequest(const QString &text)
{
    return {kNotSentTitle, text, MessageIcon::Warning, {QStringLiteral(u"Исправить")}, 0};
}

std::optional<MessageBoxRequest> mailOutcomeRequest(const MailOutcome &outcome)
{
    if (outcome.result == MailResult::Sent)
        return std::nullopt;
    QString text = resultText(outcome.result);
    if (!outcome.detail.isEmpty())
        text += u'|' + outcome.detail;
    return MessageBoxRequest{kNotSentTitle, text, MessageIcon::Error, {kCloseButton}, 0};
}

MessageBoxRequest mailNotConfiguredRequest()
{
    return {kNotSentTitle,
            QStringLiteral(u" Не задан сервер исходящей почты (SMTP) !|"
                           u"Укажите сервер, порт, учетную запись и пароль в меню \"Окно\" -> \"Электронная почта\"."),
            MessageIcon::Warning, {kCloseButton}, 0};
}

} // namespace kovrida
