#pragma once

#include "output/mail/MailSending.h"
#include "store/StorePaths.h"

#include <QObject>

#include <functional>

namespace kovrida {

class BackgroundJob;
class MessageBox;

// Mail work of a window (sending a message, checking the login) on a thread of its own, so that the
// window stays responsive while the server answers. One piece of work at a time.
class MailSendJob : public QObject {
    Q_OBJECT
public:
    MailSendJob(StorePaths paths, MessageBox &box, QObject *parent = nullptr);
    // Ends a running piece of work and waits for it.
    ~MailSendJob() override;

    // Runs `work` on the job's thread with the options that end it when the job goes; `finished`
    // brings its outcome back on this object's thread. False (nothing started) while an earlier
    // piece is still running.
    bool start(std::function<MailOutcome(const MailSendOptions &options)> work);
    bool running() const;

signals:
    void finished(const kovrida::MailOutcome &outcome);

private:
    StorePaths mPaths;
    MessageBox &mBox;
    BackgroundJob *mJob = nullptr;
    MailOutcome mOutcome;
};

} // namespace kovrida
