#pragma once

namespace kovrida {

class Procedures;

// Adds SendEMessage (the e-mail window of the help menu and the toolbar) and SetupMail (the window
// "Электронная почта" of the "&Окно" menu).
void registerMailProcedures(Procedures &procedures);

// The procedure of the SMTP settings window.
inline constexpr char kSetupMailProcedure[] = "SetupMail";

} // namespace kovrida
