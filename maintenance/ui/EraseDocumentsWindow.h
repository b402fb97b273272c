#pragma once

#include "maintenance/EraseDocuments.h"
#include "output/DateDialogContext.h"
#include "store/StorePaths.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace kovrida {

class BackgroundJob;
class DateField;
class MessageBox;

// Erase_Document, "Выполнить очистку платежных документов ?": the period, the password, the option
// to keep posted orders and a progress bar. "Выполнить операцию" checks the password, warns and asks,
// then deletes the orders of the period on a thread of its own (all or nothing); "Нет" turns into
// "Отменить" while it runs and undoes the deletion. The window closes when the deletion ends or is
// refused, after the message of how it ended.
class EraseDocumentsWindow : public QDialog {
    Q_OBJECT
public:
    // `box` must be safe to show from another thread.
    EraseDocumentsWindow(StorePaths paths, MessageBox &box, const DateDialogContext &dates, QWidget *parent = nullptr);
    ~EraseDocumentsWindow() override;

    void reject() override;

private:
    void run();
    // Whether the password is accepted (the user is told when not) and the user confirms the warning.
    bool allowed() const;
    void finish();

    StorePaths mPaths;
    MessageBox &mBox;
    DateField *mFrom;
    DateField *mTo;
    QLineEdit *mPassword;
    QCheckBox *mUnpostedOnly;
    QProgressBar *mProgress;
    QPushButton *mRun;
    QPushButton *mCancel;
    BackgroundJob *mJob = nullptr;
    EraseOutcome mOutcome = EraseOutcome::Failed;
};

} // namespace kovrida
