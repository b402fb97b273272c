#include "directories/bik/BikDownload.h"

#include "store/Dates.h"
#include "tests/directories/ImportFixture.h"
#include "tests/support/LocalHttpServer.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <functional>

namespace kovrida::test {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

const QString kNoDirectory = u" На серверах в сети Internet отсутствует справочник БИК !"_s;
const QString kDownloadFailed = u" Ошибка при загрузке файла по протоколу HTTP: "_s;

QByteArray versionFile(const QByteArray &fileKey = "File1", const QByteArray &url = "/files/bank.kvd",
                       const QByteArray &records = "2")
{
    return "[BIK]\r\n" + fileKey + "=" + url + "\r\nDate=18.05.2023\r\nSize2=12\r\nRecord1=" + records + "\r\n";
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

class BikImportInternetTest : public ImportFixture {
protected:
    void SetUp() override { qputenv("no_proxy", "127.0.0.1"); }

    BikImportInternet internet(HttpDownloadOptions options = {})
    {
        options.connectTimeout = 2s;
        options.stallTimeout = 1s;
        return BikImportInternet(*store.session, store.box, {server.url(u"/one"_s), server.url(u"/two"_s)},
                                 temporary.path(), options);
    }
    BikServerOffer offerOf(const QString &path) const
    {
        return {1, u"127.0.0.1"_s, server.url(path), parseDate(u"18.05.2023"_s).value_or(kNoDate), 1, 1};
    }
    QStringList temporaryFiles() const
    {
        return QDir(temporary.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    }

    LocalHttpServer server;
};

TEST(BikVersionFileTest, ReadsTheEntriesOfItsServer)
{
    struct Case {
        const char *name;
        QByteArray text;
        int server;
        QString url;
        bool usable;
    };
    const Case cases[] = {
        {"complete", "[BIK]\r\nFile1=http://a.ru/bank.kvd\r\nDate=18.05.2023\r\nSize2=120\r\nRecord1=1500\r\n", 1,
         u"http://a.ru/bank.kvd"_s, true},
        {"names in any case, quotes, other sections",
         "[Other]\nFile2=http://wrong\n[bik]\n file2 = \"http://b.com/bank.kvd\" \nDATE=18.05.2023\nsize2=1\nrecord1=2\n", 2,
         u"http://b.com/bank.kvd"_s, true},
        {"no address for this server", "[BIK]\nFile1=http://a.ru/bank.kvd\nDate=18.05.2023\nSize2=1\nRecord1=2\n", 2, {}, false},
        {"zero size", "[BIK]\nFile1=http://a.ru/bank.kvd\nDate=18.05.2023\nSize2=0\nRecord1=2\n", 1, u"http://a.ru/bank.kvd"_s, false},
        {"date of another form", "[BIK]\nFile1=http://a.ru/bank.kvd\nDate=2023-05-18\nSize2=1\nRecord1=2\n", 1,
         u"http://a.ru/bank.kvd"_s, false},
        {"a web page", "<html><body>File1=http://a.ru/bank.kvd</body></html>", 1, {}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const BikVersionFile file = parseBikVersionFile(c.text, c.server);
        EXPECT_EQ(file.url, c.url);
        EXPECT_EQ(file.isUsable(), c.usable);
    }
}

TEST(MakerServersTest, ComeFromThePreferencesOrTheMakersOwn)
{
    TempFolder folder;
    QSettings preferences(folder.file(u"preferences.ini"_s), QSettings::IniFormat);
    const MakerServers makers = MakerServers::fromPreferences(preferences);
    EXPECT_TRUE(makers.address(1).startsWith(u"https://"_s));
    EXPECT_NE(makers.address(1), makers.address(2));

    preferences.setValue(u"ServerUrl1"_s, u"http://mirror.example/"_s);
    preferences.setValue(u"ServerUrl2"_s, u"  "_s);
    const MakerServers configured = MakerServers::fromPreferences(preferences);
    EXPECT_EQ(configured.address(1), u"http://mirror.example"_s);
    EXPECT_EQ(configured.address(2), makers.address(2));
}

TEST_F(BikImportInternetTest, OffersTheDistributionOfTheFirstServer)
{
    server.serve(u"/one/_version"_s, {200, versionFile()});

    const auto offer = internet().findOffer(1);

    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->server, 1);
    EXPECT_EQ(offer->host, u"127.0.0.1"_s);
    EXPECT_EQ(offer->url, server.url(u"/files/bank.kvd"_s));
    EXPECT_EQ(formatDate(offer->version), u"18.05.2023"_s);
    EXPECT_EQ(offer->records, 2);
    EXPECT_EQ(offer->sizeKb, 12);
    EXPECT_EQ(server.requests(u"/two/_version"_s), 0);
    EXPECT_EQ(shown(), QStringList{});
    EXPECT_EQ(temporaryFiles(), QStringList{});
}

TEST_F(BikImportInternetTest, AsksTheOtherServerWhenTheFirstGivesNoAddress)
{
    server.serve(u"/one/_version"_s, {200, versionFile("File2", "http://127.0.0.1/elsewhere.kvd")});
    server.serve(u"/two/_version"_s, {200, versionFile("File2")});

    const auto offer = internet().findOffer(1);

    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->server, 2);
    EXPECT_EQ(offer->url, server.url(u"/files/bank.kvd"_s));
    EXPECT_EQ(server.requests(u"/one/_version"_s), 1);
}

TEST_F(BikImportInternetTest, WithoutAUsableVersionFileSaysThereIsNoDirectory)
{
    struct Case {
        const char *name;
        std::function<void()> serve;
    };
    const Case cases[] = {
        {"no version files", [] {}},
        {"an empty version file", [&] { server.serve(u"/one/_version"_s, {200, {}}); }},
        {"a version file cut short", [&] { server.serve(u"/one/_version"_s, {200, versionFile(), true}); }},
        {"no records", [&] { server.serve(u"/one/_version"_s, {200, versionFile("File1", "/bank.kvd", "0")}); }},
        {"an address that is no web address", [&] { server.serve(u"/one/_version"_s, {200, versionFile("File1", "file:///etc/passwd")}); }},
        {"a version file too large", [&] { server.serve(u"/one/_version"_s, {200, versionFile() + QByteArray(100000, ' ')}); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.serve();
        const auto shownBefore = store.box.shown().size();

        EXPECT_FALSE(internet().findOffer(1));

        ASSERT_EQ(store.box.shown().size(), shownBefore + 1);
        EXPECT_EQ(store.box.shown().back().text, kNoDirectory);
    }
}

// A server that cannot be reached cannot say that it has no directory.
TEST_F(BikImportInternetTest, TellsAFailedConnectionFromAServerWithoutTheDirectory)
{
    const QString refused = refusedAddress();
    const QString unreachable = u" Не удалось подключиться к серверам программы в сети Internet:| 127.0.0.1: Сервер не "
                                u"отвечает на подключение. (Failed to connect to 127.0.0.1 port "_s;
    struct Case {
        const char *name;
        QString first;
        QString second;
        QString shownStart;
    };
    const Case cases[] = {
        {"neither reached", refused, refused, unreachable},
        {"the first reached, without the directory", server.url(u"/one"_s), refused, kNoDirectory},
        {"the second reached, without the directory", refused, server.url(u"/two"_s), kNoDirectory},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        BikImportInternet internet(*store.session, store.box, {c.first, c.second}, temporary.path());

        EXPECT_FALSE(internet.findOffer(1));

        const QString text = store.box.shown().back().text;
        EXPECT_TRUE(text.startsWith(c.shownStart)) << text.toStdString();
        if (c.shownStart == unreachable) {
            EXPECT_TRUE(text.endsWith(u")|| Проверьте подключение к сети Internet (и настройки прокси-сервера) и "
                                      u"повторите загрузку."_s)) << text.toStdString();
        }
    }
}

TEST_F(BikImportInternetTest, DownloadsAndImportsTheOffer)
{
    DistributionFile file;
    file.version(u"18.05.2023"_s).bank(u"044525593"_s, u"30101810200000000593"_s, u"Москва"_s, u"АЛЬФА-БАНК"_s);
    server.serve(u"/files/bank.kvd"_s, {200, contents(write(file))});
    qint64 received = 0;
    BikImportControl control;
    control.progress = [&](qint64 done, qint64) { received = std::max(received, done); };

    const BikImportResult result = internet().downloadAndImport(offerOf(u"/files/bank.kvd"_s), control);

    EXPECT_TRUE(result.committed());
    EXPECT_GT(received, 0);
    EXPECT_EQ(rows("BIKCode", {"NEWNUM", "TELEF"}), QStringList{u"044525593 | Москва"_s});
    EXPECT_EQ(shown(), QStringList{u" Загрузка справочников с кодами произведена успешно.|| Было записей в справочнике БИК:  0 |"
                                   u" Стало записей в справочнике БИК: 1"_s});
    EXPECT_EQ(temporaryFiles(), QStringList{});
}

TEST_F(BikImportInternetTest, AFailedDownloadChangesNothing)
{
    loadOldDirectories();
    const QStringList before = directories();
    struct Case {
        const char *name;
        LocalHttpServer::Reply reply;
        qint64 maxBytes;
        QString reason;
    };
    const Case cases[] = {
        {"not found", {404, "gone", false, {}}, HttpDownloadOptions::kDefaultMaxBytes, u"Сервер ответил: 404."_s},
        {"cut short", {200, QByteArray(5000, 'x'), true, {}}, HttpDownloadOptions::kDefaultMaxBytes,
         u"Соединение прервано до конца файла."_s},
        {"too large", {200, QByteArray(5000, 'x'), false, {}}, 1000, u"Файл больше допустимого размера (1\u00A0000 байт)."_s},
        {"silent server", {200, "late", false, 2500ms}, HttpDownloadOptions::kDefaultMaxBytes,
         u"Истекло время ожидания ответа сервера."_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = u"/files/"_s + QString::fromLatin1(c.name).replace(u' ', u'-');
        server.serve(path, c.reply);
        HttpDownloadOptions options;
        options.maxBytes = c.maxBytes;

        const BikImportResult result = internet(options).downloadAndImport(offerOf(path));

        EXPECT_FALSE(result.committed());
        EXPECT_EQ(store.box.shown().back().text, kDownloadFailed + server.url(path) + u"| "_s + c.reason);
        EXPECT_EQ(directories(), before);
        EXPECT_EQ(temporaryFiles(), QStringList{});
    }
}

TEST_F(BikImportInternetTest, AWebPageInsteadOfTheDistributionChangesNothing)
{
    loadOldDirectories();
    const QStringList before = directories();
    server.serve(u"/files/bank.kvd"_s, {200, "<html><body>Страница не найдена</body></html>", false, {}});

    const BikImportResult result = internet().downloadAndImport(offerOf(u"/files/bank.kvd"_s));

    EXPECT_TRUE(result.badFile);
    EXPECT_TRUE(store.box.shown().back().text.contains(u"не является справочником БИК"_s));
    EXPECT_EQ(directories(), before);
}

// A download replaces the local file only when all of it arrived.
TEST_F(BikImportInternetTest, ADownloadIsWholeOrNothing)
{
    const QString local = writeBytes(u"local.kvd"_s, "earlier copy");
    server.serve(u"/cut"_s, {200, QByteArray(5000, 'x'), true, {}});
    std::atomic<bool> cancel = true;
    HttpDownloadOptions cancelled;
    cancelled.cancel = &cancel;
    struct Case {
        const char *name;
        QString url;
        HttpDownloadOptions options;
        QString reason;
    };
    const Case cases[] = {
        {"cut short", server.url(u"/cut"_s), {}, u"Соединение прервано до конца файла."_s},
        {"not a web address", u"file://"_s + local, {}, u"Неверный адрес: загружаются только адреса http и https."_s},
        {"cancelled", server.url(u"/cut"_s), cancelled, u"Загрузка отменена."_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(downloadToFile(c.url, local, c.options), DownloadFailure{c.reason});
        EXPECT_EQ(contents(local), "earlier copy");
    }
    EXPECT_FALSE(downloadFile(server.url(u"/cut"_s), local, &store.box, cancelled));
    EXPECT_EQ(shown(), QStringList{}) << "a download the user cancelled needs no message";

    const QByteArray body(300000, 'k');
    server.serve(u"/whole"_s, {200, body, false, {}});
    EXPECT_TRUE(downloadFile(server.url(u"/whole"_s), local, &store.box));
    EXPECT_EQ(contents(local), body);
}

} // namespace
} // namespace kovrida::test
