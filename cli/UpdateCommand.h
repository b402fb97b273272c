#pragma once

#include "store/Dates.h"

#include <QStringList>

class QTextStream;

namespace kovrida {

class MakerServers;

// `check-update [--download FILE]`: asks the maker's servers for the newest program and prints
// whether it is newer than `versionDate`; with --download, a newer package is downloaded into FILE
// and checked against the SHA-256 the server gives. Exit 0 when the answer came (and the package
// matches); 1 when the package has no checksum or does not match (it is left in FILE, and `err`
// says so); 3 when no server answered or the download failed; 2 bad usage.
int runUpdateCommand(const QStringList &args, const MakerServers &servers, DayNumber versionDate, QTextStream &out,
                     QTextStream &err);

} // namespace kovrida
