#pragma once

#include <QCoreApplication>
#include <QPointer>

#include <thread>
#include <utility>

namespace kovrida {

// Runs `work` on a thread of its own, so that the windows stay usable while it waits (on the
// network, say), then `done` with its result on the program's main thread, unless `owner` (a window)
// is gone by then or the program is ending. Nothing waits for the thread: `work` must not touch
// what its caller owns; `done` may, through `owner`.
template <typename Work, typename Done>
void runAside(QObject *owner, Work work, Done done)
{
    std::thread([work = std::move(work), done = std::move(done), owner = QPointer<QObject>(owner)]() mutable {
        auto result = work();
        QCoreApplication *program = QCoreApplication::instance();
        if (!program)
            return;
        QMetaObject::invokeMethod(program, [result = std::move(result), done = std::move(done), owner] {
            if (owner)
                done(result);
        }, Qt::QueuedConnection);
    }).detach();
}

} // namespace kovrida
