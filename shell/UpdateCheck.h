#pragma once

#include "framework/MessageBox.h"
#include "shell/HttpDownload.h"
#include "shell/MakerServers.h"
#include "store/Dates.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace kovrida {

// What the version file of a maker's server ("/_version", INI layout) says of the newest program,
// in its section "Kovrida":
//   Date=12.12.2026                          the version date of the newest program
//   Link=/files/kovrida_2026.12.12_amd64.deb  its installation package (relative to the version file)
//   Sha256=9f86d081…                         the package's SHA-256 as 64 hexadecimal digits
// Nothing is offered without a link and a date; without a valid Sha256 the package is still
// offered, but never opened for installation.
struct ProgramVersionFile {
    QString link;
    DayNumber date = kNoDate;
    QByteArray sha256; // lower-case hexadecimal; empty when the file gives none that is valid

    bool isUsable() const { return !link.isEmpty() && date != kNoDate; }
};

ProgramVersionFile parseProgramVersionFile(const QByteArray &text);

// The newest program a server offers: the package's absolute address, its version date and its checksum.
struct ProgramUpdate {
    QString host; // the server's
    QString link;
    DayNumber date = kNoDate;
    QByteArray sha256;
};

enum class UpdateAvailability { Newer, Current, Unknown };

struct UpdateLookup {
    UpdateAvailability availability = UpdateAvailability::Unknown;
    ProgramUpdate update; // with Newer and Current
};

// Reads the version file of server `firstServer` and, when it gives no link and date, of the other,
// and compares the date found with `versionDate`, the program's own. Blocks the calling thread.
UpdateLookup findProgramUpdate(const MakerServers &servers, int firstServer, DayNumber versionDate,
                               const HttpDownloadOptions &options = {});

// Whether the downloaded package is the one the server described.
enum class PackageCheck { Matches, NoChecksum, Mismatch };

PackageCheck checkPackage(const QString &path, const QByteArray &sha256);

// How the download of a package ended: the failure, or the check of the file written to `path`.
struct UpdateDownload {
    QString path;
    std::optional<DownloadFailure> failure;
    PackageCheck check = PackageCheck::NoChecksum;

    // A package is opened for installation only when it arrived and matches its checksum.
    bool installable() const { return !failure && check == PackageCheck::Matches; }
};

// Downloads the package of `update` into `path` (replacing a file there) and checks it. A package
// that does not match stays in `path` for the user to see. Blocks the calling thread.
UpdateDownload downloadUpdate(const ProgramUpdate &update, const QString &path, const HttpDownloadOptions &options = {});

// Where the download for installation goes: the temporary folder, a new identifier and the
// extension of the package's name ("….deb").
QString installationPackagePath(const QString &temporaryFolder, const ProgramUpdate &update);

// The package's own file name, from its link ("kovrida_2026.12.12_amd64.deb").
QString packageFileName(const ProgramUpdate &update);

// The messages of the check.
MessageBoxRequest currentVersionMessage();
MessageBoxRequest noUpdateInformationMessage();
// The question asked before a download for installation.
MessageBoxRequest installQuestion();
// The end of a download: its failure; or, for a package kept (`forInstallation` false) or one that
// cannot be installed, where the file is and whether it was checked.
MessageBoxRequest downloadMessage(const UpdateDownload &download, bool forInstallation);

} // namespace kovrida
