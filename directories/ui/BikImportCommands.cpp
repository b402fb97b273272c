#include "directories/ui/BikImportCommands.h"

#include "directories/bik/BikDownload.h"
#include "directories/ui/BikImportWindow.h"
#include "output/TemporaryFolder.h"

#include <QDir>
#include <QFileDialog>
#include <QSettings>

namespace kovrida {

namespace {

QString chooseDistribution(QWidget *parent)
{
    return QFileDialog::getOpenFileName(
        parent, QStringLiteral("Укажите файл с справочником БИК ..."), QDir::home().filePath(QStringLiteral("bank.kvd")),
        QStringLiteral("Справочник БИК (*.kvd);;Справочник Банка России ED807 (*.xml *.zip);;Все файлы (*.*)"));
}

} // namespace

BikImportCommands::BikImportCommands(StorePaths paths, MessageBox &box, QWidget *window)
    : QObject(window), mPaths(std::move(paths)), mBox(box), mWindow(window), mChooseFile(chooseDistribution)
{
    setObjectName(QStringLiteral("imports"));
}

BikImportWindow *BikImportCommands::newWindow()
{
    auto *window = new BikImportWindow(mPaths, mBox, temporaryFolder(std::nullopt), mWindow);
    window->setAttribute(Qt::WA_DeleteOnClose);
    mActive = window;
    connect(window, &QDialog::accepted, this, [this, window] {
        if (window->result().committed())
            emit imported(window->result());
    });
    return window;
}

void BikImportCommands::importFromFile()
{
    if (mActive)
        return;
    const QString path = mChooseFile(mWindow);
    if (path.isEmpty())
        return;
    BikImportWindow *window = newWindow();
    window->prepareFile(path);
    window->open();
}

void BikImportCommands::importFromInternet()
{
    if (mActive)
        return;
    BikImportWindow *window = newWindow();
    window->prepareInternet(BikImportServers::fromPreferences(QSettings()));
    window->open();
}

} // namespace kovrida
