/*
 * Finds a distribution on one of two servers and imports it. findOffer tries the version file of
 * the chosen server, then that of the other. readVersionFile downloads the file to a scratch file,
 * parses it and resolves the distribution's address against it. downloadAndImport later fetches
 * that address with the caller's progress and cancel and passes the file to BikImport for the
 * banks of Russia.
 */
#include "directories/BikImportInternet.h"

#include "directories/BikImportMessage.h"
#include "directories/BikImportScratchFile.h"
#include "directories/BikImportVersionFile.h"

#include <QFile>
#include <QUrl>

namespace kovrida {

namespace {

bool isWebAddress(const QUrl &url)
{
    // Only http or https addresses with a host count; any other scheme or a bare path is treated
    // as no address.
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
    auto offer = readVersionFile(firstServer);
    if (!offer)
        offer = readVersionFile(BikImportServers::other(firstServer));
    if (!offer)
        showImportMessage(mBox, QStringLiteral(u" На серверах в сети Internet отсутствует справочник БИК !"));
    return offer;
}

std::optional<BikServerOffer> BikImportInternet::readVersionFile(int server)
{
    const QUrl versionUrl(mServers.address(server) + QStringLiteral("/_version"));
    const BikImportScratchFile file(mTemporaryFolder);
    HttpDownloadOptions options = mDownload;
    // The version file keeps its own size limit and reports no progress, whatever the caller's
    // options say.
    options.maxBytes = kMaxVersionFileSize;
    options.progress = nullptr;
    if (!isWebAddress(versionUrl) || downloadToFile(versionUrl.toString(), file.path(), options))
        return std::nullopt;
    QFile text(file.path());
    if (!text.open(QIODevice::ReadOnly))
        return std::nullopt;
    const BikVersionFile version = parseBikVersionFile(text.readAll(), server);
    // A relative address resolves against the version file's folder; an absolute one stands as it
    // is.
    const QUrl distribution = versionUrl.resolved(QUrl(version.url));
    if (!version.isUsable() || !isWebAddress(distribution))
        return std::nullopt;
    return BikServerOffer{server, versionUrl.host(), distribution.toString(), version.date, version.records,
                          version.sizeKb};
}

BikImportResult BikImportInternet::downloadAndImport(const BikServerOffer &offer, const BikImportControl &control)
{
    const BikImportScratchFile file(mTemporaryFolder);
    HttpDownloadOptions options = mDownload;
    options.progress = control.progress;
    options.cancel = control.cancel;
    BikImportResult result;
    // A failed download returns as a bad file with nothing changed; a successful import replaces
    // this result whole.
    result.badFile = true;
    if (!downloadFile(offer.url, file.path(), &mBox, options)) {
        // A cancel during the download marks the banks Cancelled, so the caller can tell it from a
        // failed download.
        if (control.cancelled())
            result.banks = BikImportOutcome::Cancelled;
        return result;
    }
    result = BikImport(mSession, mBox, mTemporaryFolder, control).run(file.path(), BikCountry::Russia);
    // An import that committed only budget codes while the bank directory was and stayed empty
    // shows no success message.
    if (result.committed() && (result.banksBefore != 0 || result.banksAfter != 0))
        showImportSucceeded(mBox, result.banksBefore, result.banksAfter);
    return result;
}

} // namespace kovrida
