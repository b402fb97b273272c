#pragma once

#include <QString>

namespace kovrida {

class Session;

// The name of the program, the frame's caption when it names no enterprise.
inline const QString kProgramName = QStringLiteral("Kovrida");

// The caption of the main frame: "Kovrida -> (name)" with the name of the default paying enterprise
// of the current settings variant, or the program's name alone when there is none (or the tables
// cannot be read). Data on a server add its place: "Kovrida [сервер db.example.ru/kovrida] -> (name)".
QString frameCaption(Session &session);

} // namespace kovrida
