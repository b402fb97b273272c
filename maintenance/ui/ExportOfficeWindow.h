#pragma once

#include "maintenance/ExportPackage.h"
#include "store/Dates.h"
#include "store/StorePaths.h"

#include <QDialog>

class QLineEdit;
class QProgressBar;
class QPushButton;

namespace kovrida {

class BackgroundJob;
class MessageBox;

// ExportOffice, "Сохранение данных программы ...": writes the package on a thread of its own, with a
// progress bar and "Отменить" (which leaves no package behind), and closes when done, after saying
// where the package was written and how big it is, or why it could not be written.
class ExportOfficeWindow : public QDialog {
    Q_OBJECT
public:
    // `box` must be safe to show from another thread.
    ExportOfficeWindow(StorePaths paths, MessageBox &box, ExportOptions options, QWidget *parent = nullptr);
    ~ExportOfficeWindow() override;

    void start();
    void reject() override;

private:
    void finish();

    MessageBox &mBox;
    QString mFileName;
    QProgressBar *mProgress;
    QPushButton *mCancel;
    BackgroundJob *mJob;
    ExportOutcome mOutcome = ExportOutcome::WriteFailed;
};

// AskExportOffice, "Сохранить данные в файл для Tessaly ?": the name of the package (a working-date
// name proposed) with a file-selection button; "Выполнить операцию" starts ExportOffice and the
// window closes with it.
class AskExportOfficeWindow : public QDialog {
    Q_OBJECT
public:
    struct Dates {
        DayNumber workingDay = kNoDate;
        DayNumber versionDate = kNoDate;  // the program's version date, written into the package
    };
    AskExportOfficeWindow(StorePaths paths, MessageBox &box, Dates dates, QWidget *parent = nullptr);

private:
    void chooseFile();
    void run();

    StorePaths mPaths;
    MessageBox &mBox;
    Dates mDates;
    QLineEdit *mFileName;
    ExportOfficeWindow *mExport = nullptr;
};

} // namespace kovrida
