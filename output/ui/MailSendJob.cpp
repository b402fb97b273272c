#include "output/ui/MailSendJob.h"

#include "framework/ui/BackgroundJob.h"

namespace kovrida {

MailSendJob::MailSendJob(StorePaths paths, MessageBox &box, QObject *parent)
    : QObject(parent), mPaths(std::move(paths)), mBox(box)
{
}

MailSendJob::~MailSendJob()
{
    delete mJob;
}

bool MailSendJob::start(std::function<MailOutcome(const MailSendOptions &options)> work)
{
    if (running())
        return false;
    delete mJob;
    mJob = new BackgroundJob(
        mPaths, mBox,
        [this, work = std::move(work)](Session &, MessageBox &, const ProgressReport &, const std::atomic<bool> &cancel) {
            MailSendOptions options;
            options.cancel = &cancel;
            mOutcome = work(options);
        },
        this);
    connect(mJob, &BackgroundJob::finished, this, [this] { emit finished(mOutcome); });
    mJob->start();
    return true;
}

bool MailSendJob::running() const
{
    return mJob && mJob->running();
}

} // namespace kovrida
