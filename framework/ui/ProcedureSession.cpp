#include "framework/ui/ProcedureSession.h"

#include "framework/ui/Procedures.h"

namespace kovrida {

ProcedureSession::ProcedureSession(const ProcedureStart &start)
    : mBox(start.box), mMessages(start.box), mSession(start.paths, mMessages.storeHandlers())
{
}

} // namespace kovrida
