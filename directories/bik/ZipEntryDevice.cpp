#include "directories/bik/ZipEntryDevice.h"

#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <algorithm>
#include <limits>
#include <optional>

namespace kovrida {

namespace {

bool isFolder(const char *name)
{
    return QByteArray(name).endsWith('/');
}

bool isXml(const char *name)
{
    return QString::fromUtf8(name).endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive);
}

// The entries of the archive that are files, not folders; nullopt when a name cannot be read.
std::optional<std::vector<zip_uint64_t>> fileEntries(zip *archive)
{
    std::vector<zip_uint64_t> files;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const char *name = zip_get_name(archive, zip_uint64_t(index), ZIP_FL_ENC_GUESS);
        if (!name)
            return std::nullopt;
        if (!isFolder(name))
            files.push_back(zip_uint64_t(index));
    }
    return files;
}

bool isEncrypted(const zip_stat_t &stat)
{
    return (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE;
}

qint64 toSize(zip_uint64_t size)
{
    return qint64(std::min<zip_uint64_t>(size, std::numeric_limits<qint64>::max()));
}

} // namespace

void ZipEntryDevice::ArchiveCloser::operator()(zip *archive) const
{
    zip_discard(archive); // opened read-only: nothing to write back
}

void ZipEntryDevice::FileCloser::operator()(zip_file *file) const
{
    zip_fclose(file);
}

std::unique_ptr<ZipEntryDevice> ZipEntryDevice::openOnlyXml(const QString &path, QString &error)
{
    const QString archiveName = QStringLiteral("«%1»").arg(QFileInfo(path).fileName());
    const QString damaged = QStringLiteral("Архив %1 повреждён.").arg(archiveName);
    int code = 0;
    Archive archive(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!archive) {
        error = damaged;
        return nullptr;
    }
    const auto files = fileEntries(archive.get());
    if (!files) {
        error = damaged;
        return nullptr;
    }
    if (files->size() > 1) {
        error = QStringLiteral("В архиве %1 должен быть один XML-файл, а в нём файлов: %2.")
                    .arg(archiveName).arg(files->size());
        return nullptr;
    }
    const char *name = files->empty() ? nullptr : zip_get_name(archive.get(), files->front(), ZIP_FL_ENC_GUESS);
    if (!name || !isXml(name)) {
        error = QStringLiteral("В архиве %1 нет XML-файла.").arg(archiveName);
        return nullptr;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive.get(), files->front(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
        error = damaged;
        return nullptr;
    }
    if (isEncrypted(stat)) {
        error = QStringLiteral("Архив %1 защищён паролем: распакуйте его сами и укажите XML-файл.")
                    .arg(archiveName);
        return nullptr;
    }
    File file(zip_fopen_index(archive.get(), files->front(), 0));
    if (!file) {
        error = damaged;
        return nullptr;
    }
    std::unique_ptr<ZipEntryDevice> device(
        new ZipEntryDevice(std::move(archive), std::move(file), QString::fromUtf8(name), toSize(stat.size)));
    device->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    return device;
}

ZipEntryDevice::ZipEntryDevice(Archive archive, File file, const QString &entryName, qint64 size)
    : mArchive(std::move(archive)), mFile(std::move(file)), mEntryName(entryName), mSize(size), mRemaining(size)
{
}

ZipEntryDevice::~ZipEntryDevice() = default;

qint64 ZipEntryDevice::readData(char *data, qint64 maxSize)
{
    if (atEnd())
        return mFailed ? -1 : 0;
    const zip_int64_t read = zip_fread(mFile.get(), data, zip_uint64_t(std::min(maxSize, mRemaining)));
    if (read < 0) {
        mFailed = true;
        mEnded = true;
        return -1;
    }
    mEnded = read == 0;
    mRemaining -= read;
    return read;
}

qint64 ZipEntryDevice::writeData(const char *, qint64)
{
    return -1;
}

} // namespace kovrida
