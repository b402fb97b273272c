#pragma once

#include "directories/sheet/CounterpartyExchange.h"
#include "output/DocumentOpener.h"
#include "store/StorePaths.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QLineEdit;

namespace kovrida {

class MessageBox;
class Procedures;

// Ask_ODS, "Выгрузка / загрузка справочника контрагентов (формат ODS)", and Ask_XLS, the same in
// the format XLS: the file's name (with its choice and its view), and the operation: a template of
// the header row, the whole directory written to the file, or the counterparties of the file added to
// the directory (with the option "Не загружать дублирование наименований"). "Выполнить операцию"
// runs it behind a small progress window, tells the outcome and closes; a written file is then opened
// for viewing.
class SpreadsheetExchangeWindow : public QDialog {
    Q_OBJECT
public:
    // `box` must be safe to show from another thread; `open` shows a file to the user.
    SpreadsheetExchangeWindow(SheetSuite suite, StorePaths paths, MessageBox &box, DocumentOpener open, QWidget *parent = nullptr);

    // "Выполнить операцию".
    void execute();

private:
    enum Operation { Header = 1, Directory = 2, Import = 3 };

    QWidget *buildParameters();
    void chooseFile();
    void view();
    bool write(SheetContent content);
    void import();
    QString fileName() const;

    SheetSuite mSuite;
    StorePaths mPaths;
    MessageBox &mBox;
    DocumentOpener mOpen;
    QLineEdit *mFile = nullptr;
    QButtonGroup *mOperation = nullptr;
    QCheckBox *mSkipDuplicates = nullptr;
};

// Registers Ask_ODS (files shown in LibreOffice) and Ask_XLS (shown by the desktop's program).
void registerSpreadsheetProcedures(Procedures &procedures, DocumentOpener openInCalc, DocumentOpener openByDesktop);

} // namespace kovrida
