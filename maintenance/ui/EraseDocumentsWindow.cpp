#include "maintenance/ui/EraseDocumentsWindow.h"

#include "framework/ButtonCaptions.h"
#include "framework/MessageBox.h"
#include "framework/MessageRequests.h"
#include "framework/ui/BackgroundJob.h"
#include "framework/ui/DialogButtons.h"
#include "framework/ui/HelpViewer.h"
#include "framework/ui/JobProgress.h"
#include "output/ui/DateField.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

const QString kHelpTopic = u"EraseDocument.htm"_s;
constexpr int kPasswordLength = 10;

void tell(MessageBox &box, const QString &text)
{
    box.show(noticeRequest(text, MessageIcon::Information));
}

bool confirmed(MessageBox &box)
{
    const MessageBoxRequest question{
        u"Предупреждение"_s,
        u" Выполнение данной операции приведет к безвозвратному| удалению платежных документов из БД программы !||"
        u" Рекомендуем отменить выполнение операции и создать| резервную копию БД (файл PLAT.DAT в папке программы).||"
        u" Выполнить удаление платежных документов в банк ?"_s,
        MessageIcon::Warning, buttonCaptions({StandardButton::Yes, StandardButton::No}), 0};
    constexpr int kYes = 0;
    return box.show(question) == kYes;
}

// What the user is told when the deletion did not happen; nothing when it did or he cancelled it.
const QMap<EraseOutcome, QString> kFailureTexts{
    {EraseOutcome::NoAccess, u" Нет доступа к данным для выполнения операции !"_s},
    {EraseOutcome::Failed, u" Не удалось выполнить операцию !"_s},
};

} // namespace

EraseDocumentsWindow::EraseDocumentsWindow(StorePaths paths, MessageBox &box, const DateDialogContext &dates, QWidget *parent)
    : QDialog(parent), mPaths(std::move(paths)), mBox(box), mFrom(new DateField(dates, this)), mTo(new DateField(dates, this)),
      mPassword(new QLineEdit(this)), mUnpostedOnly(new QCheckBox(u"Удаление только документов без проводки"_s, this)),
      mProgress(new QProgressBar(this))
{
    setWindowTitle(u"Выполнить очистку платежных документов ?"_s);
    mFrom->setDate(dates.defaultPeriodStart == kNoDate ? dates.today : dates.defaultPeriodStart);
    mTo->setDate(dates.today);
    mPassword->setMaxLength(kPasswordLength);
    mPassword->setToolTip(u"Введите пароль для выполнения операции удаления документов"_s);
    mProgress->setValue(0);
    mFrom->setObjectName(u"periodStart"_s);
    mTo->setObjectName(u"periodEnd"_s);
    mPassword->setObjectName(u"password"_s);
    mUnpostedOnly->setObjectName(u"unpostedOnly"_s);

    auto *rows = new QFormLayout;
    auto addRow = [this, rows](const QString &label, QWidget *field, QWidget *buddy) {
        auto *caption = new QLabel(label, this);
        caption->setBuddy(buddy);
        rows->addRow(caption, field);
    };
    addRow(u"Дата &начала периода"_s, mFrom, mFrom->editor());
    addRow(u"Дата &завершения периода"_s, mTo, mTo->editor());
    auto *password = new QHBoxLayout;
    password->addWidget(mPassword);
    password->addWidget(new QLabel(u"Пароль:  Kx7M4QR9Wb"_s, this));
    auto *passwordCaption = new QLabel(u"&Пароль"_s, this);
    passwordCaption->setBuddy(mPassword);
    rows->addRow(passwordCaption, password);
    rows->addRow(mUnpostedOnly);
    rows->addRow(mProgress);

    const DialogButtons buttons = DialogButtons::forOperation(this, kHelpTopic);
    mRun = buttons.ok;
    mCancel = buttons.cancel;
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addLayout(buttons.row);
    connect(mRun, &QPushButton::clicked, this, &EraseDocumentsWindow::run);
    mFrom->editor()->setFocus();
}

EraseDocumentsWindow::~EraseDocumentsWindow() = default;

void EraseDocumentsWindow::run()
{
    if (mJob || !mFrom->takeEntry() || !mTo->takeEntry())
        return;
    if (!allowed()) {
        QDialog::reject();
        return;
    }
    EraseRequest request{mFrom->date(), mTo->date(), mUnpostedOnly->isChecked()};
    mJob = new BackgroundJob(mPaths, mBox,
                             [this, request](Session &session, MessageBox &, const ProgressReport &progress,
                                             const std::atomic<bool> &cancel) {
                                 mOutcome = EraseDocuments(session, request, progress, &cancel).outcome;
                             },
                             this);
    startProgress(*mJob, mProgress, {mFrom, mTo, mPassword, mUnpostedOnly, mRun}, mCancel);
    connect(mJob, &BackgroundJob::finished, this, &EraseDocumentsWindow::finish);
    mJob->start();
}

bool EraseDocumentsWindow::allowed() const
{
    if (!erasePasswordAccepted(mPassword->text())) {
        tell(mBox, u" Неправильный пароль - операция отменена !"_s);
        return false;
    }
    return confirmed(mBox);
}

void EraseDocumentsWindow::finish()
{
    if (const QString failure = kFailureTexts.value(mOutcome); !failure.isEmpty())
        tell(mBox, failure);
    if (mOutcome == EraseOutcome::Erased)
        accept();
    else
        QDialog::reject();
}

void EraseDocumentsWindow::reject()
{
    if (mJob && mJob->running()) {
        mJob->cancel();
        return;
    }
    QDialog::reject();
}

} // namespace kovrida
