#include "directories/ui/BikImportCommands.h"

#include "directories/bik/BikDownload.h"
#include "directories/ui/BikImportWindow.h"
#include "output/TemporaryFolder.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

namespace kovrida {

namespace {

// Most users have the Bank of Russia's file, so its filter comes first.
const QString kEd807Filter = QStringLiteral("Справочник Банка России ED807 (*.xml *.zip)");
const QString kFilters = kEd807Filter + QStringLiteral(";;Справочник БИК (*.kvd);;Все файлы (*.*)");
// The preference that keeps the folder of the file chosen last.
const QString kFolderKey = QStringLiteral("BikImportFolder");

QString chooseDistribution(QWidget *parent)
{
    QSettings preferences;
    QFileDialog dialog(parent, QStringLiteral("Укажите файл с справочником БИК ..."),
                       preferences.value(kFolderKey, QDir::homePath()).toString(), kFilters);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.selectNameFilter(kEd807Filter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = dialog.selectedFiles().constFirst();
    preferences.setValue(kFolderKey, QFileInfo(path).absolutePath());
    return path;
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
    window->prepareInternet(MakerServers::fromPreferences(QSettings()));
    window->open();
}

} // namespace kovrida
