#include "directories/ui/FaultyRequisitesWindow.h"

#include "directories/BikDirectory.h"
#include "output/ui/DateField.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kovrida {

namespace {

constexpr std::size_t kRecordsPerStep = 20; // checked between two looks at the window's events
constexpr std::size_t kAskedPerStep = 1;     // the same when each waits for the tax service

} // namespace

FaultyRequisitesWindow::FaultyRequisitesWindow(Session &session, std::vector<Record> counterparties, TaxServiceOption taxService,
                                               QWidget *parent)
    : QDialog(parent), mBanks(std::make_unique<BikDirectory>(session)), mCounterparties(std::move(counterparties)),
      mTaxServiceOption(std::move(taxService))
{
    setWindowTitle(QStringLiteral("Создание отчета ..."));
    auto *options = new QGroupBox(QStringLiteral("Укажите параметры отчета"), this);
    auto *tabs = new QTabWidget(options);
    auto *page = new QWidget(tabs);
    mDuplicates = new QCheckBox(QStringLiteral("Проверять наличие повторов ИНН"), page);
    mDuplicates->setObjectName(QStringLiteral("duplicates"));
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(mDuplicates);
    pageLayout->addWidget(taxServiceRow(page));
    pageLayout->addStretch();
    tabs->addTab(page, QStringLiteral("Ошибки в реквизитах"));
    auto *optionsLayout = new QVBoxLayout(options);
    optionsLayout->addWidget(tabs);

    mProgress = new QProgressBar(this);
    mProgress->setRange(0, static_cast<int>(mCounterparties.size()));
    mProgress->setValue(0);

    mCreate = new QPushButton(QStringLiteral("Создать"), this);
    mCreate->setObjectName(QStringLiteral("create"));
    mCreate->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Отменить"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mCreate);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(options);
    layout->addWidget(mProgress);
    layout->addLayout(buttons);

    mSteps.setInterval(0);
    connect(&mSteps, &QTimer::timeout, this, &FaultyRequisitesWindow::checkSome);
    connect(mCreate, &QPushButton::clicked, this, &FaultyRequisitesWindow::pressCreate);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

FaultyRequisitesWindow::~FaultyRequisitesWindow() = default;

QWidget *FaultyRequisitesWindow::taxServiceRow(QWidget *page)
{
    auto *row = new QWidget(page);
    mTaxService = new QCheckBox(QStringLiteral("Проверка в ФНС России на дату"), row);
    mTaxService->setObjectName(QStringLiteral("taxService"));
    mTaxService->setToolTip(QStringLiteral("Запросить статус каждого контрагента без ошибок в реквизитах на сайте ФНС России"));
    mDate = new DateField(mTaxServiceOption.dates, row);
    mDate->setObjectName(QStringLiteral("taxServiceDate"));
    mDate->setDate(mTaxServiceOption.dates.today);
    // The date keeps its place while hidden, so that the window need not grow when it shows.
    QSizePolicy keepsPlace = mDate->sizePolicy();
    keepsPlace.setRetainSizeWhenHidden(true);
    mDate->setSizePolicy(keepsPlace);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mTaxService);
    layout->addWidget(mDate);
    layout->addStretch();
    mDate->setVisible(false);
    connect(mTaxService, &QCheckBox::toggled, mDate, &QWidget::setVisible);
    return row;
}

std::optional<DayNumber> FaultyRequisitesWindow::taxServiceDate() const
{
    if (!mCheck || !mCheck->asksTaxService())
        return std::nullopt;
    return mDate->date();
}

bool FaultyRequisitesWindow::bikDirectoryLoaded() const
{
    return !mBanks->isEmpty();
}

void FaultyRequisitesWindow::pressCreate()
{
    if (!mCheck) {
        std::optional<TaxServiceQuestion> question;
        if (mTaxService->isChecked()) {
            if (!mDate->takeEntry())
                return;
            question = TaxServiceQuestion{mTaxServiceOption.relay, mDate->date()};
        }
        mCheck = std::make_unique<FaultyRequisitesCheck>(*mBanks, mDuplicates->isChecked(), std::move(question));
        for (QWidget *option : {static_cast<QWidget *>(mDuplicates), static_cast<QWidget *>(mTaxService), static_cast<QWidget *>(mDate)})
            option->setEnabled(false);
    }
    if (mSteps.isActive()) {
        mSteps.stop();
        mCreate->setText(QStringLiteral("Продолжить"));
    } else {
        mSteps.start();
        mCreate->setText(QStringLiteral("Пауза"));
    }
}

void FaultyRequisitesWindow::checkSome()
{
    const std::size_t step = mCheck->asksTaxService() ? kAskedPerStep : kRecordsPerStep;
    const std::size_t end = std::min(mNext + step, mCounterparties.size());
    for (; mNext < end; ++mNext) {
        const Record &counterparty = mCounterparties[mNext];
        if (const auto fault = mCheck->fault(counterparty))
            mFaulty.push_back({counterparty, *fault});
    }
    mProgress->setValue(static_cast<int>(mNext));
    if (mNext == mCounterparties.size()) {
        mSteps.stop();
        accept();
    }
}

} // namespace kovrida
