#include "directories/ui/BikImportWindow.h"

#include "directories/bik/BikImport.h"
#include "framework/ui/BackgroundJob.h"
#include "framework/ui/HelpViewer.h"
#include "framework/ui/JobProgress.h"
#include "store/CountText.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kovrida {

namespace {

const QString kNo = QStringLiteral("Нет");
const QString kCancel = QStringLiteral("Отменить");

} // namespace

BikImportWindow::BikImportWindow(StorePaths paths, MessageBox &box, QString temporaryFolder, QWidget *parent)
    : QDialog(parent), mPaths(std::move(paths)), mBox(box), mTemporaryFolder(std::move(temporaryFolder))
{
    mFields = new QFormLayout;
    mProgress = new QProgressBar(this);
    mProgress->setAccessibleName(QStringLiteral("Выполнение операции"));
    mProgress->setValue(0);
    mExecute = new QPushButton(QStringLiteral("Выполнить операцию"), this);
    mExecute->setObjectName(QStringLiteral("execute"));
    mExecute->setDefault(true);
    mClose = new QPushButton(kNo, this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mExecute);
    buttons->addWidget(mClose);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(mFields);
    layout->addWidget(new QLabel(QStringLiteral("Выполнение операции"), this));
    layout->addWidget(mProgress);
    layout->addLayout(buttons);
    connect(mExecute, &QPushButton::clicked, this, &BikImportWindow::execute);
    connect(mClose, &QPushButton::clicked, this, &BikImportWindow::reject);
    installHelp(this, QStringLiteral("ImportBIK.htm"));
}

BikImportWindow::~BikImportWindow()
{
    // The window does not close while an import runs; should it be destroyed anyway, the job stops
    // its work before the window the work writes to goes.
    delete mJob;
}

void BikImportWindow::prepareFile(const QString &chosenPath)
{
    setWindowTitle(QStringLiteral("Загрузить справочник БИК и КБК из файла ?"));
    mChosenPath = chosenPath;
    auto *country = new QGroupBox(QStringLiteral("Страна"), this);
    mRussia = new QRadioButton(QStringLiteral("&1. РОССИЯ"), country);
    auto *ukraine = new QRadioButton(QStringLiteral("&2. УКРАИНА"), country);
    mRussia->setChecked(true);
    auto *choices = new QVBoxLayout(country);
    choices->addWidget(mRussia);
    choices->addWidget(ukraine);
    mFields->addRow(country);
    mRussia->setFocus();
}

void BikImportWindow::prepareInternet(MakerServers servers, int firstServer)
{
    setWindowTitle(QStringLiteral("Загрузить справочники БИК и КБК ?"));
    mServers = std::move(servers);
    mExecute->setEnabled(false);
    mFields->addRow(new QLabel(QStringLiteral("Поиск справочника на серверах в сети Internet ..."), this));
    auto offer = std::make_shared<std::optional<BikServerOffer>>();
    runOnWorker(
        [this, offer, firstServer](Session &session, MessageBox &box, const BikImportControl &) {
            *offer = BikImportInternet(session, box, *mServers, mTemporaryFolder).findOffer(firstServer);
        },
        [this, offer] {
            if (!*offer) {
                QDialog::reject();
                return;
            }
            showOffer(**offer);
        });
}

void BikImportWindow::showOffer(const BikServerOffer &offer)
{
    mOffer = offer;
    while (mFields->rowCount() > 0)
        mFields->removeRow(0);
    auto *heading = new QLabel(QStringLiteral(" Доступен справочник БИК "), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    mFields->addRow(heading);
    mFields->addRow(QStringLiteral("Дата версии"), new QLabel(formatDate(offer.version), this));
    mFields->addRow(QStringLiteral("Количество записей"), new QLabel(countText(offer.records), this));
    mFields->addRow(QStringLiteral("Размер обновления"),
                    new QLabel(countText(offer.sizeKb) + QStringLiteral(" KByte"), this));
    mFields->addRow(QStringLiteral("Сервер в Internet"), new QLabel(offer.host, this));
    mExecute->setEnabled(true);
    mExecute->setFocus();
}

void BikImportWindow::execute()
{
    if (isRunning() || (mChosenPath.isEmpty() && !mOffer))
        return;
    mExecute->setEnabled(false);
    Work work;
    if (mOffer) {
        work = [this](Session &session, MessageBox &box, const BikImportControl &control) {
            HttpDownloadOptions download;
            download.progress = control.progress;
            download.cancel = control.cancel;
            BikImportInternet internet(session, box, *mServers, mTemporaryFolder, download);
            mResult = internet.downloadAndImport(*mOffer, control);
        };
    } else {
        const BikCountry country = mRussia->isChecked() ? BikCountry::Russia : BikCountry::Ukraine;
        work = [this, country](Session &session, MessageBox &box, const BikImportControl &control) {
            mResult = importBikFile(session, box, mChosenPath, country, mTemporaryFolder, control);
        };
    }
    runOnWorker(std::move(work), [this] { accept(); });
}

// The work runs with a session of its own; its messages wait for the user on this window's thread.
void BikImportWindow::runOnWorker(Work work, std::function<void()> finished)
{
    mClose->setText(kCancel);
    mJob = new BackgroundJob(
        mPaths, mBox,
        [work = std::move(work)](Session &session, MessageBox &box, const ProgressReport &progress,
                                 const std::atomic<bool> &cancel) { work(session, box, {progress, &cancel}); },
        this);
    followProgress(*mJob, mProgress);
    connect(mJob, &BackgroundJob::finished, this, [this, finished = std::move(finished)] {
        mJob->deleteLater();
        mJob = nullptr;
        mClose->setText(kNo);
        finished();
    });
    mJob->start();
}

void BikImportWindow::reject()
{
    if (isRunning()) {
        mJob->cancel(); // the work ends at its next record and the window closes then
        return;
    }
    QDialog::reject();
}

} // namespace kovrida
