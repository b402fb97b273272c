#pragma once

#include <QByteArray>

#include <string_view>

struct sqlite3;

namespace kovrida {

enum class CaseRule { Sensitive, Insensitive };

// Compares two UTF-8 texts in the Russian dictionary order, as keys and lists order text; returns
// <0, 0 or >0. Trailing blanks carry no meaning and are ignored. Three levels, each consulted only
// when the ones before it are equal:
//  1. the letters and signs themselves, with letter case ignored and Ё taken as Е: control
//     characters, the blank, the other punctuation and symbols (in Windows-1251 code order), the
//     digits, the Latin letters, then the Cyrillic letters (а б в г ґ д ђ ѓ е є ж з ѕ и і ї й ј к
//     ќ л љ м н њ о п р с т ћ у ў ф х ц ч џ ш щ ъ ы ь э ю я); a shorter text that begins the
//     longer one comes first;
//  2. ё after е, at the first place where they differ;
//  3. with CaseRule::Sensitive only: a small letter before its capital, at the first place where
//     they differ.
// Characters Windows-1251 cannot write come after all others, by code point; a byte that is not
// valid UTF-8 counts as U+FFFD. Never allocates, never throws; safe from any thread.
int compareRussian(std::string_view a, std::string_view b, CaseRule rule) noexcept;

// A byte string whose plain byte order (as memcmp, a shorter string first when it begins the longer)
// is exactly the order compareRussian gives under the same rule, and which is equal for texts it
// finds equal: the collation of an engine that compares only bytes. The levels follow one another,
// each closed by a zero byte no weight is written as.
QByteArray russianSortKey(std::string_view text, CaseRule rule);

// The SQLite collation names: compareRussian with CaseRule::Sensitive and CaseRule::Insensitive.
inline constexpr const char *kRussianCollation = "RU";
inline constexpr const char *kRussianNoCaseCollation = "RU_NOCASE";

// Makes both collations known to the connection; throws SQLite::Exception when SQLite refuses.
void registerRussianCollations(sqlite3 *db);

} // namespace kovrida
