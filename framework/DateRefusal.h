#pragma once

#include <QChar>
#include <QString>

#include <optional>

namespace kovrida {

// Why a text typed into a date field (dd.mm.yyyy, its parts separated by `separator`) is no date, in
// words for the user: not typed in full, a month or a day that does not exist ("31.02.2026"), or a
// date the tables cannot keep. nullopt when the text reads as a date or is blank.
std::optional<QString> dateRefusal(const QString &typed, QChar separator = u'.');

} // namespace kovrida
