#include "payments/PaymentOrderBankMark.h"

#include "framework/MessageRequests.h"
#include "payments/PlatPrintCheck.h"
#include "payments/ReusedOrderNumber.h"
#include "store/Fields.h"
#include "store/Table.h"

namespace kovrida {

PaymentOrderBankMark::PaymentOrderBankMark(Session &session, Table &plat, DayNumber workingDate)
    : mSession(session),
      mPlat(plat),
      mWorkingDate(workingDate),
      mOldDate(static_cast<DayNumber>(plat.record().integer(PLA::D_BANK)))
{
}

std::optional<MessageBoxRequest> PaymentOrderBankMark::numberQuestion(bool checkRequisites) const
{
    if (!checkRequisites || clears())
        return std::nullopt;
    const auto usedOn = reusedNumberDate(mSession, mPlat.record());
    if (!usedOn)
        return std::nullopt;
    const auto number = static_cast<int>(mPlat.record().integer(PLA::NOMER));
    return questionRequest(reusedNumberQuestion(number, *usedOn, ReusedNumberContext::BankMark),
                           QStringLiteral(u"Сообщение"));
}

PaymentOrderBankMark::Result PaymentOrderBankMark::store(DayNumber date, std::chrono::milliseconds wait)
{
    const DayNumber newDate = clears() ? kNoDate : date;
    bool started = false;
    const bool committed = mSession.transaction(
        [&] {
            started = true;
            mPlat.record().setInteger(PLA::D_BANK, newDate);
            return mPlat.put();
        },
        wait);
    if (committed) {
        mOldDate = newDate;
        return Result::Stored;
    }
    mPlat.record().setInteger(PLA::D_BANK, mOldDate);
    return started ? Result::Failed : Result::NoAccess;
}

std::optional<MessageBoxRequest> PaymentOrderBankMark::message(Result result)
{
    switch (result) {
    case Result::Stored:
        return std::nullopt;
    case Result::NoAccess:
        return noticeRequest(QStringLiteral(u" Нет доступа к данным для выполнения операции !"), MessageIcon::Warning);
    case Result::Failed:
        return noticeRequest(QStringLiteral(u" Не удалось выполнить операцию !"), MessageIcon::Warning);
    }
    return std::nullopt;
}

} // namespace kovrida
