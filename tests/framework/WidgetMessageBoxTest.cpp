/*
 * Drives the real widget message box with a BoxAnswerer. The answerer polls for the active modal
 * widget, records its title and labels, and types one key into it; show() then returns the index
 * of the pressed button. Each answerer is created before show(), because show() blocks in the
 * box's modal loop and the timer fires inside that loop.
 */
#include "framework/ui/WidgetMessageBox.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include <atomic>
#include <thread>

namespace kovrida {
namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int kPollMilliseconds = 10;
constexpr int kNotAnswered = -1;

// Waits for the next modal box, notes the texts of its labels and its title, and types one key in it.
class BoxAnswerer {
public:
    explicit BoxAnswerer(int key)
    {
        mTimer.setInterval(kPollMilliseconds);
        QObject::connect(&mTimer, &QTimer::timeout, [this, key] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box)
                return;
            // The timer stops at the first box found, so only one key is sent, and to one box.
            mTimer.stop();
            mTitle = box->windowTitle();
            for (const QLabel *label : box->findChildren<QLabel *>()) {
                mLabels << label->text();
                // Set when any non-empty label uses plain text, which keeps the <b> in the
                // question literal.
                mPlainText = mPlainText || (label->textFormat() == Qt::PlainText && !label->text().isEmpty());
            }
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(box, &press);
        });
        mTimer.start();
    }

    QStringList mLabels;
    QString mTitle;
    bool mPlainText = false;

private:
    QTimer mTimer;
};

MessageBoxRequest yesNoQuestion()
{
    // The doubled bar becomes two line breaks; the last value is the default button index.
    return {u"Вопрос"_s, u" Удалить <b>запись</b>?|| Восстановить её будет нельзя."_s, MessageIcon::Question,
            {u"&1. Да"_s, u"&2. Нет"_s}, 0};
}

TEST(WidgetMessageBox, ShowsTitleAndBarAsLineBreakInPlainText)
{
    WidgetMessageBox box;
    BoxAnswerer answerer(Qt::Key_Return);
    box.show(yesNoQuestion());
    EXPECT_EQ(answerer.mTitle, u"Вопрос"_s);
    EXPECT_TRUE(answerer.mLabels.contains(u" Удалить <b>запись</b>?\n\n Восстановить её будет нельзя."_s))
        << answerer.mLabels.join(u" / "_s).toStdString();
    EXPECT_TRUE(answerer.mPlainText);
}

TEST(WidgetMessageBox, KeysPressTheButtons)
{
    struct Case { const char *name; int key; int defaultButton; int pressed; };
    // A digit presses the button of that number whatever the default; Return presses the default;
    // Escape presses the last button, index 1 here.
    const Case cases[] = {
        {"digit of the second button", Qt::Key_2, 0, 1},
        {"digit of the first button", Qt::Key_1, 1, 0},
        {"Enter presses the default", Qt::Key_Return, 1, 1},
        {"Esc presses the last", Qt::Key_Escape, 0, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WidgetMessageBox box;
        MessageBoxRequest request = yesNoQuestion();
        request.defaultButton = c.defaultButton;
        BoxAnswerer answerer(c.key);
        EXPECT_EQ(box.show(request), c.pressed);
    }
}

TEST(WidgetMessageBox, ClosesWithTheSingleCloseButtonWhenNoneAreGiven)
{
    WidgetMessageBox box;
    BoxAnswerer answerer(Qt::Key_1);
    // With no buttons given, the box offers one close button, index 0, which digit 1 presses.
    EXPECT_EQ(box.show({u"Сообщение"_s, u" Готово."_s, MessageIcon::Information, {}, 0}), 0);
    EXPECT_TRUE(answerer.mLabels.contains(u" Готово."_s));
}

TEST(WidgetMessageBox, ShowsOnTheGuiThreadWhenAskedFromAnother)
{
    WidgetMessageBox box;
    BoxAnswerer answerer(Qt::Key_2);
    std::atomic<int> pressed = kNotAnswered;
    std::thread worker([&] { pressed = box.show(yesNoQuestion()); });
    // The main thread pumps events so that the box, shown on the GUI thread for the worker, and
    // the answerer's timer can run; -1 can never be a button index.
    while (pressed == kNotAnswered)
        QCoreApplication::processEvents(QEventLoop::AllEvents, kPollMilliseconds);
    worker.join();
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(answerer.mTitle, u"Вопрос"_s);
}

} // namespace
} // namespace kovrida
