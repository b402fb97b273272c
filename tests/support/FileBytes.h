#pragma once

#include <QByteArray>
#include <QString>

namespace kovrida::test {

// The bytes of a file a test reads or writes; a file that cannot be read or written throws, so the
// test fails there and not on a later comparison.
QByteArray readBytes(const QString &path);
void writeBytes(const QString &path, const QByteArray &bytes);

} // namespace kovrida::test
