#include "payments/exchange/StatementImport.h"

#include "payments/exchange/OrderLookups.h"
#include "store/BlankText.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Session.h"
#include "store/Table.h"

#include <QFile>

#include <optional>
#include <set>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

// Statements are files of kilobytes; anything far bigger is no statement and is not read whole.
constexpr qint64 kLargestStatement = 64 * 1024 * 1024;

struct FoundOrder {
    std::int64_t number = 0; // PLA:NUMBER
    bool marked = false;     // it has a bank-passage date
};

// Finds the payment orders of statement documents.
class OrderMatcher {
public:
    OrderMatcher(Session &session, Table &plat) : mPlat(plat), mByDate(plat.key("BY_DATE")), mLookups(session) {}

    // The order of this document not matched before: one that has its date when there is such (so that
    // an import repeated finds what it marked), else one without. Nullopt when there is none; error()
    // tells when the store failed.
    std::optional<FoundOrder> match(const StatementDocument &document)
    {
        bool numeric = false;
        const std::int64_t number = document.number.toLongLong(&numeric);
        if (!numeric || document.date == kNoDate || !document.amount)
            return std::nullopt;
        std::optional<FoundOrder> found;
        mPlat.clear();
        mPlat.record().setInteger(PLA::DATEX, document.date);
        mPlat.record().setInteger(PLA::NOMER, number);
        mPlat.setAt(mByDate);
        while (mPlat.next() && mPlat.record().integer(PLA::DATEX) == document.date
               && mPlat.record().integer(PLA::NOMER) == number) {
            const Record &order = mPlat.record();
            if (mTaken.contains(order.integer(PLA::NUMBER)) || !sameOrder(order, document))
                continue;
            const FoundOrder candidate {order.integer(PLA::NUMBER), order.integer(PLA::D_BANK) != kNoDate};
            if (!found || (candidate.marked && !found->marked))
                found = candidate;
        }
        if (found)
            mTaken.insert(found->number);
        return found;
    }

    // The failure of the last match, when the store failed rather than ran out of orders.
    StoreError error() const
    {
        const StoreError error = mPlat.error();
        return error.code == ErrorCode::RecordNotFound ? StoreError() : error;
    }

private:
    bool sameOrder(const Record &order, const StatementDocument &document)
    {
        return order.decimal(PLA::S1) == *document.amount
               && sameAccount(order.integer(PLA::PAY), document.payerAccount)
               && sameAccount(order.integer(PLA::POTREB), document.payeeAccount);
    }

    bool sameAccount(std::int64_t party, const QString &account)
    {
        if (account.isEmpty())
            return true;
        const Record *card = mLookups.counterparty(party);
        return card && trimBlanks(card->text(CLI::COUNT1)) == account;
    }

    Table &mPlat;
    int mByDate;
    OrderLookups mLookups;
    std::set<std::int64_t> mTaken;
};

// Gives each order its date, all in one transaction. False (nothing stored) when the store failed.
bool markOrders(Session &session, Table &plat, const std::vector<std::pair<std::int64_t, DayNumber>> &dates)
{
    const int byNumber = plat.key("KEY_1");
    return session.transaction([&] {
        for (const auto &[number, date] : dates) {
            plat.clear();
            plat.record().setInteger(PLA::NUMBER, number);
            if (!plat.get(byNumber))
                return false;
            plat.record().setInteger(PLA::D_BANK, date);
            if (!plat.put())
                return false;
        }
        return true;
    });
}

StatementImportOutcome failed(StatementImportFailure failure, StoreError error = {})
{
    StatementImportOutcome outcome;
    outcome.failure = failure;
    outcome.storeError = std::move(error);
    return outcome;
}

StatementImportOutcome importStatement(Session &session, const BankStatement &statement)
{
    Table plat(session, tableDef("Plat"));
    if (!plat.open())
        return failed(StatementImportFailure::StoreFailed, plat.error());
    OrderMatcher matcher(session, plat);
    StatementImportOutcome outcome;
    std::vector<std::pair<std::int64_t, DayNumber>> toMark;
    for (const StatementDocument &document : statement.documents) {
        if (!document.outgoing()) {
            ++outcome.incoming;
            continue;
        }
        ++outcome.outgoing;
        const std::optional<FoundOrder> found = matcher.match(document);
        if (const StoreError error = matcher.error())
            return failed(StatementImportFailure::StoreFailed, error);
        if (!found)
            outcome.unmatched.push_back(document);
        else if (found->marked)
            outcome.alreadyMarked.push_back(found->number);
        else
            toMark.emplace_back(found->number, document.debited);
    }
    if (!markOrders(session, plat, toMark))
        return failed(StatementImportFailure::StoreFailed, session.error() ? session.error() : plat.error());
    for (const auto &marked : toMark)
        outcome.marked.push_back(marked.first);
    return outcome;
}

QString amountText(const std::optional<Decimal> &amount)
{
    return amount ? QString::fromStdString(amount->toString()) : u"?"_s;
}

} // namespace

StatementImportOutcome importBankStatement(Session &session, const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestStatement)
        return failed(StatementImportFailure::CannotRead);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return failed(StatementImportFailure::CannotRead);
    const StatementReading reading = readBankStatement(bytes);
    if (reading.error != StatementError::None) {
        StatementImportOutcome outcome = failed(StatementImportFailure::NotAStatement);
        outcome.readError = reading.error;
        return outcome;
    }
    return importStatement(session, reading.statement);
}

QString statementImportFailureMessage(const StatementImportOutcome &outcome)
{
    switch (outcome.failure) {
    case StatementImportFailure::CannotRead:
        return u" Не удалось прочитать файл выписки !"_s;
    case StatementImportFailure::NotAStatement:
        switch (outcome.readError) {
        case StatementError::NoAccountSection:
            return u" В файле нет раздела расчётного счёта: это не выписка банка, платёжки не изменены !"_s;
        case StatementError::Unfinished:
            return u" Файл выписки оборван (раздел не закончен), платёжки не изменены !"_s;
        case StatementError::NotExchangeFile:
        case StatementError::None:
            break;
        }
        return u" Файл не является выпиской в формате 1CClientBankExchange, платёжки не изменены !"_s;
    case StatementImportFailure::StoreFailed:
        return outcome.storeError.text();
    case StatementImportFailure::None:
        break;
    }
    return {};
}

QStringList statementImportSummary(const StatementImportOutcome &outcome)
{
    QStringList lines;
    lines << u"Списаний в выписке: %1, поступлений: %2"_s.arg(outcome.outgoing).arg(outcome.incoming)
          << u"Отмечено прохождение банка: %1"_s.arg(outcome.marked.size())
          << u"Уже были отмечены ранее: %1"_s.arg(outcome.alreadyMarked.size())
          << u"Не найдено среди платёжек: %1"_s.arg(outcome.unmatched.size());
    return lines;
}

QString statementDocumentText(const StatementDocument &document)
{
    return u"№ %1 от %2 на %3 руб., получатель %4, счёт %5"_s.arg(
        document.number.isEmpty() ? u"?"_s : document.number,
        document.date == kNoDate ? u"?"_s : formatDate(document.date), amountText(document.amount),
        document.payeeName.isEmpty() ? u"?"_s : document.payeeName,
        document.payeeAccount.isEmpty() ? u"?"_s : document.payeeAccount);
}

} // namespace kovrida
