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
        const Record *payer = mLookups.counterparty(order.integer(PLA::PAY));
        const Record *payee = mLookups.counterparty(order.integer(PLA::POTREB));
        const Record &payerCard = payer ? *payer : mBlankParty;
        const Record &payeeCard = payee ? *payee : mBlankParty;
        if (mFile.bytes().isEmpty())
            mFile.addHeader({mRequest.workingDate, mRequest.time, mRequest.period, payerCard.text(CLI::COUNT1),
                             mRequest.formats.forAccount(payerCard.text(CLI::COUNT1))});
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

enum class Fetched { Found, Gone, Failed };

// Reads the orders to export by record number. Numbers that rise a little at a time, as a search by date
// mostly hands them over, are read by walking the key forward, a page of records at a time; any other
// number starts the walk afresh at itself.
class OrderFetcher {
public:
    explicit OrderFetcher(Table &plat) : mPlat(plat), mKey(plat.key("KEY_1")) {}

    // Found: the table's buffer holds the order.
    Fetched fetch(std::int64_t number)
    {
        if (!mHeld || number < current() || number - current() > kLongestStep) {
            mPlat.clear();
            mPlat.record().setInteger(PLA::NUMBER, number);
            mPlat.setAt(mKey);
            if (!step())
                return ended();
        }
        while (current() < number) {
            if (!step())
                return ended();
        }
        return current() == number ? Fetched::Found : Fetched::Gone;
    }

    StoreError error() const { return mPlat.error(); }

private:
    // Further than this the walk does not step; it starts again at the number.
    static constexpr std::int64_t kLongestStep = 64;

    std::int64_t current() const { return mPlat.record().integer(PLA::NUMBER); }
    bool step() { return mHeld = mPlat.next(); }
    Fetched ended() const { return mPlat.error().code == ErrorCode::RecordNotFound ? Fetched::Gone : Fetched::Failed; }

    Table &mPlat;
    int mKey;
    bool mHeld = false;
};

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
    OrderFetcher fetcher(plat);
    std::vector<std::int64_t> written;
    for (const std::int64_t number : orders) {
        if (goOn && !goOn()) {
            outcome.failure = ExportFailure::Cancelled;
            return outcome;
        }
        const Fetched fetched = fetcher.fetch(number);
        if (fetched == Fetched::Failed) {
            outcome.failure = ExportFailure::StoreFailed;
            outcome.storeError = fetcher.error();
            return outcome;
        }
        if (fetched == Fetched::Found) {
            writer.write(plat.record());
            written.push_back(number);
        }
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
