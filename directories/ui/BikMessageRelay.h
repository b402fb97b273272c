#pragma once

#include "framework/MessageBox.h"

class QObject;

namespace kovrida {

// The message box of an import running on a worker thread: each message is shown by the window's
// box on the window's thread while the worker waits for the answer.
class BikMessageRelay : public MessageBox {
public:
    // `window` lives on the thread that shows messages and outlives every worker using the relay.
    BikMessageRelay(MessageBox &box, QObject *window);

    int show(const MessageBoxRequest &request) override;

private:
    MessageBox &mBox;
    QObject *mWindow;
};

} // namespace kovrida
