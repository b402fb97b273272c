#include "directories/ui/InnCheckStart.h"

#include "framework/MessageBox.h"
#include "framework/ui/RunAside.h"
#include "payments/PartyRequisites.h"
#include "store/Record.h"

#include <QDesktopServices>
#include <QUrl>

namespace kovrida {

namespace {

// The bank half of the counterparty's requisites: its INN and KPP are the request's own check.
CheckResult bankProblem(const Record &counterparty, const CodeDirectory &banks)
{
    PartyRequisites bank = PartyRequisites::ofCounterparty(counterparty);
    bank.inn.clear();
    bank.kpp.clear();
    return CheckRequisites(bank, banks, MessageSeparator::Blank);
}

void showAnswer(MessageBox &box, const InnCheckRequest &request, const InnCheckResult &result, const WebPageOpener &openPage)
{
    const int pressed = box.show(innCheckResultBox(request, result));
    if (result.outcome != InnCheckOutcome::Status)
        return;
    if (pressed == kInnAnswerTaxService)
        openPage(taxServiceSearchPage());
    else if (pressed == kInnAnswerBailiffs)
        openPage(bailiffsSearchPage());
}

} // namespace

void openInBrowser(const QString &address)
{
    QDesktopServices::openUrl(QUrl(address));
}

void startInnCheck(const Record &counterparty, const CodeDirectory &banks, MessageBox &box, const InnRelay &relay,
                   DayNumber date, QObject *owner, WebPageOpener openPage)
{
    const InnCheckRequest request = InnCheckRequest::ofCounterparty(counterparty, date);
    if (const auto problem = bankProblem(counterparty, banks)) {
        if (box.show(innCheckBankQuestion(request, *problem)) != 0)
            return;
    }
    runAside(
        owner, [request, relay] { return checkInn(request, relay); },
        [request, &box, openPage = std::move(openPage)](const InnCheckResult &result) { showAnswer(box, request, result, openPage); });
}

} // namespace kovrida
