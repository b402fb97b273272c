#pragma once

#include "store/TableDef.h"

#include <QString>

namespace kovrida {

// Where the files of the tables are: the data folder holds plat.dat, CdKBK.dat, GrKBK.dat and
// RArchive/RArchive.dat; the list layouts live in a per-user file elsewhere.
struct StorePaths {
    QString dataFolder;
    QString listFormatFile; // full name of ListFormat.kvb

    // The full name of the file; empty for tables in memory or in files chosen when opened.
    QString filePath(DataFile file) const;
};

} // namespace kovrida
