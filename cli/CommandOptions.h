#pragma once

#include "store/Dates.h"

#include <QString>

class QTextStream;

#include <optional>

namespace kovrida {

// A date given on the command line as dd.mm.yyyy; nullopt for anything else (and for no date).
std::optional<DayNumber> dateOption(const QString &text);

// A whole number given on the command line, from `lowest` to `highest`; nullopt for anything else.
std::optional<long long> numberOption(const QString &text, long long lowest, long long highest);

// A message of the program's ("|" breaking its lines) on one line of a stream.
QString messageOnOneLine(const QString &message);

// Says on `err` why the options make no command; nullopt, for the reader of the options to return.
std::nullopt_t refuse(QTextStream &err, const QString &reason);

} // namespace kovrida
