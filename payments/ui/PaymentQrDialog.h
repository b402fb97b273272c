#pragma once

#include "framework/ui/WindowContext.h"
#include "payments/PaymentQr.h"

#include <QDialog>

#include <cstdint>
#include <optional>

class QPlainTextEdit;

namespace kovrida {

class MessageBox;

// "Платёжка из QR-кода": the text of a payment QR code, pasted into the field or read from a picture
// of the code ("Из файла..."). "Да" (or Ctrl+Enter) takes it only when every requisite passes its check; otherwise the
// problems are told and the window stays open with the text.
class PaymentQrDialog : public QDialog {
    Q_OBJECT
public:
    explicit PaymentQrDialog(MessageBox &box, QWidget *parent = nullptr);

    // The payment read; valid after the dialog was accepted.
    const PaymentQr &payment() const { return mPayment; }

    void accept() override;

protected:
    // Ctrl+Enter in the text takes it, as in every multi-line field.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void readPicture();

    MessageBox &mBox;
    QPlainTextEdit *mText;
    PaymentQr mPayment;
};

// What a new order made from a QR code starts with: the payment and the counterparty it goes to.
struct QrOrder {
    PaymentQr payment;
    std::int64_t payee = 0;
};

// Asks for a QR code over `parent` and finds (or makes) the card of its payee; nullopt when the user
// gave up or the card could not be stored (the user was told).
std::optional<QrOrder> askQrOrder(WindowContext context, QWidget *parent);

} // namespace kovrida
