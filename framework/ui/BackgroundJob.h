#pragma once

#include "framework/ui/MessageRelay.h"
#include "store/ProgressReport.h"
#include "store/StorePaths.h"

#include <QObject>

#include <atomic>
#include <functional>

class QThread;

namespace kovrida {

class Session;

// Long work of a window (a deletion, an export, an import) on a thread of its own with a session of
// its own, so that the window stays responsive. The work's messages, its own and its session's, are
// shown by the window's box on this job's thread while the work waits for the answer.
class BackgroundJob : public QObject {
    Q_OBJECT
public:
    using Work = std::function<void(Session &session, MessageBox &box, const ProgressReport &progress,
                                    const std::atomic<bool> &cancel)>;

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
    MessageRelay mRelay;
    Work mWork;
    std::atomic<bool> mCancel = false;
    QThread *mThread = nullptr;
};

} // namespace kovrida
