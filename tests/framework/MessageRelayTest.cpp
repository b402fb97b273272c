/*
 * Checks that MessageRelay shows a message on the thread of the object it was given and returns
 * the pressed button to the caller. The first test calls it from a worker thread, and the second
 * calls it from that object's own thread.
 */
#include "framework/ui/MessageRelay.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <QThread>

#include <atomic>
#include <thread>

namespace kovrida {
namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int kPollMilliseconds = 10;
constexpr int kNotAnswered = -1;

// Answers every message with its last button and notes the thread it was shown on.
class ThreadNotingBox : public MessageBox {
public:
    int show(const MessageBoxRequest &request) override
    {
        shownOn = QThread::currentThread();
        // kQuestion has two buttons, so this returns 1, the answer both tests expect.
        return static_cast<int>(request.shownButtons().size()) - 1;
    }

    QThread *shownOn = nullptr;
};

const MessageBoxRequest kQuestion{u"Вопрос"_s, u"Удалить?"_s, MessageIcon::Question, {u"&1. Да"_s, u"&2. Нет"_s}, 0};

TEST(MessageRelay, ShowsAWorkersMessageOnTheOwnersThreadAndHandsBackTheAnswer)
{
    ThreadNotingBox box;
    QObject window;
    MessageRelay relay(box, &window);
    std::atomic<int> pressed = kNotAnswered;
    std::thread worker([&] { pressed = relay.show(kQuestion); });
    // The main thread must process events for the worker's request to be shown there. The loop
    // ends once the worker stores an answer, and the box never returns kNotAnswered.
    while (pressed == kNotAnswered)
        QCoreApplication::processEvents(QEventLoop::AllEvents, kPollMilliseconds);
    worker.join();
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(box.shownOn, window.thread());
}

TEST(MessageRelay, ShowsAtOnceOnTheOwnersOwnThread)
{
    ThreadNotingBox box;
    QObject window;
    MessageRelay relay(box, &window);
    EXPECT_EQ(relay.show(kQuestion), 1); // no event loop runs: a queued call would never return
    EXPECT_EQ(box.shownOn, QThread::currentThread());
}

} // namespace
} // namespace kovrida
