#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace kovrida {

// Windows-1251, the character set of every text the program keeps: one byte per character, so a
// field's width in bytes is its width in characters. Byte 0x98 is unassigned in Windows-1251; it
// stands for the C1 control U+0098, so that every byte decodes and encodes back to itself.

// The Windows-1251 byte of a character, or nullopt when Windows-1251 cannot write it.
std::optional<unsigned char> cp1251Byte(char32_t codePoint);

// Can Windows-1251 write the character?
bool isCp1251(char32_t codePoint);

// The index (in UTF-16 units) of the first character Windows-1251 cannot write, -1 when there is
// none. A character outside the Basic Multilingual Plane and a lone surrogate are never writable.
qsizetype firstNonCp1251(QStringView text);

// The text in Windows-1251, one byte per character; nullopt when a character cannot be written.
std::optional<QByteArray> toCp1251(QStringView text);

// Every byte decodes to one character; 0x98 becomes U+0098.
QString fromCp1251(QByteArrayView bytes);

// The text as Windows-1251 can hold it. A character the code page lacks loses its accents when
// that makes it writable ("é" becomes "e", "ӯ" becomes "у") and becomes "?" otherwise ("ҳ"), so
// one odd letter in a name taken from outside (a bank's, in the BIK import) never stops the record
// from being stored.
QString fitToCp1251(QStringView text);

} // namespace kovrida
