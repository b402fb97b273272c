/*
 * Lets the user choose between downloading the update package and downloading and installing it,
 * then carries out that choice off the GUI thread. startUpdateCheck first looks for a newer
 * version on a worker. Only when one exists does it build UpdateServices, which tie the window to
 * the caller's frame, message box and file dialog, and open the window. perform() copies what the
 * download needs into the worker, and finish() runs back on the window's side. There it either
 * installs the package and closes the program, or reports the outcome and closes the window.
 */
#include "shell/ui/AskUpdateWindow.h"

#include "framework/MessageBox.h"
#include "framework/ui/RunAside.h"
#include "framework/ui/DialogButtons.h"
#include "framework/ui/Procedures.h"
#include "output/office/OpenDocument.h"
#include "shell/ProgramVersion.h"

#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kovrida {

namespace {

QLabel *dateLabel(DayNumber date, QWidget *parent)
{
    // Each date sits in a framed panel, so the two version dates read as values beside their
    // captions.
    auto *label = new QLabel(formatDate(date), parent);
    label->setFrameShape(QFrame::StyledPanel);
    return label;
}

} // namespace

AskUpdateWindow::AskUpdateWindow(ProgramUpdate update, DayNumber versionDate, UpdateServices services, QWidget *parent)
    : QDialog(parent), mUpdate(std::move(update)), mServices(std::move(services))
{
    setWindowTitle(QStringLiteral("Выполнить обновление программы ?"));
    auto *tabs = new QTabWidget(this);
    auto *page = new QWidget(tabs);
    tabs->addTab(page, QStringLiteral(" &Параметры"));

    auto *dates = new QGroupBox(QStringLiteral(" Даты версий программы "), page);
    auto *datesLayout = new QFormLayout(dates);
    datesLayout->addRow(QStringLiteral("Сейчас Вы работаете"), dateLabel(versionDate, dates));
    auto *available = dateLabel(mUpdate.date, dates);
    available->setObjectName(QStringLiteral("availableDate"));
    datesLayout->addRow(QStringLiteral("Доступно обновление"), available);

    auto *choice = new QGroupBox(QStringLiteral(" Вариант обновления "), page);
    mDownloadOnly = new QRadioButton(QStringLiteral("&1. Загрузить установочный комплект"), choice);
    mDownloadOnly->setObjectName(QStringLiteral("downloadOnly"));
    mInstall = new QRadioButton(QStringLiteral("&2. Загрузить и установить"), choice);
    mInstall->setObjectName(QStringLiteral("install"));
    // The radio buttons share the choice group and are mutually exclusive, so checking Install
    // leaves download-only unchecked.
    mInstall->setChecked(true);
    auto *choiceLayout = new QVBoxLayout(choice);
    choiceLayout->addWidget(mDownloadOnly);
    choiceLayout->addWidget(mInstall);

    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(dates);
    pageLayout->addWidget(choice);
    pageLayout->addStretch();

    const DialogButtons buttons = DialogButtons::forOperation(this, QStringLiteral("AskUpdate.htm"));
    mPerform = buttons.ok;
    mPerform->setObjectName(QStringLiteral("perform"));
    mRefuse = buttons.cancel;
    mRefuse->setObjectName(QStringLiteral("refuse"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(buttons.row);
    // Only Perform is wired here. Refuse keeps whatever DialogButtons gave it.
    connect(mPerform, &QPushButton::clicked, this, &AskUpdateWindow::perform);
}

void AskUpdateWindow::perform()
{
    const bool forInstallation = mInstall->isChecked();
    QString target;
    if (forInstallation) {
        // Any answer other than 0 from the installation question leaves the window open with
        // nothing started.
        if (mServices.box->show(installQuestion()) != 0)
            return;
        target = installationPackagePath(mServices.temporaryFolder, mUpdate);
    } else {
        target = mServices.chooseFile(packageFileName(mUpdate));
        // An empty path means the save dialog was cancelled, and the window stays as it was.
        if (target.isEmpty())
            return;
    }
    // Both buttons stay disabled until finish() closes the window. This keeps a second download
    // from starting while the first one runs.
    mPerform->setEnabled(false);
    mRefuse->setEnabled(false);
    // The worker gets copies of the update, the target and the options, so it never touches the
    // window's members. Only the completion callback uses `this`.
    runAside(
        this, [update = mUpdate, target, options = mServices.download] { return downloadUpdate(update, target, options); },
        [this, forInstallation](const UpdateDownload &download) { finish(download, forInstallation); });
}

void AskUpdateWindow::finish(const UpdateDownload &download, bool forInstallation)
{
    // Installation happens only when the user chose it, the download is installable and the
    // handler opened the package. In that case the window is accepted before the program frame is
    // closed. If any of the three fails, the code falls through to the message path.
    if (forInstallation && download.installable() && mServices.install(download.path)) {
        accept();
        mServices.closeProgram();
        return;
    }
    // The message is shown first and the window is accepted after it, so the window closes once
    // the user dismisses the message.
    mServices.box->show(downloadMessage(download, forInstallation));
    accept();
}

QWidget *startUpdateCheck(const ProcedureStart &start, const QString &temporaryFolder)
{
    // The servers are read from the preferences on the calling thread, and the worker receives a
    // copy.
    const MakerServers servers = MakerServers::fromPreferences(QSettings());
    QWidget *frame = start.frame;
    MessageBox *box = &start.box;
    // `start` is not kept. The completion callback captures the frame, the box pointer, the silent
    // flag and the folder, so it does not depend on `start` outliving this call.
    const bool silent = start.silent;
    runAside(
        frame, [servers] { return findProgramUpdate(servers, MakerServers::random(), programVersionDate()); },
        [frame, box, silent, temporaryFolder](const UpdateLookup &lookup) {
            // Only a Newer result opens the window. A Current result or a failed lookup is
            // reported only when the check was not started silently.
            if (lookup.availability != UpdateAvailability::Newer) {
                if (!silent)
                    box->show(lookup.availability == UpdateAvailability::Current ? currentVersionMessage()
                                                                                 : noUpdateInformationMessage());
                return;
            }
            UpdateServices services;
            services.box = box;
            services.temporaryFolder = temporaryFolder;
            services.install = openDocument;
            services.closeProgram = [frame] { frame->close(); };
            services.chooseFile = [frame](const QString &fileName) {
                return QFileDialog::getSaveFileName(frame, QStringLiteral("Укажите файл для установочного комплекта ..."),
                                                    QDir::home().filePath(fileName),
                                                    QStringLiteral("Установочные комплекты (*.deb *.rpm *.AppImage);;Все файлы (*)"));
            };
            auto *window = new AskUpdateWindow(lookup.update, programVersionDate(), std::move(services), frame);
            // The window belongs to the frame and deletes itself when closed, so nothing else has
            // to keep track of it.
            window->setAttribute(Qt::WA_DeleteOnClose);
            window->show();
        });
    // The window, when one opens at all, appears only after the lookup finishes, so the caller
    // gets nullptr.
    return nullptr;
}

} // namespace kovrida
