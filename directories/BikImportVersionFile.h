#pragma once

#include "store/Dates.h"

#include <QByteArray>
#include <QString>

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

} // namespace kovrida
