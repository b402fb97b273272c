#pragma once

#include "store/ProgressReport.h"
#include "store/StorePaths.h"

#include <QObject>

#include <atomic>
#include <functional>

class QThread;

namespace kovrida {

class MessageBox;
class Session;

// Long work of a window (a deletion, an export) on a thread of its own with a session of its own, so
// that the window stays responsive. The work's messages go through `box`, which must be safe to
// show from that thread (the program's box shows them on the GUI thread while the work waits).
class BackgroundJob : public QObject {
    Q_OBJECT
public:
    using Work = std::function<void(Session &session, const ProgressReport &progress, const std::atomic<bool> &cancel)>;

    BackgroundJob(StorePaths paths, MessageBox &box, Work work, QObject *parent = nullptr);
    // Asks a running work to stop and waits for it.
    ~BackgroundJob() override;

    void start();
    // Asks the work to stop at its next record; `finished` follows.
    void cancel() { mCancel = true; }
    bool running() const;

signals:
    void progressed(qint64 done, qint64 total);
    void finished();

private:
    StorePaths mPaths;
    MessageBox &mBox;
    Work mWork;
    std::atomic<bool> mCancel = false;
    QThread *mThread = nullptr;
};

} // namespace kovrida
