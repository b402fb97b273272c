#pragma once

#include "output/DocumentOpener.h"
#include "shell/UpdateCheck.h"

#include <QDialog>

#include <functional>

class QPushButton;
class QRadioButton;

namespace kovrida {

class MessageBox;
struct ProcedureStart;

// What the update window works with.
struct UpdateServices {
    MessageBox *box = nullptr;
    QString temporaryFolder;     // where a package for installation goes
    DocumentOpener install;      // opens a package with the desktop's handler: the installation
    std::function<void()> closeProgram;
    // The save dialog of "&1. Загрузить установочный комплект", proposing `fileName`; empty when cancelled.
    std::function<QString(const QString &fileName)> chooseFile;
    HttpDownloadOptions download;
};

// AskUpdate's window "Выполнить обновление программы ?": the version dates of the program and of
// the update found, and the choice "&1. Загрузить установочный комплект" or "&2. Загрузить и
// установить" (preselected). "Выполнить операцию" downloads the package on a thread of its own (the
// buttons wait meanwhile) and checks it against the SHA-256 of the version file. The second choice
// installs only a package that matches: it opens it with the desktop's handler and closes the
// program; any other package is left where it was downloaded and the user is told so. The window
// closes after the message that ends the download.
class AskUpdateWindow : public QDialog {
    Q_OBJECT
public:
    AskUpdateWindow(ProgramUpdate update, DayNumber versionDate, UpdateServices services, QWidget *parent = nullptr);

    void perform();

private:
    void finish(const UpdateDownload &download, bool forInstallation);

    ProgramUpdate mUpdate;
    UpdateServices mServices;
    QRadioButton *mDownloadOnly;
    QRadioButton *mInstall;
    QPushButton *mPerform;
    QPushButton *mRefuse;
};

// AskUpdate: looks for a newer program on the maker's servers on a thread of its own, then tells
// the user (only of a newer one when started silently) or opens the window. Returns nullptr: the
// window, when it opens, comes later.
QWidget *startUpdateCheck(const ProcedureStart &start, const QString &temporaryFolder);

} // namespace kovrida
