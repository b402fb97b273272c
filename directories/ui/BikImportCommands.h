#pragma once

#include "directories/ui/BikImportWindow.h"
#include "store/StorePaths.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace kovrida {

class MessageBox;

// The two import commands the bank and budget-code lists share: " Загрузить из Internet" and
// " Загрузить из файла". Each opens its import window over `window` (modal to it); imported()
// follows when the import committed anything, so the list reads its tables again. The commands are
// the child "imports" of `window`.
class BikImportCommands : public QObject {
    Q_OBJECT
public:
    // Asks for the file to import; an empty name when the user cancelled.
    using FileChooser = std::function<QString(QWidget *parent)>;

    BikImportCommands(StorePaths paths, MessageBox &box, QWidget *window);

    // The file dialog "Укажите файл с справочником БИК ..." unless replaced: it opens on the Bank of
    // Russia's files, in the folder of the file chosen last (kept in the preferences).
    void setFileChooser(FileChooser chooser) { mChooseFile = std::move(chooser); }

    void importFromFile();
    void importFromInternet();

signals:
    void imported(const kovrida::BikImportResult &result);

private:
    BikImportWindow *newWindow();

    StorePaths mPaths;
    MessageBox &mBox;
    QWidget *mWindow;
    FileChooser mChooseFile;
    QPointer<BikImportWindow> mActive;
};

} // namespace kovrida
