#pragma once

#include "framework/ui/ListWindow.h"
#include "output/Period.h"
#include "payments/office/OfficeSuite.h"
#include "payments/ui/OrderSettings.h"
#include "payments/ui/PlatLookups.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QAbstractItemDelegate;
class QTabBar;
class QTableView;

namespace kovrida {

class NumberedChoice;
class PeriodFields;
class SearchField;
class Table;

// What the archive takes from the other parts of the program; a service not given leaves its
// button hidden and its command doing nothing.
struct ArchiveServices {
    FormFactory counterpartyForm;                                                   // Form_Client
    std::function<bool(const Record &counterparty, QStringView search)> counterpartySearch; // "Поиск"
    std::function<void(std::int64_t counterparty)> counterpartyCard;                // " Карточка"
    std::function<void(const Record &counterparty)> checkAtTaxService;              // " Проверить"
    // The drawing of the counterparty cells: the colour marker in `markerColumn`, the black-list icon in `innColumn`.
    std::function<QAbstractItemDelegate *(int markerColumn, int innColumn, QObject *parent)> counterpartyCells;
    std::function<void(std::int64_t orderId)> printOrder;                           // F10, the printed order
    std::function<void(std::int64_t orderId, OfficeSuite suite)> officeOutput;
    std::function<void(const Period &period, std::int64_t counterparty)> counterpartyRegister; // " Реестр"
    PlatLookups orderLookups;                                                       // the order form's
};

// Browse_Archive, "Архив по контрагентам": the counterparties on three tabs (all, of a kind, the
// black list) with their search, and below them the payment orders to the counterparty under the
// cursor, of the period or all of them, read page by page in the order of PLA:BY_POTREB. The
// orders are added, changed, copied, deleted, viewed, posted (F11), bookmarked and printed (F10)
// as in the order list; " Реестр" prints the counterparty's register of the period.
class ArchiveWindow : public ListWindow {
    Q_OBJECT
public:
    ArchiveWindow(WindowContext context, ArchiveServices services, QWidget *parent = nullptr);
    ~ArchiveWindow() override;

    // Opens the tables and shows the first counterparty's orders; false when they cannot be opened.
    bool start();

    // Shows the counterparties the search text finds on the current tab.
    void searchCounterparties(const QString &text);

    // The order requests: each works on the highlighted order (a new one for insert).
    void insertOrder();
    void changeOrder();
    void deleteOrder();
    void copyOrder();
    void viewOrder();
    void bookmarkOrder();
    void postOrder();
    void printOrder();
    void printRegister();

    struct State; // what the ranges and filters of both lists read

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:

    ArchiveWindow(WindowContext context, ArchiveServices services, QWidget *parent, std::shared_ptr<State> state);
    void buildCounterpartyBar();
    QWidget *buildOrders();
    void addCounterpartyButtons();
    QWidget *buildOrderButtons(QWidget *parent);
    void showOrdersOf(const std::optional<Record> &counterparty);
    void showOrders();
    void updateOrderButtons();
    std::optional<Record> currentOrder() const;
    // Reads the highlighted order into the order table's buffer; false (the user told) when it is gone.
    bool readCurrentOrder();
    void runForm(FormRequest request);
    void showOrderAfterChange();
    // F10 and F11 need an order: on an empty list they say so.
    bool haveOrder();

    WindowContext mContext;
    ArchiveServices mServices;
    std::shared_ptr<State> mState;
    OrderSettings mSettings;
    std::unique_ptr<Table> mPlat;
    RecordListModel *mOrders = nullptr;
    QTableView *mOrderView = nullptr;
    QTabBar *mOrderTabs = nullptr;
    PeriodFields *mPeriod = nullptr;
    SearchField *mSearch = nullptr;
    NumberedChoice *mKind = nullptr;
    std::vector<QWidget *> mOrderButtons; // enabled only while there is an order
    std::vector<QWidget *> mCounterpartyButtons; // enabled only while there is a counterparty
};

} // namespace kovrida
