#include "framework/ui/MessageRelay.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>

namespace kovrida {

int answerOnThreadOf(QObject *owner, const std::function<int()> &call)
{
    if (QThread::currentThread() == owner->thread())
        return call();
    int answer = 0;
    QMetaObject::invokeMethod(owner, [&call, &answer] { answer = call(); }, Qt::BlockingQueuedConnection);
    return answer;
}

MessageRelay::MessageRelay(MessageBox &box, QObject *owner) : mBox(box), mOwner(owner) {}

int MessageRelay::show(const MessageBoxRequest &request)
{
    return answerOnThreadOf(mOwner, [this, &request] { return mBox.show(request); });
}

} // namespace kovrida
