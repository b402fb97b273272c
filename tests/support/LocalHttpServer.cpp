#include "tests/support/LocalHttpServer.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

namespace kovrida::test {

namespace {

constexpr int kPollMs = 20;
constexpr int kReadMs = 2000;

QByteArray statusLine(int status)
{
    return "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Error") + "\r\n";
}

} // namespace

QString refusedAddress()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

LocalHttpServer::LocalHttpServer()
{
    std::promise<quint16> port;
    auto listening = port.get_future();
    mThread = std::thread([this, &port] { run(port); });
    mPort = listening.get();
}

LocalHttpServer::~LocalHttpServer()
{
    mStop = true;
    mThread.join();
}

void LocalHttpServer::serve(const QString &path, Reply reply)
{
    const std::lock_guard lock(mMutex);
    mReplies.insert(path, std::move(reply));
}

QString LocalHttpServer::url(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(mPort) + path;
}

int LocalHttpServer::requests(const QString &path) const
{
    const std::lock_guard lock(mMutex);
    return mRequests.value(path);
}

LocalHttpServer::Reply LocalHttpServer::replyFor(const QString &path)
{
    const std::lock_guard lock(mMutex);
    ++mRequests[path];
    return mReplies.value(path, Reply{404, "not here", false, {}});
}

void LocalHttpServer::run(std::promise<quint16> &port)
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    port.set_value(server.serverPort());
    while (!mStop) {
        if (!server.waitForNewConnection(kPollMs))
            continue;
        std::unique_ptr<QTcpSocket> socket(server.nextPendingConnection());
        answer(*socket);
    }
}

void LocalHttpServer::answer(QTcpSocket &socket)
{
    QByteArray request;
    while (!request.contains("\r\n\r\n") && socket.waitForReadyRead(kReadMs))
        request += socket.readAll();
    const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
    const Reply reply = replyFor(QString::fromUtf8(words.value(1)));
    for (auto waited = std::chrono::milliseconds(0); waited < reply.silence && !mStop; waited += std::chrono::milliseconds(kPollMs))
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
    const qsizetype declared = reply.cutShort ? reply.body.size() * 2 : reply.body.size();
    socket.write(statusLine(reply.status) + "Content-Length: " + QByteArray::number(declared)
                 + "\r\nConnection: close\r\n\r\n" + reply.body);
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(kReadMs)) {
    }
    socket.disconnectFromHost();
    if (socket.state() != QAbstractSocket::UnconnectedState)
        socket.waitForDisconnected(kReadMs);
}

} // namespace kovrida::test
