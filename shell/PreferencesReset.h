#pragma once

class QSettings;

namespace kovrida {

class MessageBox;
class Session;

enum class ResetOutcome {
    Declined,          // the user did not confirm: nothing changed
    Reset,             // preferences and list layouts are back to their defaults; the frame applies them
    ListFormatsKept,   // preferences reset, but some list layouts could not be removed (the user was told)
};

// "По умолчанию": after the user confirms, removes every value of `preferences` (the program's
// QSettings of organisation "Veltrano" and application "Kovrida": frame preferences,
// window positions, the start counter) and the list-format file of the session's paths. When that
// file cannot be removed because a window holds it, its records are deleted instead; when even that
// leaves records, the user is told to close all windows and try again. Messages go through `box`.
ResetOutcome resetPreferences(QSettings &preferences, Session &session, MessageBox &box);

} // namespace kovrida
