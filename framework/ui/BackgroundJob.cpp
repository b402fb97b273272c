/*
 * start runs the work once on a QThread that builds its own RecordMessages and Session over the
 * relay. The destructor sets the cancel flag and waits before deleting the thread.
 */
#include "framework/ui/BackgroundJob.h"

#include "framework/RecordMessages.h"
#include "store/Session.h"

#include <QThread>

namespace kovrida {

BackgroundJob::BackgroundJob(StorePaths paths, MessageBox &box, Work work, QObject *parent)
    : QObject(parent), mPaths(std::move(paths)), mRelay(box, this), mWork(std::move(work))
{
}

BackgroundJob::~BackgroundJob()
{
    if (!mThread)
        return;
    mCancel = true;
    mThread->wait();
    delete mThread;
}

void BackgroundJob::start()
{
    // mThread stays set after the work ends, so a job runs at most once.
    if (mThread)
        return;
    mThread = QThread::create([this] {
        RecordMessages messages(mRelay);
        Session session(mPaths, messages.storeHandlers());
        mWork(session, mRelay, [this](std::int64_t done, std::int64_t total) { emit progressed(done, total); }, mCancel);
    });
    connect(mThread, &QThread::finished, this, &BackgroundJob::finished);
    mThread->start();
}

bool BackgroundJob::running() const
{
    return mThread && !mThread->isFinished();
}

} // namespace kovrida
