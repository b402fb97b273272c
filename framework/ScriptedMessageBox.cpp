/*
 * show consumes answers in the order answer queued them, one per request, and keeps each request
 * with shownButtons() replacing its buttons.
 */
#include "framework/ScriptedMessageBox.h"

namespace kovrida {

int ScriptedMessageBox::show(const MessageBoxRequest &request)
{
    MessageBoxRequest recorded = request;
    recorded.buttons = request.shownButtons();
    mShown.push_back(std::move(recorded));
    if (mAnswers.empty())
        return 0;
    const int button = mAnswers.front();
    mAnswers.pop_front();
    return button;
}

void ScriptedMessageBox::answer(int button)
{
    mAnswers.push_back(button);
}

} // namespace kovrida
