#include "payments/ui/WorkingDateDialog.h"

#include "framework/MessageRequests.h"
#include "framework/ui/DialogButtons.h"
#include "framework/ui/HelpViewer.h"
#include "output/ui/DateField.h"
#include "shell/WorkingDate.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kovrida {

namespace {

const QString kHelpTopic = QStringLiteral("ChangeCurDate.htm");

} // namespace

WorkingDateDialog::WorkingDateDialog(WorkingDate &workingDate, const DateDialogContext &dates, MessageBox &box,
                                     QWidget *parent)
    : QDialog(parent), mWorkingDate(workingDate), mBox(box), mChoice(workingDate.stored(), dates.today),
      mComputerDate(new QRadioButton(QStringLiteral("&Текущую дату компьютера"), this)),
      mFixedDate(new QRadioButton(QStringLiteral("&Фиксированную дату"), this)), mDate(new DateField(dates.tellingThrough(box), this))
{
    setWindowTitle(QStringLiteral("Изменение текущей даты работы"));
    mComputerDate->setObjectName(QStringLiteral("computerDate"));
    mFixedDate->setObjectName(QStringLiteral("fixedDate"));
    mDate->setObjectName(QStringLiteral("date"));
    mDate->setToolTip(QStringLiteral("Укажите дату для работы по умолчанию"));
    mDate->editor()->setToolTip(mDate->toolTip());
    mDate->setDate(mChoice.fixed() ? mChoice.date() : dates.today);

    auto *group = new QGroupBox(QStringLiteral(" Использовать для всех операций и отчетов "), this);
    auto *choices = new QVBoxLayout(group);
    choices->addWidget(mComputerDate);
    choices->addWidget(mFixedDate);
    choices->addWidget(mDate);

    DialogButtons buttons(this, kHelpTopic);
    buttons.ok->setToolTip(QStringLiteral("Изменить рабочую дату"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons.row);

    (mChoice.fixed() ? mFixedDate : mComputerDate)->setChecked(true);
    connect(mFixedDate, &QRadioButton::toggled, this, [this](bool fixed) {
        mChoice.setFixed(fixed);
        showChoice();
    });
    showChoice();
}

void WorkingDateDialog::showChoice()
{
    mDate->setVisible(mChoice.dateShown());
    if (mChoice.dateShown())
        mDate->editor()->setFocus();
}

void WorkingDateDialog::accept()
{
    if (mChoice.dateShown() && !mDate->takeEntry())
        return;
    mChoice.setDate(mDate->date());
    if (const auto refusal = mChoice.refusal())
        mBox.show(noticeRequest(*refusal, MessageIcon::Warning));
    mWorkingDate.set(mChoice.result());
    QDialog::accept();
}

} // namespace kovrida
