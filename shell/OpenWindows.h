#pragma once

#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>

#include <map>

namespace kovrida {

// The procedures open under the one-window rule ("Запрет повторов"), one list for the whole program:
// with the rule on, starting a procedure that is already open brings its window forward instead.
// Thread-safe.
class OpenWindows {
public:
    // A procedure named `name` is starting. Returns the window that should come forward instead of a
    // new one (the rule is on and the procedure is open), or nullptr when it may open; with the rule
    // off the procedure is no longer listed.
    QObject *windowToBringForward(const QString &name, bool ruleOn);

    // The procedure's window opened; it is listed while the rule is on.
    void opened(const QString &name, QObject *window, bool ruleOn);

    // The procedure's window closed.
    void closed(const QString &name, QObject *window);

private:
    QMutex mMutex;
    std::map<QString, QPointer<QObject>> mOpen;
};

} // namespace kovrida
