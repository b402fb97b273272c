#include "tests/support/TestServer.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <cstdlib>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kovrida::test {

namespace {

// The limit applies to each tool run, initdb and pg_ctl alike. It is five minutes.
constexpr int kToolTimeoutMs = 300000; // initdb on a busy machine
constexpr const char *kUnprivilegedUser = "nobody";

// Asks the system for a port no one listens on.
int freePort()
{
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // The port is left at zero, so bind lets the system choose one, and getsockname reads it back.
    bind(probe, reinterpret_cast<sockaddr *>(&address), sizeof(address));
    getsockname(probe, reinterpret_cast<sockaddr *>(&address), &length);
    // The socket is closed so that the server can bind the same port.
    close(probe);
    return ntohs(address.sin_port);
}

// The command that runs a server tool: as `nobody` when we are root.
QString toolCommand(const QString &tool)
{
    const QString program = QStringLiteral(KOVRIDA_POSTGRESQL_BIN "/") + tool;
    if (geteuid() != 0)
        return program;
    const passwd *user = getpwnam(kUnprivilegedUser);
    // setpriv changes the real and effective user and group and drops supplementary groups.
    // serverTool splits this line back into program and arguments.
    return QStringLiteral("setpriv --reuid=%1 --regid=%2 --clear-groups %3").arg(user->pw_uid).arg(user->pw_gid).arg(program);
}

} // namespace

TestServer &TestServer::instance()
{
    // A function-local static: it is made on the first call and destroyed after main returns,
    // which is why the destructor cannot use QProcess.
    static TestServer server;
    return server;
}

TestServer::TestServer()
{
    // A failed start is reported as a test failure rather than thrown. Later connections then fail
    // in their own tests.
    if (!start())
        ADD_FAILURE() << "the test PostgreSQL server did not start";
}

TestServer::~TestServer()
{
    // Past the end of main: no Qt event loop to wait in, so the shell runs pg_ctl.
    const QString stop = toolCommand(QStringLiteral("pg_ctl")) + QStringLiteral(" -D '%1' -m immediate stop >/dev/null").arg(mFolder.filePath(QStringLiteral("data")));
    // Immediate mode does not wait for clients to disconnect, and the shell discards pg_ctl's
    // output.
    std::system(stop.toLocal8Bit().constData());
}

bool TestServer::serverTool(const QString &tool, const QStringList &arguments) const
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The C locale is set for every tool run.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(mFolder.path());
    // When setpriv is used, its options come before the tool's own arguments.
    QStringList command = QProcess::splitCommand(toolCommand(tool));
    const QString program = command.takeFirst();
    process.start(program, command + arguments);
    // A timeout and a non-zero exit both count as failure. The failure message includes stderr and
    // then stdout.
    if (!process.waitForFinished(kToolTimeoutMs) || process.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << ": " << process.readAllStandardError().toStdString() << process.readAllStandardOutput().toStdString();
        return false;
    }
    return true;
}

bool TestServer::start()
{
    if (geteuid() == 0) {
        const passwd *user = getpwnam(kUnprivilegedUser);
        // The folder is given to nobody, because initdb run as that user must create data inside
        // it.
        if (!user || chown(QFile::encodeName(mFolder.path()).constData(), user->pw_uid, user->pw_gid) != 0)
            return false;
    }
    const QString data = mFolder.filePath(QStringLiteral("data"));
    // kovrida becomes the cluster's superuser. Local socket logins are trusted, while TCP logins
    // need a scram password unless the rule added below matches first.
    if (!serverTool(QStringLiteral("initdb"), {QStringLiteral("-D"), data, QStringLiteral("-U"), QStringLiteral("kovrida"), QStringLiteral("-E"), QStringLiteral("UTF8"),
                                               QStringLiteral("--locale=C"), QStringLiteral("--auth-local=trust"), QStringLiteral("--auth-host=scram-sha-256"), QStringLiteral("--no-sync")}))
        return false;
    // The tests' own user comes in from this computer without a password; every other one needs its own.
    QFile hba(data + QStringLiteral("/pg_hba.conf"));
    if (!hba.open(QIODevice::ReadOnly))
        return false;
    // PostgreSQL uses the first pg_hba.conf line that matches, so the kovrida rule must precede
    // the ones initdb wrote.
    const QByteArray rules = "host all kovrida 127.0.0.1/32 trust\n" + hba.readAll();
    hba.close();
    // The file is rewritten whole, and a short write counts as failure.
    if (!hba.open(QIODevice::WriteOnly | QIODevice::Truncate) || hba.write(rules) != rules.size())
        return false;
    hba.close();
    mPort = freePort();
    // The Unix socket goes into the temporary folder. fsync, synchronous commit and full-page
    // writes are off.
    const QString options = QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1 -c fsync=off -c synchronous_commit=off -c full_page_writes=off")
                                .arg(mPort)
                                .arg(mFolder.path());
    // -w makes pg_ctl return only once the server accepts connections, so the following run() can
    // connect.
    if (!serverTool(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), data, QStringLiteral("-o"), options, QStringLiteral("-l"), mFolder.filePath(QStringLiteral("server.log")),
                                               QStringLiteral("-w"), QStringLiteral("start")}))
        return false;
    // A failure here is only an EXPECT in run(), so start() still returns true.
    run(QStringLiteral("CREATE ROLE stranger LOGIN PASSWORD 'secret'"));
    return true;
}

QString TestServer::url(const QString &database, const QString &user, const QString &password) const
{
    const QString credentials = password.isEmpty() ? user : user + QLatin1Char(':') + password;
    return QStringLiteral("postgresql://%1@127.0.0.1:%2/%3").arg(credentials).arg(mPort).arg(database);
}

void TestServer::run(const QString &sql) const
{
    // Connects to the postgres maintenance database, so CREATE DATABASE does not run inside the
    // database it creates.
    PGconn *connection = PQconnectdb(url(QStringLiteral("postgres")).toUtf8().constData());
    PGresult *result = PQexec(connection, sql.toUtf8().constData());
    const ExecStatusType status = PQresultStatus(result);
    // PGRES_TUPLES_OK also lets statements that return rows pass.
    EXPECT_TRUE(status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) << sql.toStdString() << ": " << PQerrorMessage(connection);
    PQclear(result);
    PQfinish(connection);
}

QString TestServer::newDatabase()
{
    // The name joins the process id and a per-server counter: process 4242 on its second call gets
    // test4242_2.
    const QString name = QStringLiteral("test%1_%2").arg(getpid()).arg(++mDatabases);
    run(QStringLiteral("CREATE DATABASE ") + name);
    return url(name);
}

} // namespace kovrida::test
