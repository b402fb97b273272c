#pragma once

#include "directories/bik/BikImport.h"
#include "shell/HttpDownload.h"
#include "shell/MakerServers.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace kovrida {

// The version file a server publishes at "/_version", in INI form:
//   [BIK]
//   File1=http://…/bank.kvd      the distribution for server 1 ("File2" for server 2)
//   Date=18.05.2023              its version date
//   Size2=2048                   its size in kilobytes
//   Record1=15000                its number of records
// Section and key names ignore letter case; blanks around values and quotes around them go.
struct BikVersionFile {
    QString url;
    DayNumber date = kNoDate;
    qint64 sizeKb = 0;
    qint64 records = 0;

    // A distribution is offered only when every value is there and none is zero.
    bool isUsable() const { return !url.isEmpty() && date != kNoDate && sizeKb > 0 && records > 0; }
};

// Reads the entries for server `server` (1 or 2). Whatever is missing, not a number or not a date
// reads as blank or zero, so a file that is no version file (an error page, say) is not usable.
BikVersionFile parseBikVersionFile(const QByteArray &text, int server);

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
    BikImportInternet(Session &session, MessageBox &box, MakerServers servers, QString temporaryFolder,
                      HttpDownloadOptions download = {});

    // Reads "/_version" of server `firstServer` (the window picks it with MakerServers::random),
    // and of the other server when the first gives no address for the distribution. The address may
    // be relative to the version file; only http and https addresses count. Without an offer gives
    // nullopt and tells why: when neither server could be reached, that the connection failed, with
    // the reason (libcurl's included); when a server answered without a usable version file (none,
    // no address, or a zero date, size or record count), " На серверах в сети Internet отсутствует
    // справочник БИК !".
    std::optional<BikServerOffer> findOffer(int firstServer);

    // Downloads the offered distribution into a temporary file (a failed download shows the download
    // routine's message) and imports the banks of Russia and the budget codes from it (BikImport).
    // When the import committed anything and the bank directory had or has records, shows the
    // success message.
    BikImportResult downloadAndImport(const BikServerOffer &offer, const BikImportControl &control = {});

private:
    // What the version file of one server gave: the offer, or nothing and, when the server could
    // not be reached, why.
    struct VersionLookup {
        std::optional<BikServerOffer> offer;
        std::optional<QString> unreachable;
    };

    VersionLookup readVersionFile(int server);

    Session &mSession;
    MessageBox &mBox;
    MakerServers mServers;
    QString mTemporaryFolder;
    HttpDownloadOptions mDownload;
};

} // namespace kovrida
