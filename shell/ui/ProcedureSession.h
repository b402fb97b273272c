#pragma once

#include "framework/RecordMessages.h"
#include "framework/ui/WindowContext.h"
#include "store/Session.h"

#include <QObject>

namespace kovrida {

struct ProcedureStart;

// The store session of one procedure's window: made before the window (which is built over it),
// then adopted by the window so that it ends after the window's own parts.
class ProcedureSession : public QObject {
    Q_OBJECT
public:
    explicit ProcedureSession(const ProcedureStart &start);

    WindowContext context() { return {mSession, mMessages, mBox}; }
    Session &session() { return mSession; }
    // Makes `window` the owner; the session is then deleted after every part the window has so far.
    void adopt(QObject *window) { setParent(window); }

private:
    MessageBox &mBox;
    RecordMessages mMessages;
    Session mSession;
};

} // namespace kovrida
