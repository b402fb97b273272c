#include "framework/ui/JobProgress.h"

#include "framework/ui/BackgroundJob.h"

#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <limits>

namespace kovrida {

namespace {

// A progress bar counts in int; larger totals are scaled down to this.
constexpr qint64 kLargestStep = std::numeric_limits<int>::max();

int scaled(qint64 value, qint64 total)
{
    return total > kLargestStep ? static_cast<int>(value * kLargestStep / total) : static_cast<int>(value);
}

} // namespace

void followProgress(BackgroundJob &job, QProgressBar *bar)
{
    QObject::connect(&job, &BackgroundJob::progressed, bar, [bar](qint64 done, qint64 total) {
        bar->setRange(0, scaled(total, total));
        bar->setValue(scaled(total > 0 ? std::min(done, total) : 0, total));
    });
}

void startProgress(BackgroundJob &job, QProgressBar *bar, std::initializer_list<QWidget *> inputs, QPushButton *cancel)
{
    for (QWidget *input : inputs)
        input->setEnabled(false);
    cancel->setText(QStringLiteral("Отменить"));
    cancel->setFocus();
    followProgress(job, bar);
}

} // namespace kovrida
