#include "app/ProgramLookups.h"

#include "directories/KbkDirectory.h"
#include "directories/ui/AskColorDialog.h"
#include "directories/ui/ClientListWindow.h"
#include "directories/ui/CounterpartyCard.h"
#include "directories/ui/CounterpartySelection.h"
#include "directories/ui/KbkSelect.h"

namespace kovrida {

PlatLookups programLookups(WindowContext context)
{
    PlatLookups lookups;
    const auto chooser = [context](CounterpartyMode mode) {
        return [context, mode](QWidget *parent, std::int64_t current) {
            return selectCounterparty(context, mode, parent, counterpartyName(context, current));
        };
    };
    lookups.choosePayee = chooser(CounterpartyMode::Counterparty);
    lookups.choosePayer = chooser(CounterpartyMode::Enterprise);
    lookups.viewCounterparty = [context](QWidget *parent, std::int64_t number) { viewCounterpartyCard(context, number, parent); };
    lookups.knownBudgetCode = [context](const QString &code) { return KbkDirectory(context.session).contains(code); };
    lookups.chooseBudgetCode = [context](QWidget *parent, const QString &code) { return selectBudgetCode(context, parent, code); };
    lookups.chooseColour = [](QWidget *parent, int) { return askColor(parent); };
    return lookups;
}

} // namespace kovrida
