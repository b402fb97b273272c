#include "maintenance/ui/ExportOfficeWindow.h"

#include "framework/MessageBox.h"
#include "framework/MessageRequests.h"
#include "framework/ui/BackgroundJob.h"
#include "framework/ui/DialogButtons.h"
#include "framework/ui/JobProgress.h"
#include "store/CountText.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QProgressBar>
#include <QPushButton>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

const QString kHelpTopic = u"SaveDB.htm"_s;
const QString kFileFilter = u"Save Quillet (????????.qlt);;Все файлы (*.*)"_s;

// What the user is told, before the file name, when no package was written; nothing when it was or
// he cancelled it.
const QMap<ExportOutcome, QString> kFailureTexts{
    {ExportOutcome::CannotCreate, u" Невозможно создать файл: "_s},
    {ExportOutcome::WriteFailed, u" Проблемы с записью в файл: "_s},
};

// Where the package was written and how big it is, the size in bytes grouped by thousands as in
// Russian ("1 627").
QString writtenText(const QString &fileName)
{
    const QFileInfo file(fileName);
    return u" Данные программы сохранены в файл:| %1| Размер файла в байтах: %2"_s.arg(
        QDir::toNativeSeparators(file.absoluteFilePath()), countText(file.size()));
}

} // namespace

ExportOfficeWindow::ExportOfficeWindow(StorePaths paths, MessageBox &box, ExportOptions options, QWidget *parent)
    : QDialog(parent), mBox(box), mFileName(options.fileName), mProgress(new QProgressBar(this)),
      mCancel(new QPushButton(u"Отменить"_s, this)),
      mJob(new BackgroundJob(std::move(paths), box,
                             [this, options](Session &session, MessageBox &, const ProgressReport &progress,
                                             const std::atomic<bool> &cancel) {
                                 mOutcome = ExportOffice(session, options, progress, &cancel);
                             },
                             this))
{
    setWindowTitle(u"Сохранение данных программы ..."_s);
    mProgress->setValue(0);
    mCancel->setToolTip(u"Прервать сохранение данных"_s);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mProgress);
    layout->addWidget(mCancel, 0, Qt::AlignRight);
    connect(mCancel, &QPushButton::clicked, this, &ExportOfficeWindow::reject);
    connect(mJob, &BackgroundJob::finished, this, &ExportOfficeWindow::finish);
}

ExportOfficeWindow::~ExportOfficeWindow() = default;

void ExportOfficeWindow::start()
{
    startProgress(*mJob, mProgress, {}, mCancel);
    mJob->start();
}

void ExportOfficeWindow::finish()
{
    if (mOutcome == ExportOutcome::Written)
        mBox.show(noticeRequest(writtenText(mFileName), MessageIcon::Information));
    else if (const QString failure = kFailureTexts.value(mOutcome); !failure.isEmpty())
        mBox.show(noticeRequest(failure + mFileName, MessageIcon::Information));
    QDialog::done(mOutcome == ExportOutcome::Written ? Accepted : Rejected);
}

void ExportOfficeWindow::reject()
{
    if (mJob->running())
        mJob->cancel();
    else
        QDialog::reject();
}

AskExportOfficeWindow::AskExportOfficeWindow(StorePaths paths, MessageBox &box, Dates dates, QWidget *parent)
    : QDialog(parent), mPaths(std::move(paths)), mBox(box), mDates(dates), mFileName(new QLineEdit(defaultExportFileName(dates.workingDay), this))
{
    setWindowTitle(u"Сохранить данные в файл для Tessaly ?"_s);
    mFileName->setObjectName(u"fileName"_s);
    auto *caption = new QLabel(u"Укажите имя &файла"_s, this);
    caption->setBuddy(mFileName);
    auto *choose = new QToolButton(this);
    choose->setText(u"..."_s);
    choose->setToolTip(u"Выбор файла для записи"_s);
    connect(choose, &QToolButton::clicked, this, &AskExportOfficeWindow::chooseFile);
    auto *name = new QHBoxLayout;
    name->addWidget(caption);
    name->addWidget(mFileName, 1);
    name->addWidget(choose);

    const DialogButtons buttons = DialogButtons::forOperation(this, kHelpTopic);
    connect(buttons.ok, &QPushButton::clicked, this, &AskExportOfficeWindow::run);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(name);
    layout->addLayout(buttons.row);
    mFileName->setFocus();
}

void AskExportOfficeWindow::chooseFile()
{
    const QString chosen = QFileDialog::getSaveFileName(this, u"Выбор файла для записи"_s, mFileName->text(), kFileFilter);
    if (!chosen.isEmpty())
        mFileName->setText(chosen);
}

void AskExportOfficeWindow::run()
{
    const QString name = mFileName->text().trimmed();
    if (name.isEmpty() || mExport)
        return;
    const ExportOptions options{name, mDates.versionDate, mDates.workingDay, clockFromTime(QTime::currentTime())};
    mExport = new ExportOfficeWindow(mPaths, mBox, options, this);
    mExport->setObjectName(u"export"_s);
    connect(mExport, &QDialog::finished, this, [this](int result) { done(result); });
    mExport->start();
    mExport->open();
}

} // namespace kovrida
