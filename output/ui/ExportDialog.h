#pragma once

#include "output/DocumentOpener.h"
#include "output/ExportChoice.h"
#include "output/report/ReportExport.h"

#include <QDialog>

#include <optional>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace kovrida {

class BackgroundJob;
class MessageBox;

// What the export dialog starts with besides the stored choice: the program or the format of the
// key that opened it.
struct ExportPreset {
    std::optional<ExportProgram> program;
    std::optional<ExportFormat> format;
};

// "Выполнить экспорт отчета ?": which pages, the program and the format of the document, where it
// goes, and whether to open it. "Выполнить операцию" makes the document on a thread of its own
// while the dialog shows the progress, then opens it when asked and closes; a choice that cannot be
// made is told and the dialog stays. The choices are kept for the report.
class ExportDialog : public QDialog {
    Q_OBJECT

public:
    ExportDialog(const Report &report, int currentPage, const ExportPreset &preset, const ExportFolders &folders,
                 MessageBox &box, DocumentOpener opener, QWidget *parent = nullptr);
    ~ExportDialog() override;

private:
    QWidget *createPagesGroup();
    QWidget *createProgramGroup();
    QWidget *createFormatGroup();
    QWidget *createFolderGroup();
    QWidget *createProgress();
    void showChoice(const ExportChoice &choice);
    ExportChoice choice() const;
    PageFilter pageFilter() const;
    void chooseFile();
    void run();
    void start(const QString &target, const ExportChoice &chosen);
    void showProgress(qint64 done, qint64 total);
    void finish(const QString &target, bool open);
    void tell(const QString &text, const QString &title = QString());

    const Report &mReport;
    int mCurrentPage;
    ExportFolders mFolders;
    MessageBox &mBox;
    DocumentOpener mOpener;
    QButtonGroup *mPages = nullptr;
    QSpinBox *mFirst = nullptr;
    QSpinBox *mLast = nullptr;
    QButtonGroup *mProgram = nullptr;
    QButtonGroup *mFormat = nullptr;
    QButtonGroup *mFolder = nullptr;
    QLineEdit *mFileName = nullptr;
    QCheckBox *mShowDocument = nullptr;
    QLabel *mProgressText = nullptr;
    QProgressBar *mProgressBar = nullptr;
    QPushButton *mRun = nullptr;
    QPushButton *mCancel = nullptr;
    BackgroundJob *mJob = nullptr;
    ExportedReport mResult;
};

} // namespace kovrida
