#pragma once

#include "framework/ui/ListWindow.h"

#include <map>
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace kovrida {

// What the counterparty list is opened for: the plain directory, or to choose one of the user's
// own enterprises or a counterparty.
enum class CounterpartyMode { Directory, Enterprise, Counterparty };

// The mode of the "Browse_Client" argument: "1" an enterprise, "2" a counterparty, else the directory.
CounterpartyMode counterpartyMode(const QString &argument);

// Browse_Client: the counterparties on five tabs (all, of the kind chosen beside the tabs, the
// user's enterprises, the working list, the black list), searched over fourteen fields, with the
// faulty requisites drawn in red. " Копия" starts a card primed with the highlighted counterparty.
// Choosing an enterprise opens on the enterprises, choosing a counterparty on the working list.
class ClientListWindow : public ListWindow {
    Q_OBJECT
public:
    ClientListWindow(WindowContext context, CounterpartyMode mode, QWidget *parent = nullptr);
    ~ClientListWindow() override;

    // Opens the tables and shows the tab the mode opens on; false when they cannot be opened.
    bool start();

    // Shows the records the search text finds on the current tab ("Поиск" and Enter).
    void search();
    void clearSearch();
    void copyRecord();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct State; // what the tabs' ranges and filters read when the list is read again

    ClientListWindow(WindowContext context, CounterpartyMode mode, QWidget *parent, std::shared_ptr<State> state);
    void buildBar(WindowContext context);
    void updateCopy();

    CounterpartyMode mMode;
    std::shared_ptr<State> mState;
    QLineEdit *mSearch = nullptr;
    QComboBox *mKind = nullptr;
    QPushButton *mCopy = nullptr;
};

} // namespace kovrida
