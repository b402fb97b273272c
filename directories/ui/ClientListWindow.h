#pragma once

#include "directories/CounterpartyReports.h"
#include "framework/ui/ListWindow.h"

#include <functional>
#include <map>
#include <memory>

class QPushButton;

namespace kovrida {

class NumberedChoice;
class SearchField;

// What the counterparty list is opened for: the plain directory, or to choose one of the user's
// own enterprises or a counterparty.
enum class CounterpartyMode { Directory, Enterprise, Counterparty };

// The mode of the "Browse_Client" argument: "1" an enterprise, "2" a counterparty, else the directory.
CounterpartyMode counterpartyMode(const QString &argument);

// The reports the list starts for the highlighted counterparty (" Карточка") and for the current
// tab and kind (" Реестр", " Проверка реквизитов"), and the check of the highlighted counterparty
// at the tax service (" Проверить", and "Проверить в ФНС России" of its card); one not given has no
// button.
struct CounterpartyListReports {
    std::function<void(std::int64_t number)> card;
    std::function<void(const CounterpartySelection &selection)> allCounterparties;
    std::function<void(const CounterpartySelection &selection)> faultyRequisites;
    std::function<void(const Record &counterparty)> checkAtTaxService;
};

// Browse_Client: the counterparties on five tabs (all, of the kind chosen beside the tabs, the
// user's enterprises, the working list, the black list), searched over fourteen fields, with the
// faulty requisites drawn in red. " Копия" starts a card primed with the highlighted counterparty.
// Choosing an enterprise opens on the enterprises, choosing a counterparty on the working list.
class ClientListWindow : public ListWindow {
    Q_OBJECT
public:
    ClientListWindow(WindowContext context, CounterpartyMode mode, QWidget *parent = nullptr,
                     CounterpartyListReports reports = {});
    ~ClientListWindow() override;

    // Opens the tables and shows the tab the mode opens on; false when they cannot be opened.
    bool start();

    // Shows the records the search text finds on the current tab ("Поиск" and Enter).
    void search(const QString &text);
    void copyRecord();

private:
    struct State; // what the tabs' ranges and filters read when the list is read again

    ClientListWindow(WindowContext context, CounterpartyMode mode, QWidget *parent, std::shared_ptr<State> state);
    void buildBar(WindowContext context);
    void addReportButtons(const CounterpartyListReports &reports);
    // The buttons that need a highlighted counterparty follow whether the list has rows.
    void updateRowButtons();
    CounterpartySelection selection() const;

    CounterpartyMode mMode;
    std::shared_ptr<State> mState;
    SearchField *mSearch = nullptr;
    NumberedChoice *mKind = nullptr;
    QPushButton *mCopy = nullptr;
    std::vector<QPushButton *> mRowButtons; // enabled only while the list has rows
};

} // namespace kovrida
