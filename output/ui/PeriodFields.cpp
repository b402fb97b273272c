#include "output/ui/PeriodFields.h"

#include "output/ui/DateField.h"
#include "output/ui/PeriodDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace kovrida {

PeriodFields::PeriodFields(const Period &period, const DateDialogContext &context, QWidget *parent)
    : QWidget(parent), mContext(context), mStart(new DateField(context, this)), mEnd(new DateField(context, this))
{
    mStart->setObjectName(QStringLiteral("start"));
    mEnd->setObjectName(QStringLiteral("end"));
    auto *startLabel = new QLabel(QStringLiteral("Период &с:"), this);
    auto *endLabel = new QLabel(QStringLiteral("п&о:"), this);
    startLabel->setBuddy(mStart);
    endLabel->setBuddy(mEnd);
    auto *choose = new QPushButton(QStringLiteral("&Выбор периода"), this);
    choose->setObjectName(QStringLiteral("choosePeriod"));
    choose->setAutoDefault(false);
    connect(choose, &QPushButton::clicked, this, &PeriodFields::choosePeriod);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->addWidget(startLabel);
    row->addWidget(mStart);
    row->addWidget(endLabel);
    row->addWidget(mEnd);
    row->addWidget(choose);
    connect(mStart, &DateField::dateEntered, this, [this](DayNumber start) { enter(mPeriod.withStart(start)); });
    connect(mEnd, &DateField::dateEntered, this, [this](DayNumber end) { enter(mPeriod.withEnd(end)); });
    setPeriod(period);
}

void PeriodFields::setPeriod(const Period &period)
{
    mPeriod = period;
    mStart->setDate(period.start);
    mEnd->setDate(period.end);
}

void PeriodFields::enter(const Period &period)
{
    setPeriod(period);
    emit periodEntered(period);
}

void PeriodFields::choosePeriod()
{
    Period chosen = mPeriod;
    if (askPeriod(chosen.start, chosen.end, mContext, window()))
        enter(chosen);
}

} // namespace kovrida
