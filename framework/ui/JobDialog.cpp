#include "framework/ui/JobDialog.h"

#include "framework/ui/JobProgress.h"

#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace kovrida {

namespace {

constexpr int kMinimumWidth = 360;

} // namespace

JobDialog::JobDialog(const QString &caption, StorePaths paths, MessageBox &box, BackgroundJob::Work work, QWidget *parent)
    : QDialog(parent), mProgress(new QProgressBar(this)), mCancel(new QPushButton(this)),
      mJob(new BackgroundJob(std::move(paths), box, std::move(work), this))
{
    setWindowTitle(caption);
    setModal(true);
    setMinimumWidth(kMinimumWidth);
    mProgress->setObjectName(QStringLiteral("progress"));
    mProgress->setRange(0, 0);
    mCancel->setObjectName(QStringLiteral("cancel"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mProgress);
    layout->addWidget(mCancel, 0, Qt::AlignRight);
    connect(mCancel, &QPushButton::clicked, this, &JobDialog::reject);
    connect(mJob, &BackgroundJob::finished, this, [this] { QDialog::done(Accepted); });
}

JobDialog::~JobDialog() = default;

void JobDialog::run()
{
    startProgress(*mJob, mProgress, {}, mCancel);
    mJob->start();
    exec();
}

void JobDialog::reject()
{
    if (mJob->running())
        mJob->cancel();
    else
        QDialog::reject();
}

} // namespace kovrida
