#include "directories/bik/BikDownload.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QRandomGenerator>
#include <QSettings>
#include <QUrl>

namespace kovrida {

namespace {

const QString kFirstKey = QStringLiteral("ServerUrl1");
const QString kSecondKey = QStringLiteral("ServerUrl2");
const QString kFirstDefault = QStringLiteral("https://www.veltrano.ru");
const QString kSecondDefault = QStringLiteral("https://www.veltrano.com");

QString preference(const QSettings &preferences, const QString &key, const QString &fallback)
{
    const QString value = preferences.value(key).toString().trimmed();
    return value.isEmpty() ? fallback : value;
}

QString withoutFinalSlash(QString address)
{
    while (address.endsWith(u'/'))
        address.chop(1);
    return address;
}

} // namespace

BikImportServers::BikImportServers(QString first, QString second)
    : mFirst(withoutFinalSlash(std::move(first))), mSecond(withoutFinalSlash(std::move(second)))
{
}

BikImportServers BikImportServers::fromPreferences(const QSettings &preferences)
{
    return {preference(preferences, kFirstKey, kFirstDefault), preference(preferences, kSecondKey, kSecondDefault)};
}

QString BikImportServers::address(int server) const
{
    return server == kFirst ? mFirst : mSecond;
}

int BikImportServers::random()
{
    return QRandomGenerator::global()->bounded(kFirst, kSecond + 1);
}

namespace {

const QString kSection = QStringLiteral("BIK");

QString unquoted(QString value)
{
    value = value.trimmed();
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
        value = value.mid(1, value.size() - 2).trimmed();
    return value;
}

// The keys (upper-cased) and values of the section.
QHash<QString, QString> sectionValues(const QByteArray &text)
{
    QHash<QString, QString> values;
    bool inSection = false;
    for (const QByteArray &rawLine : text.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.startsWith(u'[')) {
            inSection = line.endsWith(u']') && line.mid(1, line.size() - 2).trimmed().compare(kSection, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!inSection || equals <= 0 || line.startsWith(u';'))
            continue;
        const QString key = line.left(equals).trimmed().toUpper();
        if (!values.contains(key))
            values.insert(key, unquoted(line.mid(equals + 1)));
    }
    return values;
}

qint64 number(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok && value > 0 ? value : 0;
}

} // namespace

BikVersionFile parseBikVersionFile(const QByteArray &text, int server)
{
    const auto values = sectionValues(text);
    BikVersionFile file;
    file.url = values.value(QStringLiteral("FILE%1").arg(server));
    file.date = parseDate(values.value(QStringLiteral("DATE"))).value_or(kNoDate);
    file.sizeKb = number(values.value(QStringLiteral("SIZE2")));
    file.records = number(values.value(QStringLiteral("RECORD1")));
    return file;
}

namespace {

bool isWebAddress(const QUrl &url)
{
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") && !url.host().isEmpty();
}

} // namespace

BikImportInternet::BikImportInternet(Session &session, MessageBox &box, BikImportServers servers,
                                     QString temporaryFolder, HttpDownloadOptions download)
    : mSession(session), mBox(box), mServers(std::move(servers)), mTemporaryFolder(std::move(temporaryFolder)),
      mDownload(std::move(download))
{
}

std::optional<BikServerOffer> BikImportInternet::findOffer(int firstServer)
{
    const VersionLookup first = readVersionFile(firstServer);
    if (first.offer)
        return first.offer;
    const VersionLookup second = readVersionFile(BikImportServers::other(firstServer));
    if (second.offer)
        return second.offer;
    if (first.unreachable && second.unreachable)
        showImportMessage(mBox, QStringLiteral(u" Не удалось подключиться к серверам программы в сети Internet:| ")
                                    + *second.unreachable
                                    + QStringLiteral(u"|| Проверьте подключение к сети Internet (и настройки прокси-сервера) "
                                                     u"и повторите загрузку."));
    else
        showImportMessage(mBox, QStringLiteral(u" На серверах в сети Internet отсутствует справочник БИК !"));
    return std::nullopt;
}

BikImportInternet::VersionLookup BikImportInternet::readVersionFile(int server)
{
    const QUrl versionUrl(mServers.address(server) + QStringLiteral("/_version"));
    if (!isWebAddress(versionUrl))
        return {};
    const BikImportScratchFile file(mTemporaryFolder);
    HttpDownloadOptions options = mDownload;
    options.maxBytes = kMaxVersionFileSize;
    options.progress = nullptr;
    if (const auto failure = downloadToFile(versionUrl.toString(), file.path(), options)) {
        if (failure->connected)
            return {};
        return {std::nullopt, versionUrl.host() + QStringLiteral(u": ") + failure->reason};
    }
    QFile text(file.path());
    if (!text.open(QIODevice::ReadOnly))
        return {};
    const BikVersionFile version = parseBikVersionFile(text.readAll(), server);
    const QUrl distribution = versionUrl.resolved(QUrl(version.url));
    if (!version.isUsable() || !isWebAddress(distribution))
        return {};
    return {BikServerOffer{server, versionUrl.host(), distribution.toString(), version.date, version.records,
                           version.sizeKb},
            std::nullopt};
}

BikImportResult BikImportInternet::downloadAndImport(const BikServerOffer &offer, const BikImportControl &control)
{
    const BikImportScratchFile file(mTemporaryFolder);
    HttpDownloadOptions options = mDownload;
    options.progress = control.progress;
    options.cancel = control.cancel;
    BikImportResult result;
    result.badFile = true;
    if (!downloadFile(offer.url, file.path(), &mBox, options)) {
        if (control.cancelled())
            result.banks = BikImportOutcome::Cancelled;
        return result;
    }
    result = BikImport(mSession, mBox, mTemporaryFolder, control).run(file.path(), BikCountry::Russia);
    if (result.committed() && (result.banksBefore != 0 || result.banksAfter != 0))
        showImportSucceeded(mBox, result.banksBefore, result.banksAfter);
    return result;
}

} // namespace kovrida
