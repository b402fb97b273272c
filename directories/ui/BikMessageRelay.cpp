#include "directories/ui/BikMessageRelay.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>

namespace kovrida {

BikMessageRelay::BikMessageRelay(MessageBox &box, QObject *window) : mBox(box), mWindow(window) {}

int BikMessageRelay::show(const MessageBoxRequest &request)
{
    if (QThread::currentThread() == mWindow->thread())
        return mBox.show(request);
    int answer = 0;
    QMetaObject::invokeMethod(mWindow, [this, &request, &answer] { answer = mBox.show(request); },
                              Qt::BlockingQueuedConnection);
    return answer;
}

} // namespace kovrida
