/*
 * Builds the payment-from-QR-code dialog and the askQrOrder entry point that uses it. The text
 * field is the only source of the payment: readPicture fills it from an image decoded by
 * readQrCode, and accept parses it with readPaymentQr, keeping the window open while any problem
 * is listed. mPayment is set only when the dialog is accepted. askQrOrder then hands it to
 * counterpartyForQr to find or make the payee's card, and a storage failure is reported through
 * the window's messages and gives nullopt.
 */
#include "payments/ui/PaymentQrDialog.h"

#include "framework/MessageBox.h"
#include "framework/MessageRequests.h"
#include "framework/RecordMessages.h"
#include "framework/ui/DialogButtons.h"
#include "output/report/QrCode.h"
#include "payments/QrPayee.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

const QString kHelpTopic = u"PaymentQr.htm"_s;

} // namespace

PaymentQrDialog::PaymentQrDialog(MessageBox &box, QWidget *parent)
    : QDialog(parent), mBox(box), mText(new QPlainTextEdit(this))
{
    setObjectName(u"AskPaymentQr"_s);
    setWindowTitle(u"Платёжка из QR-кода"_s);
    auto *label = new QLabel(u"&Текст QR-кода (ST0001...):"_s, this);
    label->setBuddy(mText);
    mText->setObjectName(u"text"_s);
    mText->setTabChangesFocus(true);
    // The filter lets Ctrl+Enter accept from inside the multi-line field, where a plain Enter has
    // to stay a line break.
    mText->installEventFilter(this);
    mText->setToolTip(u"Вставьте текст, прочитанный из QR-кода счёта, или прочитайте код с картинки"_s);
    QPushButton *picture = rowButton(u"Из &файла..."_s, u"Прочитать QR-код с картинки (снимок или скан счёта)"_s,
                                     u"picture"_s, this);
    connect(picture, &QPushButton::clicked, this, &PaymentQrDialog::readPicture);

    DialogButtons buttons(this, kHelpTopic);
    // Index 0 puts the picture button ahead of the standard buttons that DialogButtons built.
    buttons.row->insertWidget(0, picture);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    // Stretch factor 1 gives the text field all the height the window gains when it is resized.
    layout->addWidget(mText, 1);
    layout->addLayout(buttons.row);
    resize(560, 260);
    mText->setFocus();
}

bool PaymentQrDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mText && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        // Return and keypad Enter both count; without Ctrl the key falls through, so the field
        // still gets its line break.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers().testFlag(Qt::ControlModifier)) {
            accept();
            // True swallows the key, so no line break is added to the text as the dialog closes.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PaymentQrDialog::readPicture()
{
    const QString file = QFileDialog::getOpenFileName(this, u"Укажите картинку с QR-кодом ..."_s, {},
                                                      u"Картинки (*.png *.jpg *.jpeg *.bmp *.gif);;Все файлы (*)"_s);
    // An empty name means the file dialog was cancelled, and the text is left as it was.
    if (file.isEmpty())
        return;
    const auto bytes = readQrCode(QImage(file));
    // When no code is found, the field is left untouched and only a warning is shown.
    if (!bytes) {
        mBox.show(noticeRequest(u" На картинке не найден QR-код !"_s, MessageIcon::Warning));
        return;
    }
    // The decoded code replaces whatever had been typed or pasted.
    mText->setPlainText(paymentQrTextOfBytes(*bytes));
    mText->setFocus();
}

void PaymentQrDialog::accept()
{
    const PaymentQrReading reading = readPaymentQr(mText->toPlainText());
    // Any problem refuses the text; focus goes back to the field for correction, and mPayment
    // keeps its earlier value.
    if (!reading.problems.isEmpty()) {
        mBox.show(noticeRequest(u" Платёжку нельзя создать, в QR-коде ошибки:|"_s + reading.problems.join(u'|'),
                                MessageIcon::Warning));
        mText->setFocus();
        return;
    }
    mPayment = reading.payment;
    QDialog::accept();
}

std::optional<QrOrder> askQrOrder(WindowContext context, QWidget *parent)
{
    PaymentQrDialog dialog(context.box, parent);
    // Anything but acceptance (cancel, closing the window) gives nullopt before any card is looked
    // up.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    StoreError error;
    // This runs only after acceptance, so dialog.payment() holds a payment that passed every
    // check.
    const auto payee = counterpartyForQr(context.session, dialog.payment(), error);
    if (!payee) {
        context.messages.report(error);
        return std::nullopt;
    }
    return QrOrder {dialog.payment(), *payee};
}

} // namespace kovrida
