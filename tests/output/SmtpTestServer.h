#pragma once

#include "output/mail/SmtpSettings.h"

#include <QJsonObject>
#include <QProcess>
#include <QString>

#include <vector>

namespace kovrida::test {

// An SMTP server on 127.0.0.1 for one test (smtp_test_server.py over aiosmtpd), with a
// self-signed certificate made for it and one account. What it receives is read back as Python's
// mail parser understood it.
class SmtpTestServer {
public:
    static inline const QString kAccount = QStringLiteral("buh@kovrida.test");
    static inline const QString kPassword = QStringLiteral(u"Секрет-42");

    // Starts the server in `folder`; the test fails (and settings() names no server) when it
    // does not start.
    SmtpTestServer(const QString &folder, SmtpEncryption encryption);
    ~SmtpTestServer();
    SmtpTestServer(const SmtpTestServer &) = delete;
    SmtpTestServer &operator=(const SmtpTestServer &) = delete;

    // The settings that reach this server as its account, trusting its certificate.
    SmtpSettings settings() const;

    // The messages received so far, in order: mail_from, rcpt_tos, headers, body, attachments.
    std::vector<QJsonObject> received() const;

private:
    QString mFolder;
    SmtpEncryption mEncryption;
    QProcess mProcess;
    int mPort = 0;
};

// A port on 127.0.0.1 where nothing listens (it was free a moment ago).
int closedPort();

} // namespace kovrida::test
