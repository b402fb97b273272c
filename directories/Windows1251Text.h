#pragma once

#include <QString>

namespace kovrida {

// The text as Windows-1251 can hold it. A character the code page lacks loses its accents when
// that makes it writable ("é" becomes "e", "ӯ" becomes "у") and becomes "?" otherwise ("ҳ"), so
// one odd letter in a bank's name never stops the directory from being stored.
QString fitToWindows1251(const QString &text);

} // namespace kovrida
