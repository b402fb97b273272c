#include "framework/ui/ProcedureSession.h"

#include "framework/ui/Procedures.h"

namespace kovrida {

namespace {

// The handlers of the record-handling messages, and the procedure's own watch on what is written.
StoreHandlers procedureHandlers(RecordMessages &messages, const ProcedureStart &start)
{
    StoreHandlers handlers = messages.storeHandlers();
    handlers.written = start.written;
    return handlers;
}

} // namespace

ProcedureSession::ProcedureSession(const ProcedureStart &start)
    : mBox(start.box), mMessages(start.box), mSession(start.paths, procedureHandlers(mMessages, start))
{
}

} // namespace kovrida
