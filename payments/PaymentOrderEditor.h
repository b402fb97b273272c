#pragma once

#include "framework/FormRequest.h"
#include "framework/MessageBox.h"
#include "payments/ExpandPurpose.h"
#include "payments/PaymentOrderDefaults.h"
#include "payments/PaymentOrderRemark.h"
#include "store/Record.h"
#include "store/Dates.h"
#include "store/StoreError.h"

#include <QString>

#include <optional>

namespace kovrida {

class Record;
class Table;
struct PurposeTemplate;
struct SingleTaxPayment;

// The editing of one payment order, as its form shows it: what the form may change, its captions and
// marks, the purpose and the budget indicators as separate values, the VAT line, templates and the
// save. The window is a thin layer over it; every message it shows comes from here.
class PaymentOrderEditor {
public:
    enum class PrinterIcon { Printer, CrossedPrinter };

    // `plat` holds the order (for an insert: the record the list has just numbered) and must outlive
    // the editor. An order that passed through the bank is only viewed, whatever was asked; a new one
    // is primed from `defaults` and the working date. A colour marker beyond the palette is reset.
    PaymentOrderEditor(Table &plat, FormRequest request, const PaymentOrderDefaults &defaults, DayNumber workingDate);

    Record &record();

    // The request in force (View for an order with a bank mark).
    FormRequest request() const { return mRequest; }
    bool readOnly() const { return mRequest == FormRequest::View; }
    // To be shown once the form opens: why an order with a bank mark is not deleted.
    std::optional<MessageBoxRequest> openingMessage() const;

    QString caption() const;
    // The icon beside "&Номер" and "о&т даты": crossed out while the box is ticked (not printed).
    static PrinterIcon printerIcon(bool notPrinted);
    // The payment kind list is hidden while "Без вида платежа" is ticked.
    bool paymentKindShown() const;
    QString bankPassageText() const;

    QString purpose() const { return mRemark.purpose; }
    void setPurpose(const QString &purpose) { mRemark.purpose = cutPurpose(purpose); }
    qsizetype purposeLength() const { return mRemark.purpose.size(); }
    QString indicator(BudgetIndicator which) const { return mRemark.indicator(which); }
    void setIndicator(BudgetIndicator which, const QString &value);

    Decimal vatRate() const { return mVatRate; }
    void setVatRate(const Decimal &rate) { mVatRate = rate; }
    // " В т.ч. НДС от суммы": the question whether to add the VAT line (addVatLine() adds it on "Да"),
    // or the notice that stops it (no amount yet, a rate that leaves no share).
    struct VatLineStep {
        MessageBoxRequest message;
        bool asksToAdd = false;
    };
    VatLineStep vatLineStep() const;
    void addVatLine();

    // The requisites of the single tax payment on the order's date; nullptr before it began, with
    // noSingleTaxPaymentNotice() to say so.
    const SingleTaxPayment *singleTaxPayment() const;
    static MessageBoxRequest noSingleTaxPaymentNotice();
    // The order made a single tax payment to `payee` (see makeSingleTaxOrder()).
    void makeSingleTaxPayment(std::int64_t payee, const SingleTaxPayment &payment);

    // The chosen template put into the purpose (replaced or added, expanded when the template says so).
    void insertTemplate(const PurposeTemplate &chosen, const PurposeTaxes &taxes);
    static MessageBoxRequest clearPurposeQuestion();
    void clearPurpose() { mRemark.purpose.clear(); }

    // After the counterparty list closes in payee mode, with the payee now current read from Clients:
    // a payee in the black list is taken off the order, with this notice.
    std::optional<MessageBoxRequest> checkPayee(const Record &payee);
    static MessageBoxRequest defaultPayerQuestion();
    void useDefaultPayer();

    // The date dragged onto the due date: the date moved by the variant's day offset.
    void dueDateFromDate();
    // The date dropped onto the purpose: " 05.03.2024 г." added at its end.
    void dropDateOnPurpose();

    // "Да": a viewed order just closes; otherwise the year and PLA:REMARK_1 are rebuilt and the record
    // is updated (an insert completes the numbered record) or deleted. A failure leaves the form's
    // values as they were; returns false then, and error() says why.
    bool save();
    StoreError error() const;
    // A value the order cannot keep, as "Да" would write it (PLA:REMARK_1 rebuilt); nullopt when every
    // value fits, and for a viewed or deleted order.
    std::optional<BadValue> badValue() const;

private:
    std::optional<QString> vatLineText() const;
    // The year and PLA:REMARK_1 of `plat` rebuilt as the order is written.
    void prepareWritten(Record &plat) const;

    Table &mPlat;
    PaymentOrderDefaults mDefaults;
    FormRequest mRequest;
    bool mDeleteRefused = false;
    PaymentOrderRemark mRemark;
    Decimal mVatRate;
};

// The reminder of a counterparty picked into a document (CLI:MESSAGEX); nothing when it has none.
std::optional<MessageBoxRequest> counterpartyReminder(const Record &client);

} // namespace kovrida
