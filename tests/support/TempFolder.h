#pragma once

#include <QString>
#include <QTemporaryDir>

namespace kovrida::test {

// A fresh folder for one test, removed with everything in it when the object goes.
class TempFolder {
public:
    TempFolder();
    QString path() const { return mDir.path(); }
    QString file(const QString &name) const { return mDir.filePath(name); }

private:
    QTemporaryDir mDir;
};

} // namespace kovrida::test
