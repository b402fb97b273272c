#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kovrida {

class MessageBox;
class Session;

// Import_Statement, "Загрузка выписки банка": the user names a statement file of the bank (typed or
// chosen with "Обзор..."), and "Загрузить" marks the orders it shows executed with their bank-passage
// date. The window then says how many orders were marked and how many had the mark already, and lists
// the documents of the statement that match no order. A file that is no statement is refused with a
// message and changes nothing.
class StatementImportDialog : public QDialog {
    Q_OBJECT
public:
    StatementImportDialog(Session &session, MessageBox &box, QWidget *parent = nullptr);

    // The orders marked by the imports made in this window.
    int markedOrders() const { return mMarked; }

    void importFile();

private:
    void chooseFile();

    Session &mSession;
    MessageBox &mBox;
    QLineEdit *mFile;
    QPushButton *mImport;
    QLabel *mSummary;
    QListWidget *mUnmatched;
    int mMarked = 0;
};

// Runs the window modal over `parent`; true when it marked any order (a list showing them redraws).
bool runStatementImport(Session &session, MessageBox &box, QWidget *parent);

} // namespace kovrida
