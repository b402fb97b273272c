#include "shell/OpenWindows.h"

namespace kovrida {

QObject *OpenWindows::windowToBringForward(const QString &name, bool ruleOn)
{
    QMutexLocker lock(&mMutex);
    auto it = mOpen.find(name);
    if (it == mOpen.end())
        return nullptr;
    if (ruleOn && it->second)
        return it->second.data();
    mOpen.erase(it);
    return nullptr;
}

void OpenWindows::opened(const QString &name, QObject *window, bool ruleOn)
{
    QMutexLocker lock(&mMutex);
    if (ruleOn)
        mOpen[name] = window;
}

void OpenWindows::closed(const QString &name, QObject *window)
{
    QMutexLocker lock(&mMutex);
    auto it = mOpen.find(name);
    if (it != mOpen.end() && (it->second == window || !it->second))
        mOpen.erase(it);
}

} // namespace kovrida
