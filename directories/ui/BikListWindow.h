#pragma once

#include "directories/ui/InPlaceListWindow.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;

namespace kovrida {

class BikImportCommands;

// Browse_BIK: the banks by BIK, correspondent account, name, town and kind, with the version line
// above them and the two imports. A bank the Bank of Russia excluded shows the cancel icon. Banks
// are only changed in place (BIK, name, town, correspondent account; a BIK of 9 digits and a
// correspondent account that fits it): the directory comes whole from the imports. Enter in the
// search entry finds the bank and hands the keys to the list, without opening its editors.
class BikListWindow : public InPlaceListWindow {
    Q_OBJECT
public:
    enum Tab { ByBik, ByAccount, ByName, ByTown, ByKind };

    BikListWindow(WindowContext context, ListMode mode = ListMode::Browse, QWidget *parent = nullptr);
    ~BikListWindow() override;

    // Opens the tables, reads the version and the towns; false when they cannot be opened.
    bool start() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    BikListWindow(WindowContext context, ListMode mode, QWidget *parent, std::shared_ptr<std::int64_t> town);
    void readTowns();
    void showVersion();
    void afterTabChange(int tab);
    void search();
    void afterImport();

    std::shared_ptr<std::int64_t> mTown; // the town the tab " &4. По городу" shows
    BikImportCommands *mImports;
    QLabel *mVersion;
    QLabel *mSearchLabel;
    QLineEdit *mSearch;
    QLabel *mTownLabel;
    QComboBox *mTowns;
};

} // namespace kovrida
