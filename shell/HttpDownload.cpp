#include "shell/HttpDownload.h"

#include "framework/MessageBox.h"
#include "output/Curl.h"
#include "store/CountText.h"

#include <QBuffer>
#include <QSaveFile>

namespace kovrida {

namespace {

// The name the program gives itself on the network.
constexpr char kUserAgent[] = "Tessaly";
constexpr char kAllowedProtocols[] = "http,https";
constexpr long kMaxRedirects = 5;
// Below this many bytes a second for the stall timeout the server counts as silent.
constexpr long kStallBytesPerSecond = 1;

// What the callbacks share with the transfer. The body goes to `sink`, an open file or buffer.
struct Transfer {
    QIODevice &sink;
    QString sinkName; // the file's, for the message when it cannot be written
    const HttpDownloadOptions &options;
    qint64 received = 0;
    bool tooLarge = false;
    bool writeFailed = false;
    bool cancelled = false;
    char curlError[CURL_ERROR_SIZE] = {}; // libcurl's own account of a failure

    Transfer(QIODevice &into, QString name, const HttpDownloadOptions &opts)
        : sink(into), sinkName(std::move(name)), options(opts)
    {
    }
};

size_t writeChunk(char *data, size_t size, size_t count, void *context)
{
    auto &transfer = *static_cast<Transfer *>(context);
    const qint64 bytes = qint64(size * count);
    if (transfer.received + bytes > transfer.options.maxBytes) {
        transfer.tooLarge = true;
        return 0;
    }
    if (transfer.sink.write(data, bytes) != bytes) {
        transfer.writeFailed = true;
        return 0;
    }
    transfer.received += bytes;
    return size_t(bytes);
}

int reportProgress(void *context, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t)
{
    auto &transfer = *static_cast<Transfer *>(context);
    if (transfer.options.cancel && transfer.options.cancel->load()) {
        transfer.cancelled = true;
        return 1;
    }
    if (transfer.options.progress)
        transfer.options.progress(qint64(received), qint64(total));
    return 0;
}

QString sizeText(qint64 bytes)
{
    return countText(bytes) + QStringLiteral(u" байт");
}

// The failures that leave the server unreached.
bool isConnectionFailure(CURLcode code, CURL *curl)
{
    switch (code) {
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR: return true;
    case CURLE_OPERATION_TIMEDOUT: {
        curl_off_t connected = 0;
        curl_easy_getinfo(curl, CURLINFO_CONNECT_TIME_T, &connected);
        return connected == 0;
    }
    default: return false;
    }
}

QString failureReason(CURLcode code, CURL *curl, const Transfer &transfer)
{
    if (transfer.cancelled)
        return QStringLiteral(u"Загрузка отменена.");
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return QStringLiteral(u"Файл больше допустимого размера (%1).").arg(sizeText(transfer.options.maxBytes));
    if (transfer.writeFailed)
        return QStringLiteral(u"Не удалось записать файл %1: %2").arg(transfer.sinkName, transfer.sink.errorString());
    switch (code) {
    case CURLE_HTTP_RETURNED_ERROR: {
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        return QStringLiteral(u"Сервер ответил: %1.").arg(status);
    }
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL: return QStringLiteral(u"Неверный адрес: загружаются только адреса http и https.");
    case CURLE_COULDNT_RESOLVE_PROXY: return QStringLiteral(u"Не найден прокси-сервер.");
    case CURLE_COULDNT_RESOLVE_HOST: return QStringLiteral(u"Сервер не найден. Проверьте подключение к сети Internet.");
    case CURLE_COULDNT_CONNECT: return QStringLiteral(u"Сервер не отвечает на подключение.");
    case CURLE_OPERATION_TIMEDOUT: return QStringLiteral(u"Истекло время ожидания ответа сервера.");
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR: return QStringLiteral(u"Соединение прервано до конца файла.");
    case CURLE_TOO_MANY_REDIRECTS: return QStringLiteral(u"Слишком много перенаправлений.");
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR: return QStringLiteral(u"Не удалось установить защищенное соединение.");
    default: return QStringLiteral(u"Ошибка сети (код %1).").arg(int(code));
    }
}

DownloadFailure describeFailure(CURLcode code, CURL *curl, const Transfer &transfer)
{
    const QString reason = failureReason(code, curl, transfer);
    if (transfer.cancelled || !isConnectionFailure(code, curl))
        return {reason};
    const QString curlText = QString::fromLocal8Bit(transfer.curlError).trimmed();
    return {curlText.isEmpty() ? reason : reason + QStringLiteral(u" (") + curlText + u')', false};
}

void configure(CURL *curl, const QByteArray &url, curl_slist *headers, Transfer &transfer)
{
    const HttpDownloadOptions &options = transfer.options;
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, kUserAgent);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(options.connectTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, kStallBytesPerSecond);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(options.stallTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(options.totalTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.maxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &writeChunk);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &reportProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, transfer.curlError);
}

// Runs the transfer of `url` into the sink of `transfer`; nullopt when every byte arrived.
std::optional<DownloadFailure> perform(const QString &url, Transfer &transfer)
{
    const CurlHandle curl = newCurlHandle();
    // Ask every cache on the way, the proxy's included, for a fresh copy.
    curl_slist *headers = curl_slist_append(nullptr, "Cache-Control: no-cache");
    headers = curl_slist_append(headers, "Pragma: no-cache");
    const CurlList headerList(headers);
    if (!curl || !headers)
        return DownloadFailure{QStringLiteral(u"Не удалось начать загрузку: недостаточно памяти.")};
    configure(curl.get(), url.toUtf8(), headers, transfer);
    const CURLcode code = curl_easy_perform(curl.get());
    if (code != CURLE_OK)
        return describeFailure(code, curl.get(), transfer);
    return std::nullopt;
}

} // namespace

std::optional<DownloadFailure> downloadToFile(const QString &url, const QString &localPath, const HttpDownloadOptions &options)
{
    QSaveFile file(localPath);
    if (!file.open(QIODevice::WriteOnly))
        return DownloadFailure{QStringLiteral(u"Не удалось создать файл %1: %2").arg(localPath, file.errorString())};
    Transfer transfer(file, localPath, options);
    if (auto failure = perform(url, transfer)) {
        file.cancelWriting();
        return failure;
    }
    if (!file.commit())
        return DownloadFailure{QStringLiteral(u"Не удалось записать файл %1: %2").arg(localPath, file.errorString())};
    return std::nullopt;
}

std::optional<DownloadFailure> downloadToMemory(const QString &url, QByteArray &body, const HttpDownloadOptions &options)
{
    QByteArray received;
    QBuffer buffer(&received);
    buffer.open(QIODevice::WriteOnly);
    Transfer transfer(buffer, {}, options);
    if (auto failure = perform(url, transfer))
        return failure;
    buffer.close();
    body = std::move(received);
    return std::nullopt;
}

bool downloadFile(const QString &url, const QString &localPath, MessageBox *box, const HttpDownloadOptions &options)
{
    const auto failure = downloadToFile(url, localPath, options);
    const bool cancelled = options.cancel && options.cancel->load();
    if (failure && box && !cancelled) {
        MessageBoxRequest request;
        request.title = QStringLiteral(u"Сообщение");
        request.text = QStringLiteral(u" Ошибка при загрузке файла по протоколу HTTP: ") + url + QStringLiteral(u"| ") + failure->reason;
        request.icon = MessageIcon::Warning;
        box->show(request);
    }
    return !failure;
}

} // namespace kovrida
