#pragma once

#include "output/ui/PreviewWindow.h"

namespace kovrida {

struct ProcedureStart;

// The preview's services in the program: "Отправить по E-Mail" opens the report e-mail window with
// the sender of the current settings variant and the user's SMTP server, the attachment written into
// `temporaryFolder`; "Добавить в архив" keeps the report in the report archive of the data folder.
// Each opens a session of its own over the data files of `start` when it is used. The e-mail starts
// out addressed to `recipient` when one is given.
PreviewServices reportPreviewServices(const ProcedureStart &start, const QString &temporaryFolder,
                                      const QString &recipient = {});

} // namespace kovrida
