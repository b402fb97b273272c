#include "tests/output/SmtpTestServer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTcpServer>

namespace kovrida::test {

namespace {

constexpr int kStartMs = 30000;

} // namespace

SmtpTestServer::SmtpTestServer(const QString &folder, SmtpEncryption encryption) : mFolder(folder), mEncryption(encryption)
{
    mProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    mProcess.start(QStringLiteral(KOVRIDA_SYSTEM_PYTHON),
                   {QStringLiteral("-W"), QStringLiteral("ignore"), QStringLiteral(KOVRIDA_SMTP_SERVER_SCRIPT), folder,
                    encryption == SmtpEncryption::Smtps ? QStringLiteral("smtps") : QStringLiteral("starttls"), kAccount, kPassword});
    if (!mProcess.waitForStarted(kStartMs) || !mProcess.waitForReadyRead(kStartMs)) {
        ADD_FAILURE() << "the SMTP test server did not start";
        return;
    }
    mPort = mProcess.readLine().trimmed().toInt();
    EXPECT_GT(mPort, 0);
}

SmtpTestServer::~SmtpTestServer()
{
    mProcess.kill();
    mProcess.waitForFinished();
}

SmtpSettings SmtpTestServer::settings() const
{
    SmtpSettings settings;
    settings.server = QStringLiteral("127.0.0.1");
    settings.port = mPort;
    settings.account = kAccount;
    settings.password = kPassword;
    settings.encryption = mEncryption;
    settings.caFile = QDir(mFolder).filePath(QStringLiteral("cert.pem"));
    return settings;
}

std::vector<QJsonObject> SmtpTestServer::received() const
{
    std::vector<QJsonObject> messages;
    for (int n = 1;; ++n) {
        QFile file(QDir(mFolder).filePath(QString::number(n) + QStringLiteral(".json")));
        if (!file.open(QIODevice::ReadOnly))
            return messages;
        messages.push_back(QJsonDocument::fromJson(file.readAll()).object());
    }
}

int closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

} // namespace kovrida::test
