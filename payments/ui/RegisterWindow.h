#pragma once

#include "output/report/ReportPage.h"
#include "output/report/ReportStyle.h"
#include "payments/register/OwnEnterprises.h"
#include "payments/register/RegisterRequest.h"

#include <QDialog>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace kovrida {

class MessageBox;
class RegisterSelection;
class Session;

// "Создание отчета ...": the progress window of a register. It opens waiting, its status line reading
// "Укажите параметры отчета ...": the user sets the filters (for the registers by date and by statement
// the group " Фильтр " with "Предприятие" and "Проект", each list shown while its box is ticked; for all
// three the bookmark choice "Все" / "С отметкой" / "Без отметки") and presses "Создать". The orders are
// then read on the window's timer, a few a tick, the status line reading "Реестр документов"; the
// button pauses the walk ("Пауза", which then reads "Продолжить") and goes on with it. "Отменить" (or
// Esc) ends the register without a report at any time. At the end of the walk the report is handed
// to `deliver` and the window closes.
class RegisterWindow : public QDialog {
    Q_OBJECT

public:
    struct Setup {
        RegisterRequest request;                  // the kind, the period and the payee
        std::vector<OwnEnterprise> enterprises;   // what "Предприятие" offers
        std::vector<std::pair<std::int64_t, QString>> projects; // what "Проект" offers
        std::int64_t defaultEnterprise = 0;       // shown first (the settings variant's payer)
        ReportStyle style;
        std::function<void(Report report)> deliver;
    };

    RegisterWindow(Session &session, MessageBox &box, Setup setup, QWidget *parent = nullptr);
    ~RegisterWindow() override;

    void reject() override;

private:
    QGroupBox *createFilterGroup();
    QGroupBox *createBookmarkGroup();
    void pressed();
    void begin();
    void tick();
    void finish();
    RegisterRequest chosenRequest() const;

    Session &mSession;
    MessageBox &mBox;
    Setup mSetup;
    std::unique_ptr<RegisterSelection> mSelection;
    QTimer mTimer;
    QLabel *mStatus = nullptr;
    QCheckBox *mByEnterprise = nullptr;
    QComboBox *mEnterprise = nullptr;
    QCheckBox *mByProject = nullptr;
    QComboBox *mProject = nullptr;
    QButtonGroup *mBookmarks = nullptr;
    QGroupBox *mFilters = nullptr;
    QGroupBox *mBookmarkGroup = nullptr;
    QProgressBar *mProgress = nullptr;
    QPushButton *mPause = nullptr;
    QPushButton *mCancel = nullptr;
};

} // namespace kovrida
