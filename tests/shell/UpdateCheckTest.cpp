// The update check against version files and packages served on 127.0.0.1: a newer version is
// offered, a package is installable only when its SHA-256 matches the version file's, and
// check-update of the command line.
#include "cli/UpdateCommand.h"
#include "shell/UpdateCheck.h"
#include "tests/support/CommandRun.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempFolder.h"

#include <QCryptographicHash>
#include <QFile>

#include <gtest/gtest.h>

namespace kovrida::test {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// The program's version date in these tests (a function: the day numbers are not ready before main).
DayNumber ourVersion()
{
    // This day is earlier than the published 20.01.2027, so lookups against these servers answer
    // Newer.
    return dayNumberFromDate(QDate(2026, 12, 12));
}
// The body served as the package, whose SHA-256 is the matching checksum.
const QByteArray kPackage = "the installation package, version of 20.01.2027";

QByteArray sha256(const QByteArray &data)
{
    // toHex gives lowercase digits. The parser test expects an uppercase checksum to be read back
    // as this lowercase form.
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

QByteArray versionFile(const QByteArray &date, const QByteArray &link, const QByteArray &checksum)
{
    // A "[Kovrida]" section with CRLF line ends. The Sha256 line is left out when the checksum is
    // empty, which the "no checksum" and "missing" cases use.
    QByteArray text = "[Kovrida]\r\nDate=" + date + "\r\nLink=" + link + "\r\n";
    return checksum.isEmpty() ? text : text + "Sha256=" + checksum + "\r\n";
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    // A missing file gives "(missing)", so comparisons against kPackage fail with readable output.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

class UpdateCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Keeps requests to the local server from going through any proxy set in the environment.
        qputenv("no_proxy", "127.0.0.1");
        server.serve(u"/files/kovrida_2027.01.20_amd64.deb"_s, {200, kPackage});
    }

    MakerServers servers() const { return {server.url(u"/one"_s), server.url(u"/two"_s)}; }
    void publish(const QByteArray &checksum, const QString &server1 = u"/one/_version"_s)
    {
        // The link is a path only, and the lookup resolves it against the server: the offered link
        // equals server.url of that path.
        server.serve(server1, {200, versionFile("20.01.2027", "/files/kovrida_2027.01.20_amd64.deb", checksum)});
    }
    ProgramUpdate offered()
    {
        const UpdateLookup lookup = findProgramUpdate(servers(), 1, ourVersion());
        EXPECT_EQ(lookup.availability, UpdateAvailability::Newer);
        return lookup.update;
    }

    LocalHttpServer server;
    TempFolder folder;
};

TEST(ProgramVersionFileTest, ReadsTheDateTheLinkAndTheChecksum)
{
    const QByteArray hash = sha256("x");
    struct Case {
        const char *name;
        QByteArray text;
        bool usable;
        QByteArray sha256;
    };
    // A 63-digit checksum is dropped but the file stays usable. A missing link or date makes the
    // file unusable. A section other than [Kovrida], here with LF line ends, yields nothing.
    const Case cases[] = {
        {"complete", versionFile("20.01.2027", "http://a.ru/k.deb", hash), true, hash},
        {"upper-case digits", versionFile("20.01.2027", "http://a.ru/k.deb", hash.toUpper()), true, hash},
        {"a checksum too short", versionFile("20.01.2027", "http://a.ru/k.deb", hash.left(63)), true, {}},
        {"no checksum", versionFile("20.01.2027", "http://a.ru/k.deb", {}), true, {}},
        {"no link", versionFile("20.01.2027", "", hash), false, hash},
        {"no date", versionFile("", "http://a.ru/k.deb", hash), false, hash},
        {"another section", "[BIK]\nDate=20.01.2027\nLink=http://a.ru/k.deb\n", false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramVersionFile file = parseProgramVersionFile(c.text);
        EXPECT_EQ(file.isUsable(), c.usable);
        EXPECT_EQ(file.sha256, c.sha256);
    }
}

TEST_F(UpdateCheckTest, ANewerVersionIsOfferedWithItsPackage)
{
    publish(sha256(kPackage));
    const UpdateLookup lookup = findProgramUpdate(servers(), 1, ourVersion());
    EXPECT_EQ(lookup.availability, UpdateAvailability::Newer);
    EXPECT_EQ(formatDate(lookup.update.date), u"20.01.2027"_s);
    EXPECT_EQ(lookup.update.link, server.url(u"/files/kovrida_2027.01.20_amd64.deb"_s));
    EXPECT_EQ(packageFileName(lookup.update), u"kovrida_2027.01.20_amd64.deb"_s);
    // A usable file from /one ends the search, so /two is never asked.
    EXPECT_EQ(server.requests(u"/two/_version"_s), 0);

    // The same date as the published one gives Current.
    EXPECT_EQ(findProgramUpdate(servers(), 1, dayNumberFromDate(QDate(2027, 1, 20))).availability, UpdateAvailability::Current);
}

TEST_F(UpdateCheckTest, TheOtherServerIsAskedWhenTheFirstGivesNoLink)
{
    server.serve(u"/two/_version"_s, {200, versionFile("20.01.2027", "", {})});
    publish({}, u"/one/_version"_s);
    // /two is asked once, and its file without a link does not end the search: Newer can only come
    // from /one's file.
    EXPECT_EQ(findProgramUpdate(servers(), 2, ourVersion()).availability, UpdateAvailability::Newer);
    EXPECT_EQ(server.requests(u"/two/_version"_s), 1);

    // A refused address and a path with nothing served give Unknown rather than an error.
    const MakerServers silent{refusedAddress(), server.url(u"/nothing"_s)};
    EXPECT_EQ(findProgramUpdate(silent, 1, ourVersion()).availability, UpdateAvailability::Unknown);
}

TEST_F(UpdateCheckTest, OnlyAPackageThatMatchesItsChecksumCanBeInstalled)
{
    struct Case {
        const char *name;
        QByteArray checksum;
        bool installable;
        QString says;
    };
    const Case cases[] = {
        {"matching", sha256(kPackage), true, u"совпадает с указанной на сервере"_s},
        {"mismatching", sha256("another package"), false, u"не совпадает"_s},
        {"missing", {}, false, u"Файл не проверен: сервер не указал его контрольную сумму SHA-256"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each round publishes anew before asking, so every case reads its own checksum.
        publish(c.checksum);
        const QString path = installationPackagePath(folder.path() + u'/', offered());
        EXPECT_TRUE(path.endsWith(u".deb"_s)) << path.toStdString();

        const UpdateDownload download = downloadUpdate(offered(), path);

        EXPECT_EQ(download.installable(), c.installable);
        // The downloaded file stays in place whether or not its checksum matched.
        EXPECT_EQ(contents(path), kPackage); // kept for the user to see, checked or not
        const MessageBoxRequest message = downloadMessage(download, true);
        EXPECT_TRUE(message.text.contains(c.says)) << message.text.toStdString();
        EXPECT_TRUE(message.text.contains(path)) << message.text.toStdString();
        // The note that installation was not started appears only when the package is not
        // installable.
        EXPECT_EQ(message.text.contains(u"Установка не запущена"_s), !c.installable);
    }
}

TEST_F(UpdateCheckTest, AFailedDownloadSaysSoAndLeavesNoFile)
{
    // The link points to a path that is not served, and the date is a day newer than ours.
    ProgramUpdate update{u"127.0.0.1"_s, server.url(u"/files/gone.deb"_s), ourVersion() + 1, sha256(kPackage)};
    const QString path = folder.file(u"gone.deb"_s);

    const UpdateDownload download = downloadUpdate(update, path);

    EXPECT_FALSE(download.installable());
    // A failed download leaves no partial file at the target path.
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(downloadMessage(download, true).text.startsWith(u" Не удалось выполнить загрузку файла с сервера !"_s));
}

class UpdateCommandTest : public UpdateCheckTest {
protected:
    // Either server may be asked first: both publish the same.
    void publishOnBoth(const QByteArray &checksum)
    {
        publish(checksum, u"/one/_version"_s);
        publish(checksum, u"/two/_version"_s);
    }
    CommandRun run(const QStringList &args, const MakerServers &to)
    {
        // Every run checks against our fixed version date and collects the exit code and both
        // output streams.
        return runCommand([&](QTextStream &out, QTextStream &err) { return runUpdateCommand(args, to, ourVersion(), out, err); });
    }
    CommandRun run(const QStringList &args) { return run(args, servers()); }
};

TEST_F(UpdateCommandTest, TellsOfTheNewerVersionAndDownloadsIt)
{
    publishOnBoth(sha256(kPackage));
    const CommandRun check = run({u"check-update"_s});
    EXPECT_EQ(check.exitCode, 0);
    // Both dates are printed in dd.mm.yyyy form.
    EXPECT_TRUE(check.out.startsWith(u"Доступно обновление от 20.01.2027 (сейчас Вы работаете с версией от 12.12.2026): "_s))
        << check.out.toStdString();

    const QString path = folder.file(u"package.deb"_s);
    const CommandRun matching = run({u"check-update"_s, u"--download"_s, path});
    EXPECT_EQ(matching.exitCode, 0) << matching.err.toStdString();
    EXPECT_EQ(contents(path), kPackage);
}

TEST_F(UpdateCommandTest, AnUncheckedPackageEndsWithOne)
{
    publishOnBoth({});
    const QString path = folder.file(u"package.deb"_s);
    const CommandRun unchecked = run({u"check-update"_s, u"--download"_s, path});
    // A package with no checksum is still downloaded, but the run ends with 1 and names the file's
    // path.
    EXPECT_EQ(unchecked.exitCode, 1);
    EXPECT_TRUE(unchecked.err.contains(u"Файл не проверен"_s)) << unchecked.err.toStdString();
    EXPECT_TRUE(unchecked.err.contains(path)) << unchecked.err.toStdString();

    // Exit code 3 when no server answers, and 2 when --download has no path after it.
    EXPECT_EQ(run({u"check-update"_s}, {refusedAddress(), refusedAddress()}).exitCode, 3);
    EXPECT_EQ(run({u"check-update"_s, u"--download"_s}).exitCode, 2);
}

} // namespace
} // namespace kovrida::test
