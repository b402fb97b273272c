#pragma once

#include "store/TableDef.h"

#include <QString>

namespace kovrida {

// Whether the tables of the file are the data folder's (and so a server's, when one is named), not the
// user's list layouts, a memory table or a file chosen when opened.
bool keptInDataFolder(DataFile file);

// Where the files of the tables are: the data folder holds plat.dat, CdKBK.dat, GrKBK.dat and
// RArchive/RArchive.dat; the list layouts live in a per-user file elsewhere. With a server named,
// the tables of the data folder's files live in its database instead (one schema a file), and the
// per-user file, memory tables and chosen files stay on this computer.
struct StorePaths {
    QString dataFolder;
    QString listFormatFile; // full name of ListFormat.kvb
    QString server;         // PostgreSQL URL ("postgresql://user@host/database"); empty: the data folder
    // The server's password from the desktop keyring, for a URL that names none; kept in memory only:
    // never written to a file nor shown. Empty: ~/.pgpass (or no password) serves.
    QString serverPassword = {};

    bool onServer(DataFile file) const;

    // The full name of the file; empty for tables in memory or in files chosen when opened.
    QString filePath(DataFile file) const;
};

} // namespace kovrida
