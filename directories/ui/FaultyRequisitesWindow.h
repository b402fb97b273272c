#pragma once

#include "directories/CounterpartyReports.h"
#include "output/DateDialogContext.h"

#include <QDialog>
#include <QTimer>

#include <memory>
#include <vector>

class QCheckBox;
class QProgressBar;
class QPushButton;

namespace kovrida {

class BikDirectory;
class DateField;
class FaultyRequisitesCheck;
class Session;

// How the register asks the tax service: through `relay`, on a date the user picks (today first).
struct TaxServiceOption {
    InnRelay relay;
    DateDialogContext dates;
};

// "Создание отчета ...": the run of the register of faulty requisites. It opens stopped with its
// options "Проверять наличие повторов ИНН" and "Проверка в ФНС России на дату" (with its date, shown
// while the option is ticked); "Создать" checks the counterparties one after another (the window
// stays responsive between them), the same button then pauses ("Пауза") and goes on
// ("Продолжить"), "Отменить" gives the run up. The window is accepted when every counterparty was
// checked.
class FaultyRequisitesWindow : public QDialog {
    Q_OBJECT
public:
    // `counterparties` are those of the register, in its order.
    FaultyRequisitesWindow(Session &session, std::vector<Record> counterparties, TaxServiceOption taxService,
                           QWidget *parent = nullptr);
    ~FaultyRequisitesWindow() override;

    // The faulty counterparties found, in the register's order.
    const std::vector<FaultyCounterparty> &faulty() const { return mFaulty; }
    // The date of the question to the tax service when it was asked, else nothing.
    std::optional<DayNumber> taxServiceDate() const;
    // Whether the BIK directory holds banks (the check of unknown banks only runs then).
    bool bikDirectoryLoaded() const;

private:
    void pressCreate();
    void checkSome();
    QWidget *taxServiceRow(QWidget *page);

    std::unique_ptr<BikDirectory> mBanks;
    std::unique_ptr<FaultyRequisitesCheck> mCheck;
    std::vector<Record> mCounterparties;
    std::vector<FaultyCounterparty> mFaulty;
    std::size_t mNext = 0;
    QTimer mSteps;
    TaxServiceOption mTaxServiceOption;
    QCheckBox *mDuplicates;
    QCheckBox *mTaxService;
    DateField *mDate;
    QProgressBar *mProgress;
    QPushButton *mCreate;
};

} // namespace kovrida
