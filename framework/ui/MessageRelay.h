#pragma once

#include "framework/MessageBox.h"

#include <functional>

class QObject;

namespace kovrida {

// Runs `call` on the thread of `owner` and waits for its answer; at once when already there. The
// owner's thread must be running its event loop meanwhile.
int answerOnThreadOf(QObject *owner, const std::function<int()> &call);

// The message box of work running on another thread: each message is shown by `box` on the thread
// of `owner` (a window, or a job living beside it) while the work waits for the answer.
class MessageRelay : public MessageBox {
public:
    // `owner` lives on the thread that shows messages and outlives every thread using the relay.
    MessageRelay(MessageBox &box, QObject *owner);

    int show(const MessageBoxRequest &request) override;

private:
    MessageBox &mBox;
    QObject *mOwner;
};

} // namespace kovrida
