#include "output/mail/MailSending.h"

#include "output/Curl.h"
#include "output/mail/MailMessage.h"
#include "output/mail/MimeMessage.h"
#include "output/mail/SmtpSettings.h"

#include <QDateTime>

#include <cstring>

namespace kovrida {

namespace {

// The message as libcurl reads it, in pieces.
struct Upload {
    QByteArray bytes;
    qsizetype sent = 0;
};

size_t readPiece(char *buffer, size_t size, size_t count, void *context)
{
    auto &upload = *static_cast<Upload *>(context);
    const size_t piece = std::min(size * count, size_t(upload.bytes.size() - upload.sent));
    std::memcpy(buffer, upload.bytes.constData() + upload.sent, piece);
    upload.sent += qsizetype(piece);
    return piece;
}

// The server's answers to a command are not wanted.
size_t discard(char *, size_t size, size_t count, void *)
{
    return size * count;
}

// Called by libcurl at least once a second while it waits.
int checkCancel(void *cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const std::atomic<bool> *>(cancel)->load() ? 1 : 0;
}

QByteArray serverUrl(const SmtpSettings &settings)
{
    const QString scheme = settings.encryption == SmtpEncryption::Smtps ? QStringLiteral("smtps") : QStringLiteral("smtp");
    return (scheme + QStringLiteral("://") + settings.server.trimmed() + u':' + QString::number(settings.port)).toUtf8();
}

MailResult resultOf(CURLcode code)
{
    switch (code) {
    case CURLE_OK:
        return MailResult::Sent;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_USE_SSL_FAILED:
    case CURLE_LOGIN_DENIED:
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_AUTH_ERROR:
        return MailResult::ConnectionProblem;
    case CURLE_SEND_ERROR:
    case CURLE_UPLOAD_FAILED:
    case CURLE_BAD_FUNCTION_ARGUMENT:
        return MailResult::FormatProblem;
    default:
        return MailResult::UnknownProblem;
    }
}

// A transfer set up for the server and the login of `settings`.
CurlHandle connection(const SmtpSettings &settings, const MailSendOptions &options, char *errorText)
{
    CurlHandle curl = newCurlHandle();
    if (!curl)
        return curl;
    CURL *c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, serverUrl(settings).constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_USERNAME, settings.account.trimmed().toUtf8().constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, settings.password.toUtf8().constData());
    if (!settings.caFile.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, settings.caFile.toUtf8().constData());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(options.connectTimeout.count()));
    curl_easy_setopt(c, CURLOPT_TIMEOUT, long(options.totalTimeout.count()));
    if (options.cancel) {
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, checkCancel);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, options.cancel);
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    }
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, discard);
    return curl;
}

MailOutcome perform(CURL *curl, const char *errorText)
{
    const CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_OK)
        return {MailResult::Sent, {}};
    const QString detail = QString::fromUtf8(errorText);
    return {resultOf(code), detail.isEmpty() ? QString::fromUtf8(curl_easy_strerror(code)) : detail};
}

const QString kIncompleteSettings = QStringLiteral(u"Не заданы сервер или учетная запись SMTP");
const QString kNoRecipients = QStringLiteral(u"Не указан ни один получатель");

} // namespace

MailOutcome sendMail(const SmtpSettings &settings, const MailMessage &message, const MailSendOptions &options)
{
    if (!settings.isComplete())
        return {MailResult::ConnectionProblem, kIncompleteSettings};
    const QStringList recipients = message.envelopeRecipients();
    if (recipients.isEmpty())
        return {MailResult::FormatProblem, kNoRecipients};

    char errorText[CURL_ERROR_SIZE] = {};
    const CurlHandle curl = connection(settings, options, errorText);
    if (!curl)
        return {MailResult::UnknownProblem, {}};
    CurlList envelope;
    for (const QString &address : recipients)
        envelope.reset(curl_slist_append(envelope.release(), ('<' + address.toUtf8() + '>').constData()));
    Upload upload{mimeMessage(message, QDateTime::currentDateTime()), 0};
    curl_easy_setopt(curl.get(), CURLOPT_MAIL_FROM, ('<' + mailboxOf(message.sender).toUtf8() + '>').constData());
    curl_easy_setopt(curl.get(), CURLOPT_MAIL_RCPT, envelope.get());
    curl_easy_setopt(curl.get(), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_READFUNCTION, readPiece);
    curl_easy_setopt(curl.get(), CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl.get(), CURLOPT_INFILESIZE_LARGE, curl_off_t(upload.bytes.size()));
    return perform(curl.get(), errorText);
}

MailOutcome checkMailLogin(const SmtpSettings &settings, const MailSendOptions &options)
{
    if (!settings.isComplete())
        return {MailResult::ConnectionProblem, kIncompleteSettings};
    char errorText[CURL_ERROR_SIZE] = {};
    const CurlHandle curl = connection(settings, options, errorText);
    if (!curl)
        return {MailResult::UnknownProblem, {}};
    // With no recipient and nothing to upload, libcurl connects, logs in and sends this one command.
    curl_easy_setopt(curl.get(), CURLOPT_CUSTOMREQUEST, "NOOP");
    return perform(curl.get(), errorText);
}

} // namespace kovrida
