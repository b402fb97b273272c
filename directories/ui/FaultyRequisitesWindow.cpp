#include "directories/ui/FaultyRequisitesWindow.h"

#include "directories/BikDirectory.h"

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

} // namespace

FaultyRequisitesWindow::FaultyRequisitesWindow(Session &session, std::vector<Record> counterparties, QWidget *parent)
    : QDialog(parent), mBanks(std::make_unique<BikDirectory>(session)), mCounterparties(std::move(counterparties))
{
    setWindowTitle(QStringLiteral("Создание отчета ..."));
    auto *options = new QGroupBox(QStringLiteral("Укажите параметры отчета"), this);
    auto *tabs = new QTabWidget(options);
    auto *page = new QWidget(tabs);
    mDuplicates = new QCheckBox(QStringLiteral("Проверять наличие повторов ИНН"), page);
    mDuplicates->setObjectName(QStringLiteral("duplicates"));
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(mDuplicates);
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

bool FaultyRequisitesWindow::bikDirectoryLoaded() const
{
    return !mBanks->isEmpty();
}

void FaultyRequisitesWindow::pressCreate()
{
    if (!mCheck) {
        mCheck = std::make_unique<FaultyRequisitesCheck>(*mBanks, mDuplicates->isChecked());
        mDuplicates->setEnabled(false);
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
    const std::size_t end = std::min(mNext + kRecordsPerStep, mCounterparties.size());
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
