#include "directories/bik/BikDownload.h"

#include "shell/IniSection.h"

#include <QFile>
#include <QUrl>

namespace kovrida {

namespace {

const QString kSection = QStringLiteral("BIK");

qint64 number(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok && value > 0 ? value : 0;
}

} // namespace

BikVersionFile parseBikVersionFile(const QByteArray &text, int server)
{
    const auto values = iniSection(text, kSection);
    BikVersionFile file;
    file.url = values.value(QStringLiteral("FILE%1").arg(server));
    file.date = parseDate(values.value(QStringLiteral("DATE"))).value_or(kNoDate);
    file.sizeKb = number(values.value(QStringLiteral("SIZE2")));
    file.records = number(values.value(QStringLiteral("RECORD1")));
    return file;
}

BikImportInternet::BikImportInternet(Session &session, MessageBox &box, MakerServers servers,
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
    const VersionLookup second = readVersionFile(MakerServers::other(firstServer));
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
    if (!isWebAddress(versionUrl.toString()))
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
    if (!version.isUsable() || !isWebAddress(distribution.toString()))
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
