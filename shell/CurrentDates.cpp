#include "shell/CurrentDates.h"

#include "framework/RecordMessages.h"
#include "shell/SettingsVariants.h"
#include "shell/WorkingDate.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Session.h"
#include "store/Table.h"

namespace kovrida {

DateDialogContext currentDateDialogContext(Session &session)
{
    Table setup(session, tableDef("SetUp"));
    DateDialogContext dates;
    dates.today = workingDate();
    if (setup.open() && loadCurrentVariant(setup)) {
        dates.defaultPeriodStart = defaultPeriodStart(static_cast<int>(setup.record().integer(SET::PERIOD)), dates.today);
        dates.takePickers(setup.record().text(SET::SOTA));
    }
    return dates;
}

DateDialogContext currentDateDialogContext(const StorePaths &paths, MessageBox &box)
{
    RecordMessages messages(box);
    Session session(paths, messages.storeHandlers());
    return currentDateDialogContext(session).tellingThrough(box);
}

} // namespace kovrida
