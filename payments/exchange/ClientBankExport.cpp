#include "payments/exchange/ClientBankExport.h"

#include "payments/PaymentOrderRemark.h"
#include "payments/exchange/ClientBankFile.h"
#include "payments/exchange/OrderLookups.h"
#include "payments/exchange/PreparedPurpose.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Session.h"
#include "store/Table.h"

#include <QSaveFile>

namespace kovrida {

namespace {

// Reads the orders and writes their sections.
class DocumentWriter {
public:
    DocumentWriter(Session &session, const ClientBankExport &request)
        : mLookups(session)
        , mRequest(request)
        , mBlankParty(tableDef("Clients"))
    {
    }

    void write(const Record &order)
    {
        const std::optional<Record> payer = mLookups.counterparty(order.integer(PLA::PAY));
        const std::optional<Record> payee = mLookups.counterparty(order.integer(PLA::POTREB));
        const Record &payerCard = payer ? *payer : mBlankParty;
        const Record &payeeCard = payee ? *payee : mBlankParty;
        if (mFile.bytes().isEmpty())
            mFile.addHeader({mRequest.workingDate, mRequest.time, mRequest.period, payerCard.text(CLI::COUNT1)});
        const bool noKind = order.integer(PLA::ERASE_3) != 0;
        mFile.addDocument({order, payerCard, payeeCard,
                           noKind ? QString() : mLookups.paymentKindName(order.integer(PLA::CHEM_VID)),
                           mLookups.bankTown(payerCard.text(CLI::BIK1)), mLookups.bankTown(payeeCard.text(CLI::BIK1)),
                           preparedPurpose(PaymentOrderRemark::split(order.text(PLA::REMARK_1)).purpose,
                                           order.decimal(PLA::S1), mRequest.taxes)});
        ++mWritten;
    }

    int written() const { return mWritten; }

    QByteArray finish()
    {
        if (mWritten > 0)
            mFile.addEnd();
        return mFile.bytes();
    }

private:
    OrderLookups mLookups;
    const ClientBankExport &mRequest;
    const Record mBlankParty;
    ClientBankFile mFile;
    int mWritten = 0;
};

bool findOrder(Table &plat, std::int64_t number)
{
    plat.clear();
    plat.record().setInteger(PLA::NUMBER, number);
    return plat.get(plat.key("KEY_1"));
}

// Gives every order of the list that carries another colour marker this one, each stored on its own,
// all in one transaction. Returns the orders changed.
std::vector<std::int64_t> markOrders(Session &session, Table &plat, const std::vector<std::int64_t> &orders, int marker)
{
    std::vector<std::int64_t> marked;
    session.transaction([&] {
        for (const std::int64_t number : orders) {
            const bool stored = session.transaction([&] {
                if (!findOrder(plat, number) || plat.record().integer(PLA::COLOR) == marker)
                    return false;
                plat.record().setInteger(PLA::COLOR, marker);
                return plat.put();
            });
            if (stored)
                marked.push_back(number);
        }
        return true;
    });
    return marked;
}

} // namespace

ExportOutcome exportToClientBank(Session &session, const QString &fileName, const std::vector<std::int64_t> &orders,
                                 const ClientBankExport &request, const std::function<bool()> &goOn)
{
    ExportOutcome outcome;
    Table plat(session, tableDef("Plat"));
    if (!plat.open()) {
        outcome.failure = ExportFailure::StoreFailed;
        outcome.storeError = plat.error();
        return outcome;
    }
    DocumentWriter writer(session, request);
    std::vector<std::int64_t> written;
    for (const std::int64_t number : orders) {
        if (goOn && !goOn()) {
            outcome.failure = ExportFailure::Cancelled;
            return outcome;
        }
        if (!findOrder(plat, number)) {
            if (plat.error().code == ErrorCode::RecordNotFound)
                continue;
            outcome.failure = ExportFailure::StoreFailed;
            outcome.storeError = plat.error();
            return outcome;
        }
        writer.write(plat.record());
        written.push_back(number);
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(writer.finish()) < 0) {
        outcome.failure = ExportFailure::CannotCreate;
        return outcome;
    }
    if (!file.commit()) {
        outcome.failure = ExportFailure::CannotReplace;
        return outcome;
    }
    outcome.written = writer.written();
    if (request.marker)
        outcome.markedOrders = markOrders(session, plat, written, *request.marker);
    return outcome;
}

QString exportFailureMessage(const ExportOutcome &outcome)
{
    switch (outcome.failure) {
    case ExportFailure::CannotCreate:
        return QStringLiteral(u" Не удалось создать TXT файл для экспорта !");
    case ExportFailure::CannotReplace:
        return QStringLiteral(u" Не удалось получить монопольный доступ к экспортному TXT файлу !");
    case ExportFailure::StoreFailed:
        return outcome.storeError.text();
    case ExportFailure::None:
    case ExportFailure::Cancelled:
        break;
    }
    return {};
}

QString exportDoneMessage(int written)
{
    return QStringLiteral(u" Записано документов для загрузки в клиент-банк: ") + QString::number(written);
}

} // namespace kovrida
