#pragma once

#include "framework/MessageBox.h"
#include "framework/ui/WindowContext.h"
#include "payments/ui/OrderSettings.h"
#include "payments/ui/PlatLookups.h"
#include "payments/exchange/ClientBankExport.h"
#include "store/Record.h"

#include <QDialog>
#include <QPointer>
#include <QTime>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace kovrida {

class BackgroundJob;
class ClientBankExportSettingsPage;
class CodeDirectory;
class ListPicking;
class ListWindow;
class PeriodFields;
class Table;

// What the export window takes from the rest of the program.
struct ClientBankExportServices {
    OrderSettings settings;                           // the working date (settings.dates.today), the purposes' taxes
    PlatLookups lookups;                              // the order form's lookups, the payee's card, the marker chooser
    std::shared_ptr<const CodeDirectory> banks;       // what the requisite check consults
    std::shared_ptr<const CodeDirectory> budgetCodes;
    std::function<QTime()> timeOfDay = [] { return QTime::currentTime(); };
};

// Browse_CBExport, "Выгрузка платёжек в клиент-банк". Tab " &1. Операция": the period (from the
// settings around the working date), " Запрос" finds the orders of the period the bank has not posted,
// checking the parties' requisites and asking whether to go on with an order that fails (such an order
// stays unpicked), into the window's own list (DRequest); the user picks the orders to send (Space,
// Shift+Up/Down, Ctrl+click, ranges with F8 or Shift+click, Ctrl+A, Ctrl+D, Ctrl+I) and " Экспорт"
// writes them, in the order found, into the exchange file on a thread of its own with its progress
// (the older file stays until the new one is complete; a cancelled export leaves it), giving each the
// colour marker of the settings when they say so. Tab " &2. Настройка": the settings of the operation.
// The title counts the picks.
class ClientBankExportWindow : public QDialog {
    Q_OBJECT
public:
    // `printOrder` prints the order with this record number (PLA:NUMBER); without one " Платёжка"
    // (print) is disabled.
    ClientBankExportWindow(WindowContext context, ClientBankExportServices services,
                           std::function<void(std::int64_t orderId)> printOrder, QWidget *parent = nullptr);
    ~ClientBankExportWindow() override;

    // Opens the window's tables; false when they cannot be opened (the user has been told).
    bool start();

    void find();
    void exportOrders();
    void clearList();
    void printOrder();
    void viewOrder();
    void viewPayee();
    void pickAll();
    void unpickAll();
    void invertPicks();

    // Cancels a running export instead of closing.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *createOperationTab();
    QWidget *createButtons();
    QPushButton *addButton(const QString &name, const QString &text, const QString &tip, void (ClientBankExportWindow::*act)());
    void buildMenu();
    bool listKey(int key, Qt::KeyboardModifiers modifiers);
    bool hasRows();
    void tell(const QString &text, MessageIcon icon = MessageIcon::Warning);
    void fail(const QString &text);

    // The search's question about an order; true to go on with it.
    bool askToGoOn(const QString &question);
    // Adds a row the search found to the list (DRequest); false when it could not be stored.
    bool addRow(const Record &row);
    // The rows of the list in its order.
    std::vector<Record> rows();
    // The record numbers (PLA:NUMBER) of the picked orders, in the order of the list.
    std::vector<std::int64_t> pickedOrders();
    void deleteRows();
    void showRows();
    void showState();
    std::optional<Record> currentRow();
    void finishExport(const ExportOutcome &outcome);
    void markRows(const std::vector<std::int64_t> &orders, int marker);

    WindowContext mContext;
    ClientBankExportServices mServices;
    std::function<void(std::int64_t)> mPrintOrder;
    std::unique_ptr<Table> mRows;
    std::int64_t mRowCount = 0;

    QTabWidget *mTabs;
    PeriodFields *mPeriod = nullptr;
    ListWindow *mList = nullptr;
    ListPicking *mPicking = nullptr;
    QLabel *mStatus = nullptr;
    QProgressBar *mProgress = nullptr;
    ClientBankExportSettingsPage *mSettings;
    QPushButton *mClose;
    std::vector<QPushButton *> mRowButtons; // enabled only while the list has rows
    QPushButton *mFind = nullptr;
    QPushButton *mExport = nullptr;
    QPushButton *mClear = nullptr;
    QPushButton *mPrint = nullptr;
    QPointer<BackgroundJob> mJob;
};

} // namespace kovrida
