#pragma once

#include <QDialog>
#include <QString>
#include <QTimer>

#include <functional>

namespace kovrida::test {

// Types a key at whatever has the focus, as a user at the keyboard does.
void type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Types a letter of any alphabet, e.g. Alt and the Cyrillic letter of an accelerator.
void typeLetter(QChar letter, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Types the characters of a text one by one.
void typeText(const QString &text);

// Lets events run until `condition` holds or a second has passed; whether it holds.
bool waitFor(const std::function<bool()> &condition);

// Shows a window that does not block (as a test shows a dialog it drives itself) and waits until it
// is active, so that keys and accelerators reach it.
void showActive(QWidget &window);

// Plays `script` on the next modal dialog once it is the active window, for a dialog the code under
// test runs with exec(). A dialog still open after the script, or one that never becomes active,
// is rejected, so that a test that goes wrong does not hang.
class ModalScript {
public:
    using Script = std::function<void(QDialog &dialog)>;

    explicit ModalScript(Script script);

    // Whether a dialog was found and the script played.
    bool played() const { return mPlayed; }

private:
    void poll();

    Script mScript;
    QTimer mTimer;
    bool mPlayed = false;
    int mPolls = 0;
};

} // namespace kovrida::test
