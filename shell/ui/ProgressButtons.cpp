#include "shell/ui/ProgressButtons.h"

#include "framework/ui/HelpViewer.h"
#include "shell/ui/BackgroundJob.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>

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

QHBoxLayout *progressButtons(QDialog *window, QPushButton *run, QPushButton *cancel, const QString &helpTopic)
{
    auto *help = new QPushButton(QStringLiteral("Справка"), window);
    run->setDefault(true);
    cancel->setToolTip(QStringLiteral("Отказаться от выполнения операции"));
    QObject::connect(cancel, &QPushButton::clicked, window, &QDialog::reject);
    QObject::connect(help, &QPushButton::clicked, window, [window, helpTopic] { showHelp(window, helpTopic); });
    installHelp(window, helpTopic);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *button : {run, cancel, help})
        buttons->addWidget(button);
    return buttons;
}

void startProgress(BackgroundJob &job, QProgressBar *bar, std::initializer_list<QWidget *> inputs, QPushButton *cancel)
{
    for (QWidget *input : inputs)
        input->setEnabled(false);
    cancel->setText(QStringLiteral("Отменить"));
    cancel->setFocus();
    QObject::connect(&job, &BackgroundJob::progressed, bar, [bar](qint64 done, qint64 total) {
        bar->setRange(0, scaled(total, total));
        bar->setValue(scaled(done, total));
    });
}

} // namespace kovrida
