#pragma once

#include "framework/RecordMessages.h"
#include "framework/ui/WindowContext.h"
#include "store/Session.h"

#include <QObject>

namespace kovrida {

struct ProcedureStart;

// The store session of one procedure's window: made when the procedure starts, and deleted with
// the window once attached to it.
class ProcedureSession : public QObject {
public:
    explicit ProcedureSession(const ProcedureStart &start);

    Session &session() { return mSession; }
    WindowContext context() { return {mSession, mMessages, mBox}; }

    // The session lives as long as `window` from now on.
    void attachTo(QObject *window) { setParent(window); }

private:
    MessageBox &mBox;
    RecordMessages mMessages;
    Session mSession;
};

} // namespace kovrida
