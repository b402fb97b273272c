#include "tests/support/Keyboard.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>

namespace kovrida::test {

namespace {

constexpr int kPollMilliseconds = 10;
constexpr int kPatienceMilliseconds = 1000;

QWidget *keyTarget()
{
    QWidget *target = QApplication::focusWidget();
    return target ? target : QApplication::activeWindow();
}

} // namespace

void type(int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(keyTarget(), static_cast<Qt::Key>(key), modifiers);
}

void typeLetter(QChar letter, Qt::KeyboardModifiers modifiers)
{
    // Qt names a letter key by its capital; the text is what the key types.
    const auto key = static_cast<Qt::Key>(letter.toUpper().unicode());
    QTest::sendKeyEvent(QTest::Press, keyTarget(), key, QString(letter), modifiers);
    QTest::sendKeyEvent(QTest::Release, keyTarget(), key, QString(letter), modifiers);
}

void typeText(const QString &text)
{
    QTest::keyClicks(QApplication::focusWidget(), text);
}

bool waitFor(const std::function<bool()> &condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < kPatienceMilliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, kPollMilliseconds);
    return condition();
}

void showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    (void)QTest::qWaitForWindowActive(&window);
}

ModalScript::ModalScript(Script script)
    : mScript(std::move(script))
{
    mTimer.setInterval(kPollMilliseconds);
    QObject::connect(&mTimer, &QTimer::timeout, [this] { poll(); });
    mTimer.start();
}

void ModalScript::poll()
{
    auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    if (dialog && QApplication::activeWindow() != dialog && ++mPolls * kPollMilliseconds > kPatienceMilliseconds) {
        mTimer.stop();
        dialog->reject();  // never became active: no key would reach it
        return;
    }
    if (!dialog || QApplication::activeWindow() != dialog)
        return;
    mTimer.stop();
    mPlayed = true;
    QPointer<QDialog> guard(dialog);
    mScript(*dialog);
    if (guard && guard->isVisible() && guard == QApplication::activeModalWidget())
        guard->reject();
}

} // namespace kovrida::test
