#pragma once

#include "maintenance/EraseDocuments.h"
#include "output/DateDialogContext.h"
#include "store/StorePaths.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace kovrida {

class BackgroundJob;
class DateField;
class MessageBox;

// Erase_Document, "Выполнить очистку платежных документов ?": the period, the password, the option
// to keep posted orders and a progress bar. "Выполнить операцию" deletes the orders of the period on
// a thread of its own (all or nothing; the password and the warning come first); "Нет" turns into
// "Отменить" while it runs and undoes the deletion. The window closes when the deletion ends.
class EraseDocumentsWindow : public QDialog {
    Q_OBJECT
public:
    // `box` must be safe to show from another thread.
    EraseDocumentsWindow(StorePaths paths, MessageBox &box, const DateDialogContext &dates, QWidget *parent = nullptr);
    ~EraseDocumentsWindow() override;

    // How the last deletion ended; nullopt before one ran.
    std::optional<EraseResult> result() const { return mResult; }

    void reject() override;

private:
    void run();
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
    std::optional<EraseResult> mResult;
};

} // namespace kovrida
