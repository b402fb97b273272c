#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <atomic>
#include <future>
#include <chrono>
#include <mutex>
#include <thread>

class QTcpSocket;

namespace kovrida::test {

// A small HTTP server on 127.0.0.1 (a free port) for the download tests, answering one request
// per connection from its own thread. Paths without a reply get 404.
class LocalHttpServer {
public:
    struct Reply {
        int status = 200;
        QByteArray body;
        bool cutShort = false;                 // declares twice the body's length, then hangs up
        std::chrono::milliseconds silence{0};  // waits this long before answering
    };

    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer &) = delete;
    LocalHttpServer &operator=(const LocalHttpServer &) = delete;

    void serve(const QString &path, Reply reply);
    // "http://127.0.0.1:port" followed by `path`.
    QString url(const QString &path = {}) const;
    int requests(const QString &path) const;

private:
    void run(std::promise<quint16> &port);
    void answer(QTcpSocket &socket);
    Reply replyFor(const QString &path);

    mutable std::mutex mMutex;
    QHash<QString, Reply> mReplies;
    QHash<QString, int> mRequests;
    std::atomic<bool> mStop{false};
    quint16 mPort = 0;
    std::thread mThread;
};

// "http://127.0.0.1:port" of a free port nothing listens on: a connection to it is refused.
QString refusedAddress();

} // namespace kovrida::test
