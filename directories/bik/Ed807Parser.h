#pragma once

#include "directories/bik/Ed807Reader.h"

#include <QHash>
#include <QXmlStreamReader>

class QIODevice;

namespace kovrida {

// Reads the XML text of one ED807 directory from a device, entry by entry (see readEd807 for
// what it accepts and what it makes of the entries). One parser reads one device once.
class Ed807Parser {
public:
    // `shownName` names the file in messages ("«bik.xml»"); `progress` may be empty.
    Ed807Parser(QIODevice &device, const QString &shownName, const std::function<void(int)> &progress);

    // The directory, or nullopt and a Russian message in `error`.
    std::optional<Ed807Directory> parse(QString &error);

private:
    bool readRootStart();
    bool readHeader();
    void readEntries();
    void readPartInfo();
    void readEntry();
    bool readParticipant(Ed807Bank &bank);
    void readSwift(Ed807Bank &bank);
    bool readAccount(Ed807Bank &bank);
    void keep(Ed807Bank &&bank);
    void reportProgress(bool last);

    QString text(QLatin1StringView attribute) const;
    // Reads an ISO date attribute into `date`, left invalid when absent; false when the value is
    // not a date, or absent though required.
    bool readDate(QLatin1StringView attribute, bool required, QDate &date) const;
    // A participant or an account the file marks as gone: by its status, or by a date of
    // exclusion not after the business day.
    bool isGone(const QString &status, QLatin1StringView goneStatus, const QDate &dateOut) const;
    bool fail(const QString &message);
    bool failEntry(const QString &bik, const QString &problem);
    QString errorMessage() const;

    QXmlStreamReader mXml;
    QString mShownName;
    std::function<void(int)> mProgress;
    Ed807Directory mDirectory;
    QHash<QString, std::size_t> mIndexByBik;
    int mEntriesRead = 0;
    bool mRootSeen = false;
};

} // namespace kovrida
