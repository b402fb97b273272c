#include "app/ProcedureTable.h"

#include "directories/ui/DirectoryProcedures.h"
#include "framework/RecordMessages.h"
#include "output/DateDialogContext.h"
#include "output/ui/DayCounterDialog.h"
#include "shell/SettingsVariants.h"
#include "shell/WorkingDate.h"
#include "framework/ui/Procedures.h"
#include "store/Dictionary.h"
#include "store/Session.h"
#include "store/Table.h"

namespace kovrida {

namespace {

// What the date dialogs take from the working date and the current settings variant.
DateDialogContext dateDialogContext(const ProcedureStart &start)
{
    RecordMessages messages(start.box);
    Session session(start.paths, messages);
    Table setup(session, tableDef("SetUp"));
    DateDialogContext context;
    context.today = workingDate();
    if (setup.open() && loadCurrentVariant(setup)) {
        context.defaultPeriodStart = defaultPeriodStart(static_cast<int>(setup.record().integer("PERIOD")), context.today);
        context.picker = datePickerKind(setup.record().text("SOTA"));
    }
    return context;
}

} // namespace

void registerProcedures(Procedures &procedures)
{
    registerDirectoryProcedures(procedures);
    procedures.add(QStringLiteral("AskCalcInterval"), [](const ProcedureStart &start) -> QWidget * {
        openDayCounter(kNoDate, kNoDate, dateDialogContext(start), start.frame);
        return nullptr;
    });
}

} // namespace kovrida
