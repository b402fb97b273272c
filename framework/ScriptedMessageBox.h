#pragma once

#include "framework/MessageBox.h"

#include <deque>
#include <vector>

namespace kovrida {

// A message box without a screen, for tests and the command line: it records every request shown
// (with the buttons it would show) and answers from a queue of button indexes, 0 once the queue is
// empty. Not thread-safe: one per thread.
class ScriptedMessageBox : public MessageBox {
public:
    int show(const MessageBoxRequest &request) override;

    // Queues the answer to a later message: the index of the button to press.
    void answer(int button);

    const std::vector<MessageBoxRequest> &shown() const { return mShown; }

private:
    std::vector<MessageBoxRequest> mShown;
    std::deque<int> mAnswers;
};

} // namespace kovrida
