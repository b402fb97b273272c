#pragma once

#include "directories/bik/BikDownload.h"
#include "directories/bik/BikImport.h"
#include "store/StorePaths.h"

#include <QDialog>

#include <functional>
#include <optional>

class QFormLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace kovrida {

class BackgroundJob;

// The import windows of the bank and budget-code directories. ImportBIK_File ("Загрузить справочник
// БИК и КБК из файла ?") asks for the country of the chosen file; ImportBIK_Internet ("Загрузить
// справочники БИК и КБК ?") first looks for a distribution on the maker's servers and shows what it
// found. "Выполнить операцию" runs the import on a worker thread with a session of its own; the
// progress bar follows it and "Отменить" stops it (the part under way is undone). The window closes
// when the import ends; result() tells what it did.
class BikImportWindow : public QDialog {
    Q_OBJECT
public:
    BikImportWindow(StorePaths paths, MessageBox &box, QString temporaryFolder, QWidget *parent = nullptr);
    ~BikImportWindow() override;

    // The import of a chosen file (bank.kvd, or the Bank of Russia's ED807 .xml or .zip).
    void prepareFile(const QString &chosenPath);
    // The import from the Internet: looks for the offer at once; the window closes by itself when
    // there is none (the user has been told).
    void prepareInternet(MakerServers servers, int firstServer = MakerServers::random());

    // "Выполнить операцию".
    void execute();
    bool isRunning() const { return mJob != nullptr; }
    const BikImportResult &result() const { return mResult; }

    void reject() override;

private:
    using Work = std::function<void(Session &, MessageBox &, const BikImportControl &)>;

    void runOnWorker(Work work, std::function<void()> finished);
    void showOffer(const BikServerOffer &offer);

    StorePaths mPaths;
    MessageBox &mBox;
    QString mTemporaryFolder;
    QString mChosenPath;
    std::optional<MakerServers> mServers;
    std::optional<BikServerOffer> mOffer;
    BikImportResult mResult;
    BackgroundJob *mJob = nullptr; // while an import or the search for one runs
    QFormLayout *mFields;
    QRadioButton *mRussia = nullptr;
    QProgressBar *mProgress;
    QPushButton *mExecute;
    QPushButton *mClose;
};

} // namespace kovrida
