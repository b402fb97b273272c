#pragma once

#include "framework/RecordMessages.h"
#include "framework/ui/WindowContext.h"
#include "store/Session.h"

#include <QObject>

#include <utility>

namespace kovrida {

struct ProcedureStart;

// The store session of one procedure: its record-handling messages and a session over the data files,
// which tells the procedure's start of the records it writes.
// Made before the procedure's window (which is built over its context), then attached to the window
// so that it ends after the window's own parts.
class ProcedureSession : public QObject {
public:
    explicit ProcedureSession(const ProcedureStart &start);

    Session &session() { return mSession; }
    WindowContext context() { return {mSession, mMessages, mBox}; }

    // The session lives as long as `window` from now on, and is deleted after every part the window
    // has so far.
    void attachTo(QObject *window) { setParent(window); }

private:
    MessageBox &mBox;
    RecordMessages mMessages;
    Session mSession;
};

// Opens a procedure's window, made by `make` over the context of a session of its own that the window
// then owns. Returns nullptr, with the window deleted, when the window's start() fails (the user has
// been told why).
template <typename Make>
auto startSessionWindow(const ProcedureStart &start, Make make) -> decltype(make(std::declval<WindowContext>()))
{
    auto *session = new ProcedureSession(start);
    auto *window = make(session->context());
    session->attachTo(window);
    if (!window->start()) {
        delete window;
        return nullptr;
    }
    return window;
}

} // namespace kovrida
