#pragma once

#include "directories/CounterpartyReports.h"

#include <QDialog>
#include <QTimer>

#include <memory>
#include <vector>

class QCheckBox;
class QProgressBar;
class QPushButton;

namespace kovrida {

class BikDirectory;
class FaultyRequisitesCheck;
class Session;

// "Создание отчета ...": the run of the register of faulty requisites. It opens stopped with its
// option "Проверять наличие повторов ИНН"; "Создать" checks the counterparties one after another
// (the window stays responsive), the same button then pauses ("Пауза") and goes on ("Продолжить"),
// "Отменить" gives the run up. The window is accepted when every counterparty was checked.
class FaultyRequisitesWindow : public QDialog {
    Q_OBJECT
public:
    // `counterparties` are those of the register, in its order.
    FaultyRequisitesWindow(Session &session, std::vector<Record> counterparties, QWidget *parent = nullptr);
    ~FaultyRequisitesWindow() override;

    // The faulty counterparties found, in the register's order.
    const std::vector<FaultyCounterparty> &faulty() const { return mFaulty; }
    // Whether the BIK directory holds banks (the check of unknown banks only runs then).
    bool bikDirectoryLoaded() const;

private:
    void pressCreate();
    void checkSome();

    std::unique_ptr<BikDirectory> mBanks;
    std::unique_ptr<FaultyRequisitesCheck> mCheck;
    std::vector<Record> mCounterparties;
    std::vector<FaultyCounterparty> mFaulty;
    std::size_t mNext = 0;
    QTimer mSteps;
    QCheckBox *mDuplicates;
    QProgressBar *mProgress;
    QPushButton *mCreate;
};

} // namespace kovrida
