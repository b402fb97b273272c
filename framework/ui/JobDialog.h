#pragma once

#include "framework/ui/BackgroundJob.h"

#include <QDialog>

class QProgressBar;
class QPushButton;

namespace kovrida {

// A small window over one long work (an office document being made, a spreadsheet read): its
// caption, a progress bar (busy while the work gives no total) and "Отменить", which asks the work
// to stop. The work runs on a thread of its own with a session of its own; the window closes when it
// ends.
class JobDialog : public QDialog {
    Q_OBJECT
public:
    // `box` must be safe to show from another thread.
    JobDialog(const QString &caption, StorePaths paths, MessageBox &box, BackgroundJob::Work work, QWidget *parent = nullptr);
    ~JobDialog() override;

    // Starts the work and waits, the window shown, until it has ended.
    void run();
    void reject() override;

private:
    QProgressBar *mProgress;
    QPushButton *mCancel;
    BackgroundJob *mJob;
};

} // namespace kovrida
