#pragma once

#include <QIODevice>
#include <QString>

#include <memory>

struct zip;
struct zip_file;

namespace kovrida {

// A read-only stream over the only file of a zip archive, unpacked as it is read, so that a
// parser can take the archive's content like a plain file. It never gives more bytes than the
// archive declares for the file, which the caller checks (size()) before reading.
class ZipEntryDevice : public QIODevice {
public:
    // Opens the archive at `path` when it holds exactly one file and that file is named *.xml.
    // Returns nullptr and a Russian message in `error` for a damaged archive, one without such a
    // file, with several files, or with an encrypted one. The caller owns the device.
    static std::unique_ptr<ZipEntryDevice> openOnlyXml(const QString &path, QString &error);

    ~ZipEntryDevice() override;

    QString entryName() const { return mEntryName; }
    bool isSequential() const override { return true; }
    qint64 size() const override { return mSize; }
    bool atEnd() const override { return mRemaining == 0 || mEnded; }
    // A read failed: the packed data is damaged.
    bool failed() const { return mFailed; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    struct ArchiveCloser { void operator()(zip *archive) const; };
    struct FileCloser { void operator()(zip_file *file) const; };
    using Archive = std::unique_ptr<zip, ArchiveCloser>;
    using File = std::unique_ptr<zip_file, FileCloser>;

    ZipEntryDevice(Archive archive, File file, const QString &entryName, qint64 size);

    Archive mArchive; // declared before mFile: the file is closed first
    File mFile;
    QString mEntryName;
    qint64 mSize = 0;
    qint64 mRemaining = 0;
    bool mEnded = false;
    bool mFailed = false;
};

} // namespace kovrida
