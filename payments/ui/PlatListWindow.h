#pragma once

#include "framework/ui/ListWindow.h"
#include "output/Period.h"
#include "payments/OrderList.h"
#include "payments/office/OfficeSuite.h"
#include "payments/ui/OrderSettings.h"
#include "payments/ui/PlatLookups.h"

#include <array>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;

namespace kovrida {

class BackgroundJob;
class PeriodFields;
class SearchField;

// What the order list opens in other parts of the program.
struct OrderListServices {
    PlatLookups formLookups; // the lookups of the order form
    // The counterparty card, opened to change it, modal over `parent`.
    std::function<void(const Record &client, QWidget *parent)> changeCounterparty;
    // Prints the order `orderId`, or with a period every order of that period; none: not offered.
    std::function<void(std::int64_t orderId, std::optional<Period> period)> print;
    // Prints the order `orderId` with its payment QR code under the form; none: not offered.
    std::function<void(std::int64_t orderId)> printWithQr;
    // Writes the order into the template of the office suite; none: not offered.
    std::function<void(std::int64_t orderId, OfficeSuite suite)> officeOutput;
};

// Browse_Plat, "Платёжные документы в банк": the payment orders through six tabs (by date, by
// statement date, not yet posted, by payee, by project, by amount), a search in the purposes, notes,
// parties and projects, a period with its calendars, the totals of each tab, the colour markers, the
// bookmark and the bank posting mark (F11), copies, the counterparty's card and printing (F10).
// The rows are read as the view needs them, the names of parties and projects looked up by key for
// the rows read; the totals walk the orders on a thread of their own and can be stopped.
class PlatListWindow : public ListWindow {
    Q_OBJECT
public:
    PlatListWindow(WindowContext context, OrderSettings settings, OrderListServices services,
                   ListMode mode = ListMode::Browse, QWidget *parent = nullptr);
    ~PlatListWindow() override;

    // Opens the orders and shows the first tab (at its end when the variant asks so).
    bool start();

    OrderTab tab() const { return static_cast<OrderTab>(currentTab()); }
    Period period() const { return mQuery->period; }

    void copyOrder();
    void viewOrder();
    void viewCounterparty();
    void markPassage();
    // Opens the import of a bank statement («Банк» button); the list shows the orders it marked.
    void importStatement();
    // Asks for the QR code of a bill and opens the form of a new order made from it.
    void orderFromQr();
    void flipBookmark();
    void printCurrent();
    void printCurrentWithQr();
    void printPeriod();
    // The current order into the template of the office suite.
    void writeToOffice(OfficeSuite suite);
    // Starts the total of the current tab (on tab 1, the sum `which`), or stops the one under way.
    void computeTotal(OrderTotal which);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct State; // the query and the lookups the tabs read, made before the list

    PlatListWindow(WindowContext context, OrderSettings settings, OrderListServices services, ListMode mode,
                   QWidget *parent, std::shared_ptr<State> state);
    void buildBar();
    void buildGroupChoices();
    void buildTotals();
    void buildButtons();
    void buildPopup();
    void addOfficeCommands(QMenu &menu);
    QPushButton *ownButton(const QString &name, const QString &text, const QString &tip);
    void fillCounterparties();
    void fillProjects();
    void showTab(int tab);
    void enterPeriod(const Period &period);
    void search(const QString &typed);
    void locateAmount();
    void redraw();
    void updateOrderButtons();
    bool hasCurrentOrder();
    std::optional<Record> readCurrentOrder(Table &plat);
    std::optional<Record> runOrderForm(FormRequest request, const Record *current,
                                       const std::function<void(Record &)> &defaults, QWidget *parent);
    void showTotal();
    void totalFinished();
    void tell(const QString &text);

    WindowContext mContext;
    OrderSettings mSettings;
    OrderListServices mServices;
    std::shared_ptr<OrderListQuery> mQuery;
    std::shared_ptr<OrderLookups> mLookups;
    ListMode mMode;
    PeriodFields *mPeriod = nullptr;
    SearchField *mSearch = nullptr;
    QWidget *mCounterpartyChoice = nullptr;
    QComboBox *mCounterparties = nullptr;
    QWidget *mProjectChoice = nullptr;
    QComboBox *mProjects = nullptr;
    QWidget *mAmountChoice = nullptr;
    QLineEdit *mAmount = nullptr;
    QWidget *mTotalRow = nullptr;
    QPushButton *mTotalButton = nullptr;
    QLabel *mTotal = nullptr;
    QMenu *mTotalMenu = nullptr;
    std::array<Decimal, kOrderTabs - 1> mTotals{};
    BackgroundJob *mTotalJob = nullptr;
    int mTotalTab = 0;
    std::shared_ptr<OrderTotalResult> mTotalResult;
    std::vector<QPushButton *> mOrderButtons; // disabled while the list is empty
    QPushButton *mCopy = nullptr;
};

} // namespace kovrida
