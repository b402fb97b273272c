#pragma once

#include "directories/BikImport.h"
#include "directories/BikImportServers.h"
#include "shell/HttpDownload.h"

#include <optional>

namespace kovrida {

// A distribution a server offers, as the window shows it before the download.
struct BikServerOffer {
    int server = 0;        // 1 or 2
    QString host;          // the server's host name ("Сервер в Internet")
    QString url;           // of the distribution
    DayNumber version = kNoDate;
    qint64 records = 0;
    qint64 sizeKb = 0;
};

// ImportBIK_Internet without its window: findOffer() looks for a distribution on the maker's
// servers, the window shows the offer, and downloadAndImport() fetches and imports it when the
// user agrees. Both block the calling thread (the window's).
class BikImportInternet {
public:
    // A version file is small; anything larger is not one.
    static constexpr qint64 kMaxVersionFileSize = 64 * 1024;

    // `download` sets the limits of both downloads (the version file keeps its own size limit).
    BikImportInternet(Session &session, MessageBox &box, BikImportServers servers, QString temporaryFolder,
                      HttpDownloadOptions download = {});

    // Reads "/_version" of server `firstServer` (the window picks it with BikImportServers::random),
    // and of the other server when the first gives no address for the distribution. The address may
    // be relative to the version file; only http and https addresses count. A server that cannot be
    // reached counts as one without a distribution, and no download error is shown. Without a usable
    // version file (no address, or a zero date, size or record count) shows " На серверах в сети
    // Internet отсутствует справочник БИК !" and gives nullopt.
    std::optional<BikServerOffer> findOffer(int firstServer);

    // Downloads the offered distribution into a temporary file (a failed download shows the download
    // routine's message) and imports the banks of Russia and the budget codes from it (BikImport).
    // When the import committed anything and the bank directory had or has records, shows the
    // success message.
    BikImportResult downloadAndImport(const BikServerOffer &offer, const BikImportControl &control = {});

private:
    std::optional<BikServerOffer> readVersionFile(int server);

    Session &mSession;
    MessageBox &mBox;
    BikImportServers mServers;
    QString mTemporaryFolder;
    HttpDownloadOptions mDownload;
};

} // namespace kovrida
