#include "payments/ui/TurnoverDiagramWindow.h"

#include "framework/MessageBox.h"
#include "framework/MessageRequests.h"
#include "framework/ui/DialogButtons.h"
#include "framework/ui/ProcedureSession.h"
#include "output/DateTexts.h"
#include "output/ui/PageView.h"
#include "payments/TurnoverChart.h"
#include "shell/WorkingDate.h"
#include "shell/ui/ReportStart.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

const QString kHelpTopic = u"Diagramm.htm"_s;
constexpr int kFirstYear = 1801;
constexpr int kLastYear = 9999;

QComboBox *monthList(const QString &name, int month, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(name);
    for (int each = 1; each <= kMonthsInYear; ++each)
        list->addItem(monthName(each));
    list->setCurrentIndex(month - 1);
    return list;
}

QSpinBox *yearField(const QString &name, int year, QWidget *parent)
{
    auto *field = new QSpinBox(parent);
    field->setObjectName(name);
    field->setRange(kFirstYear, kLastYear);
    field->setGroupSeparatorShown(false);
    field->setValue(year);
    return field;
}

MonthOfYear monthOf(const QComboBox *month, const QSpinBox *year)
{
    return {month->currentIndex() + 1, year->value()};
}

} // namespace

TurnoverDiagramWindow::TurnoverDiagramWindow(const ProcedureStart &start, DayNumber today, Print print)
    : QDialog(start.frame), mPaths(start.paths), mBox(start.box), mPrint(std::move(print)), mChart(new PageView(this))
{
    setWindowTitle(u"Обороты по документам за месяц"_s);
    mChart->setObjectName(u"chart"_s);
    mChart->hide();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(createPeriods(today));
    layout->addWidget(mChart, 1);
    layout->addStretch();
    layout->addLayout(createButtons());
    showSecondPeriod(false);
    mMonth1->setFocus();
}

QWidget *TurnoverDiagramWindow::createPeriods(DayNumber today)
{
    const QDate date = dateFromDayNumber(today).isValid() ? dateFromDayNumber(today) : QDate::currentDate();
    auto *periods = new QWidget(this);
    mMonth1 = monthList(u"MONTH1"_s, date.month(), periods);
    mYear1 = yearField(u"YEAR1"_s, date.year(), periods);
    mMonth2 = monthList(u"MONTH2"_s, date.month(), periods);
    mYear2 = yearField(u"YEAR2"_s, date.year(), periods);
    mCompare = new QCheckBox(u"Р&асчет"_s, periods);
    mCompare->setObjectName(u"P2"_s);
    mCompare->setToolTip(u"Сравнить с оборотами второго месяца"_s);
    connect(mCompare, &QCheckBox::toggled, this, &TurnoverDiagramWindow::showSecondPeriod);

    auto *row = new QHBoxLayout(periods);
    row->setContentsMargins(0, 0, 0, 0);
    // A period's month and year, under `extra` when it has one; the accelerators differ between the two.
    const auto addPeriod = [row, periods](const QString &title, const QStringList &labels, QComboBox *month, QSpinBox *year,
                                          QWidget *extra) {
        auto *group = new QGroupBox(title, periods);
        auto *fields = new QFormLayout(group);
        if (extra)
            fields->addRow(extra);
        auto *monthLabel = new QLabel(labels.at(0), group);
        auto *yearLabel = new QLabel(labels.at(1), group);
        monthLabel->setBuddy(month);
        yearLabel->setBuddy(year);
        fields->addRow(monthLabel, month);
        fields->addRow(yearLabel, year);
        row->addWidget(group);
    };
    addPeriod(u" Период 1 "_s, {u"&Месяц"_s, u"&Год"_s}, mMonth1, mYear1, nullptr);
    addPeriod(u" Период 2 "_s, {u"М&есяц"_s, u"Г&од"_s}, mMonth2, mYear2, mCompare);
    row->addStretch();
    return periods;
}

QLayout *TurnoverDiagramWindow::createButtons()
{
    auto *calculate = rowButton(u"&Запрос"_s, u"Рассчитать обороты и построить диаграмму"_s, u"CALC"_s, this);
    mPrintButton = rowButton(u" &Печать"_s, u"Печать диаграммы"_s, u"PRINTGRAPH"_s, this);
    calculate->setDefault(true);
    mPrintButton->setEnabled(false);
    connect(calculate, &QPushButton::clicked, this, &TurnoverDiagramWindow::query);
    connect(mPrintButton, &QPushButton::clicked, this, [this] {
        if (mPrint && mDiagram.hasDays())
            mPrint(turnoverReport(mDiagram));
    });
    return toolButtonRow(this, kHelpTopic, {calculate, mPrintButton});
}

void TurnoverDiagramWindow::showSecondPeriod(bool shown)
{
    mMonth2->setEnabled(shown);
    mYear2->setEnabled(shown);
}

std::optional<MonthTurnover> TurnoverDiagramWindow::read(Session &session, MonthOfYear month)
{
    MonthTurnover turnover;
    if (const StoreError error = readMonthTurnover(session, month, turnover)) {
        mBox.show(noticeRequest(u" Не удалось прочитать платежные документы за %1 !|%2"_s.arg(month.name(), error.text()),
                                MessageIcon::Error));
        return std::nullopt;
    }
    return turnover;
}

void TurnoverDiagramWindow::query()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const MonthOfYear first = monthOf(mMonth1, mYear1);
    if (mCompare->isChecked() && monthOf(mMonth2, mYear2) == first)
        mCompare->setChecked(false);
    const std::optional<MonthOfYear> second = mCompare->isChecked() ? std::optional(monthOf(mMonth2, mYear2)) : std::nullopt;

    ProcedureSession store({{}, mPaths, mBox, this});
    const std::optional<MonthTurnover> firstTurnover = read(store.session(), first);
    const std::optional<MonthTurnover> secondTurnover = second && firstTurnover ? read(store.session(), *second) : std::nullopt;
    QApplication::restoreOverrideCursor();
    if (!firstTurnover || (second && !secondTurnover))
        mDiagram = {};
    else
        mDiagram = turnoverDiagram(first, *firstTurnover, second, secondTurnover.value_or(MonthTurnover{}));

    const bool shown = mDiagram.hasDays();
    if (shown)
        mChart->setPage(turnoverReport(mDiagram).pages.front());
    mChart->setVisible(shown);
    mPrintButton->setEnabled(shown);
}

QWidget *openTurnoverDiagram(const ProcedureStart &start, const QString &temporaryFolder)
{
    return new TurnoverDiagramWindow(start, workingDate(), [start, temporaryFolder](const Report &report) {
        startReport(start, temporaryFolder, {.reportName = report.title}, [&report](const ReportStart &) { return report; });
    });
}

} // namespace kovrida
