#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>

namespace kovrida {

class MessageBox;

// How a download behaves. The defaults suit the program's own files over a slow line.
struct HttpDownloadOptions {
    static constexpr qint64 kDefaultMaxBytes = qint64(64) * 1024 * 1024;

    qint64 maxBytes = kDefaultMaxBytes;            // a larger file is refused, even while it arrives
    std::chrono::seconds connectTimeout{30};       // to reach the server (or the proxy)
    std::chrono::seconds stallTimeout{60};         // with no byte arriving for this long we give up
    std::chrono::seconds totalTimeout{30 * 60};    // the whole download, however slow
    // Called on the downloading thread with the bytes received and the size the server declared
    // (0 while it is not known).
    std::function<void(qint64 received, qint64 total)> progress;
    // When set, stops the download at the next chunk; the download then fails.
    const std::atomic<bool> *cancel = nullptr;
};

// Why a download failed: the reason in Russian ("Сервер ответил: 404."), and whether the server was
// reached at all. It was not when the connection failed (no network, an unknown host, a connection
// refused or timed out, no secure connection): then the server could not say whether it has the
// file, and the reason ends with libcurl's own account of the failure in brackets.
struct DownloadFailure {
    QString reason;
    bool connected = true;

    bool operator==(const DownloadFailure &) const = default;
};

// Downloads `url` into the local file `localPath`, as a whole or not at all: the file is written
// only when every byte arrived, so a failed download leaves `localPath` as it was (absent when it
// was absent). Only http and https are followed, redirects included; the proxy is the
// one the environment configures (http_proxy, https_proxy, no_proxy), and proxies and the server
// are told to send a fresh copy, never one they cached. A server's error status (404, 500, …) is
// a failure. Blocks the calling thread; any thread may call it.
//
// Returns nullopt on success, otherwise why it failed.
std::optional<DownloadFailure> downloadToFile(const QString &url, const QString &localPath,
                                      const HttpDownloadOptions &options = {});

// The same download kept in memory: `body` receives the whole body when every byte arrived and is
// left as it was otherwise. Meant for small answers; `options.maxBytes` bounds what is held.
std::optional<DownloadFailure> downloadToMemory(const QString &url, QByteArray &body,
                                                const HttpDownloadOptions &options = {});

// The program's shared download routine: downloadToFile, and on failure, when `box` is given, the
// message " Ошибка при загрузке файла по протоколу HTTP: " + url with the reason on the next line
// (none when the user cancelled). Returns whether the file arrived.
bool downloadFile(const QString &url, const QString &localPath, MessageBox *box,
                  const HttpDownloadOptions &options = {});

} // namespace kovrida
