#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace kovrida::test {

// A PostgreSQL server of the tests' own: a cluster made by initdb in a temporary folder, started by
// pg_ctl on a free port of 127.0.0.1 (as the unprivileged user `nobody` when the tests run as root,
// for the server refuses root), and stopped when the test program ends. The user `kovrida` is let in
// without a password; `stranger` only with the password "secret".
class TestServer {
public:
    // The server of this test program, started on first use.
    static TestServer &instance();
    ~TestServer();

    // A URL of a new, empty database of the server.
    QString newDatabase();
    // The URL of a database (with the user, password and database of the URL's own when given).
    QString url(const QString &database, const QString &user = QStringLiteral("kovrida"), const QString &password = {}) const;
    int port() const { return mPort; }
    // Runs SQL in the maintenance database as `kovrida`; fails the test on an error.
    void run(const QString &sql) const;

private:
    TestServer();
    bool start();
    bool serverTool(const QString &tool, const QStringList &arguments) const;

    QTemporaryDir mFolder;
    int mPort = 0;
    int mDatabases = 0;
};

} // namespace kovrida::test
