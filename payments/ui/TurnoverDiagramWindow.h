#pragma once

#include "framework/ui/Procedures.h"
#include "output/report/ReportPage.h"
#include "payments/MonthTurnover.h"
#include "store/Dates.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;

namespace kovrida {

class PageView;

// Diagramm, "Обороты по документам за месяц": the daily turnover of the orders the bank posted in a
// month as a bar chart, beside a second month when "Расчет" is on (its month and year can be changed
// only then). Both months open on the working date's. "Запрос" reads the turnovers (a second month
// equal to the first is switched off) and shows the chart, or hides it when no order of the months
// was posted; " Печать" prints the chart shown, through the report start dialog.
class TurnoverDiagramWindow : public QDialog {
    Q_OBJECT
public:
    // `print` starts the printing of the diagram's report.
    using Print = std::function<void(const Report &report)>;

    TurnoverDiagramWindow(const ProcedureStart &start, DayNumber today, Print print);

private:
    QWidget *createPeriods(DayNumber today);
    QLayout *createButtons();
    void showSecondPeriod(bool shown);
    void query();
    std::optional<MonthTurnover> read(Session &session, MonthOfYear month);

    StorePaths mPaths;
    MessageBox &mBox;
    Print mPrint;
    QComboBox *mMonth1 = nullptr;
    QSpinBox *mYear1 = nullptr;
    QCheckBox *mCompare = nullptr;
    QComboBox *mMonth2 = nullptr;
    QSpinBox *mYear2 = nullptr;
    QPushButton *mPrintButton = nullptr;
    PageView *mChart = nullptr;
    TurnoverDiagram mDiagram;
};

// Opens the window for the procedure started by `start`; its printing previews or prints as the user
// chooses, with the e-mail attachments and viewed documents in `temporaryFolder`.
QWidget *openTurnoverDiagram(const ProcedureStart &start, const QString &temporaryFolder);

} // namespace kovrida
