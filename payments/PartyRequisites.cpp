#include "payments/PartyRequisites.h"

#include "payments/CodeDirectory.h"
#include "store/BlankText.h"
#include "store/Fields.h"
#include "store/Record.h"

namespace kovrida {

namespace {

// Places (from 0) and widths of the fields in the packed requisite string.
constexpr qsizetype kPackedBikStart = 0;
constexpr qsizetype kPackedBikWidth = 20;
constexpr qsizetype kPackedAccountStart = 20;
constexpr qsizetype kPackedAccountWidth = 30;
constexpr qsizetype kPackedCorrAccountStart = 70;
constexpr qsizetype kPackedCorrAccountWidth = 30;

QString separatorText(MessageSeparator separator)
{
    return separator == MessageSeparator::LineBreak ? QStringLiteral(u"\n") : QStringLiteral(u" ");
}

CheckResult firstSingleCheckError(const PartyRequisites &party)
{
    if (auto error = CheckINN(party.inn, party.naturalPerson))
        return error;
    if (auto error = CheckKPP(party.kpp))
        return error;
    if (auto error = CheckAccount(party.account, party.bik))
        return error;
    return CheckCorrAccount(party.corrAccount, party.bik);
}

// The accounts and the BIK must come together: a correspondent account needs a settlement one,
// a BIK (other than a settlement centre's) needs a correspondent account, accounts need a BIK.
CheckResult completenessError(QStringView bik, QStringView account, QStringView corrAccount, MessageSeparator separator)
{
    if (account.isEmpty() && !corrAccount.isEmpty())
        return QStringLiteral(u"Есть к/c - нет р/c");
    if ((account.isEmpty() && corrAccount.isEmpty()) || !bik.isEmpty()) {
        if (!isCashSettlementCentre(bik) && corrAccount.isEmpty())
            return QStringLiteral(u"Есть БИК - нет к/c счета");
        return std::nullopt;
    }
    return QStringLiteral(u"Есть счета (р/c или к/c)") + separatorText(separator) + QStringLiteral(u"- нет БИК");
}

} // namespace

PartyRequisites PartyRequisites::fromPackedString(QStringView packed)
{
    PartyRequisites party;
    party.bik = packed.mid(kPackedBikStart, kPackedBikWidth).toString();
    party.account = packed.mid(kPackedAccountStart, kPackedAccountWidth).toString();
    party.corrAccount = packed.mid(kPackedCorrAccountStart, kPackedCorrAccountWidth).toString();
    return party;
}

PartyRequisites PartyRequisites::ofCounterparty(const Record &counterparty)
{
    return {counterparty.text(CLI::BIK1), counterparty.text(CLI::COUNT1), counterparty.text(CLI::COUNT2),
            counterparty.text(CLI::INN),  counterparty.text(CLI::KPP),    counterparty.integer(CLI::FIZIK) == 1};
}

CheckResult CheckRequisites(const PartyRequisites &party, const CodeDirectory &banks, MessageSeparator separator)
{
    if (auto error = firstSingleCheckError(party))
        return error;
    const QStringView bik = trimBlanks(party.bik);
    if (auto error = completenessError(bik, trimBlanks(party.account), trimBlanks(party.corrAccount), separator))
        return error;
    if (!bik.isEmpty() && !banks.isEmpty() && !banks.contains(bik))
        return QStringLiteral(u"Неизвестный банк") + separatorText(separator) + QStringLiteral(u"(см. справочник БИК)");
    return std::nullopt;
}

} // namespace kovrida
