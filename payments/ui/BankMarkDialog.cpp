#include "payments/ui/BankMarkDialog.h"

#include "framework/MessageBox.h"
#include "framework/ui/DialogButtons.h"
#include "output/ui/DateField.h"
#include "payments/PaymentOrderBankMark.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kovrida {

namespace {

const QString kHelpTopic = QStringLiteral("GoBank.htm");
constexpr int kYes = 0;

} // namespace

BankMarkDialog::BankMarkDialog(const PaymentOrderBankMark &mark, const DateDialogContext &dates, QWidget *parent)
    : QDialog(parent), mMark(mark), mDate(new DateField(dates, this))
{
    setWindowTitle(QStringLiteral("Вопрос"));
    auto *question = new QLabel(QStringLiteral("Изменить отметку прохождения банка ?"), this);
    mDate->setObjectName(QStringLiteral("date"));
    mDate->setDate(mark.shownDate());
    mDate->editor()->setToolTip(QStringLiteral("Дата прохождения платежного документа по выписке из банка"));
    mDate->setEnabled(!mark.clears());

    auto *dateLabel = new QLabel(QStringLiteral("Дата по &выписке"), this);
    dateLabel->setBuddy(mDate->editor());
    auto *fields = new QFormLayout;
    fields->addRow(dateLabel, mDate);

    DialogButtons buttons(this, kHelpTopic);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addLayout(fields);
    layout->addLayout(buttons.row);
    if (mark.clears())
        buttons.ok->setFocus();
    else
        mDate->editor()->setFocus();
}

void BankMarkDialog::accept()
{
    if (!mMark.clears() && !mDate->takeEntry())
        return;
    QDialog::accept();
}

DayNumber BankMarkDialog::chosenDate() const
{
    return mMark.clears() ? kNoDate : mDate->date();
}

bool askBankMark(Session &session, Table &plat, bool checkBank, const DateDialogContext &dates, MessageBox &box,
                 QWidget *parent)
{
    PaymentOrderBankMark mark(session, plat, dates.today);
    if (const auto question = mark.numberQuestion(checkBank); question && box.show(*question) != kYes)
        return false;
    BankMarkDialog dialog(mark, dates.tellingThrough(box), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const auto result = mark.store(dialog.chosenDate());
    if (const auto message = PaymentOrderBankMark::message(result))
        box.show(*message);
    return result == PaymentOrderBankMark::Result::Stored;
}

} // namespace kovrida
