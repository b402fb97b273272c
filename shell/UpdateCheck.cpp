/*
 * Looks for a newer program on the maker's servers and fetches its package. findProgramUpdate
 * reads the small "/_version" file of one server, then of the other. It parses the file's INI
 * section into a link, a date and a checksum, and compares the date with the program's.
 * downloadUpdate writes the package to a file, and checkPackage hashes it in chunks against the
 * server's SHA-256. downloadMessage and the other message builders turn each result into what the
 * user is told.
 */
#include "shell/UpdateCheck.h"

#include "framework/ButtonCaptions.h"
#include "framework/MessageRequests.h"
#include "output/NewIdentifier.h"
#include "shell/IniSection.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace kovrida {

namespace {

// Only this section of the version file is read.
const QString kSection = QStringLiteral("Kovrida");
const QString kVersionPath = QStringLiteral("/_version");
// A version file is small; anything larger is not one.
constexpr qint64 kMaxVersionFileSize = 64 * 1024;
constexpr qint64 kHashChunk = 1024 * 1024;

// Exactly 64 hex digits are required, lowered to match the lower-case output of toHex. Anything
// else gives an empty array, which later means no checksum.
QByteArray validSha256(const QString &text)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-fA-F]{64}$"));
    return hex.match(text).hasMatch() ? text.toLower().toLatin1() : QByteArray();
}

// The offer of one server; nullopt when it gives no usable version file.
std::optional<ProgramUpdate> readVersionFile(const QString &server, const HttpDownloadOptions &options)
{
    const QUrl versionUrl(server + kVersionPath);
    if (!isWebAddress(versionUrl.toString()))
        return std::nullopt;
    // The options are copied, so the caller's limits stay as they are; the 64 KiB cap and the
    // missing progress callback apply to this small fetch only.
    HttpDownloadOptions small = options;
    small.maxBytes = kMaxVersionFileSize;
    small.progress = nullptr;
    QByteArray text;
    if (downloadToMemory(versionUrl.toString(), text, small))
        return std::nullopt;
    const ProgramVersionFile version = parseProgramVersionFile(text);
    // The link is resolved against the version file's address. A link starting with a slash keeps
    // its scheme and host, a plain name is taken from its folder, and an absolute link stays as it
    // is.
    const QString link = versionUrl.resolved(QUrl(version.link)).toString();
    // The resolved link is checked as a web address too, not only the server's address.
    if (!version.isUsable() || !isWebAddress(link))
        return std::nullopt;
    return ProgramUpdate{versionUrl.host(), link, version.date, version.sha256};
}

std::optional<QByteArray> fileSha256(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Reading 1 MiB at a time keeps a large package out of memory.
    while (!file.atEnd())
        hash.addData(file.read(kHashChunk));
    return hash.result().toHex();
}

MessageBoxRequest message(const QString &title, const QString &text, MessageIcon icon)
{
    return {title, text, icon, buttonCaptions({StandardButton::Close})};
}

} // namespace

ProgramVersionFile parseProgramVersionFile(const QByteArray &text)
{
    const auto values = iniSection(text, kSection);
    return {values.value(QStringLiteral("LINK")), parseDate(values.value(QStringLiteral("DATE"))).value_or(kNoDate),
            validSha256(values.value(QStringLiteral("SHA256")))};
}

UpdateLookup findProgramUpdate(const MakerServers &servers, int firstServer, DayNumber versionDate,
                               const HttpDownloadOptions &options)
{
    // The second server is asked only when the first gives no usable offer.
    auto found = readVersionFile(servers.address(firstServer), options);
    if (!found)
        found = readVersionFile(servers.address(MakerServers::other(firstServer)), options);
    if (!found)
        return {};
    // Only a strictly later server date is Newer; equal dates are Current.
    return {versionDate < found->date ? UpdateAvailability::Newer : UpdateAvailability::Current, *found};
}

PackageCheck checkPackage(const QString &path, const QByteArray &sha256)
{
    // Without a checksum the file is not read at all.
    if (sha256.isEmpty())
        return PackageCheck::NoChecksum;
    // An unreadable file gives nullopt, which never equals the checksum and so counts as Mismatch.
    return fileSha256(path) == sha256 ? PackageCheck::Matches : PackageCheck::Mismatch;
}

UpdateDownload downloadUpdate(const ProgramUpdate &update, const QString &path, const HttpDownloadOptions &options)
{
    UpdateDownload download{path, {}, PackageCheck::NoChecksum};
    // A file left from before is removed first, so a failed download cannot leave it to be checked
    // as the new package.
    if (QFile::exists(path) && !QFile::remove(path)) {
        download.failure = DownloadFailure{QStringLiteral(u"Нет доступа к файлу: ") + path};
        return download;
    }
    download.failure = downloadToFile(update.link, path, options);
    // A download that reports no failure but leaves no file is still a failure.
    if (!download.failure && !QFile::exists(path))
        download.failure = DownloadFailure{QStringLiteral(u"Нет доступа к загруженному файлу !")};
    if (!download.failure)
        download.check = checkPackage(path, update.sha256);
    return download;
}

QString packageFileName(const ProgramUpdate &update)
{
    return QUrl(update.link).fileName();
}

QString installationPackagePath(const QString &temporaryFolder, const ProgramUpdate &update)
{
    const QString suffix = QFileInfo(packageFileName(update)).completeSuffix();
    // completeSuffix takes everything after the first dot: a name a.tar.gz gives .tar.gz, and a
    // name without a dot gets no extension.
    return temporaryFolder + newIdentifier() + (suffix.isEmpty() ? QString() : u'.' + suffix);
}

MessageBoxRequest currentVersionMessage()
{
    return message(QStringLiteral(u"Информация"), QStringLiteral(u" Вы работаете с современной версией программы Kovrida !"),
                   MessageIcon::Information);
}

MessageBoxRequest noUpdateInformationMessage()
{
    return noticeRequest(QStringLiteral(u" Не удалось получить информацию о наличии обновлений программы !"), MessageIcon::Warning);
}

MessageBoxRequest installQuestion()
{
    MessageBoxRequest question = questionRequest(
        QStringLiteral(u" Внимание !|| После загрузки установочного комплекта, программа будет| автоматически закрыта и "
                       u"запущено обновление версии.|| Если у Вас есть открытые окна с несохраненными данными - | обязательно "
                       u"выполните сохранение этих данных до обновления.|| Настоятельно рекомендуем до выполнения обновления "
                       u"версии| программы сделать резервную копию папки с программой и БД !|| Продолжить загрузку и установку "
                       u"обновления программы ?"),
        QStringLiteral(u"Вопрос ..."));
    // Makes the second button the default.
    question.defaultButton = 1;
    return question;
}

MessageBoxRequest downloadMessage(const UpdateDownload &download, bool forInstallation)
{
    // A failure is reported before any check, with its reason appended.
    if (download.failure)
        return noticeRequest(QStringLiteral(u" Не удалось выполнить загрузку файла с сервера !| ") + download.failure->reason,
                             MessageIcon::Warning);
    const QString where = QStringLiteral(u"| в файл: ") + download.path + QStringLiteral(u"||");
    switch (download.check) {
    case PackageCheck::Matches:
        return noticeRequest(QStringLiteral(u" Установочный комплект программы успешно загружен") + where
                                 + QStringLiteral(u" Его контрольная сумма SHA-256 совпадает с указанной на сервере.||"
                                                  u" Закройте программу и запустите установку обновления."),
                             MessageIcon::Information);
    case PackageCheck::NoChecksum:
        return noticeRequest(QStringLiteral(u" Установочный комплект программы загружен") + where
                                 + QStringLiteral(u" Файл не проверен: сервер не указал его контрольную сумму SHA-256.|")
                                 + (forInstallation ? QStringLiteral(u" Установка не запущена.|") : QString())
                                 + QStringLiteral(u" Запускайте его, только если уверены, что он получен от разработчика."),
                             MessageIcon::Warning);
    // Mismatch falls through to the error message below, the only one telling the user not to run
    // the file.
    case PackageCheck::Mismatch: break;
    }
    return noticeRequest(QStringLiteral(u" Установочный комплект программы загружен") + where
                             + QStringLiteral(u" Файл не прошел проверку: его контрольная сумма SHA-256 не совпадает| с "
                                              u"указанной на сервере - файл поврежден или подменен.|")
                             + (forInstallation ? QStringLiteral(u" Установка не запущена.|") : QString())
                             + QStringLiteral(u" Не запускайте этот файл."),
                         MessageIcon::Error);
}

} // namespace kovrida
