#include "output/ui/CalendarDialog.h"

#include "output/CalendarMove.h"
#include "output/DateArithmetic.h"
#include "output/DateTexts.h"
#include "output/ui/CalendarGrid.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDate>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <optional>

namespace kovrida {

namespace {

// The steps of the right-click menu, after "Выбрать дату" and "Закрыть": a caption with its key
// after a tab, and the step; an item without a step is a separator.
struct MenuItem {
    const char16_t *caption;
    std::optional<CalendarMove> move;
};

const MenuItem kMenuItems[] = {
    {u"Сегодня\tHome", CalendarMove::Today},
    {u"", std::nullopt},
    {u"Предыдущий месяц\tPgUp", CalendarMove::PreviousMonth},
    {u"Следующий месяц\tPgDn", CalendarMove::NextMonth},
    {u"Предыдущий год\tCtrl+PgUp", CalendarMove::PreviousYear},
    {u"Следующий год\tCtrl+PgDn", CalendarMove::NextYear},
    {u"", std::nullopt},
    {u"Предыдущяя неделя\tUp", CalendarMove::PreviousWeek},
    {u"Следующяя неделя\tDown", CalendarMove::NextWeek},
    {u"", std::nullopt},
    {u"Начало недели\tShift+Up", CalendarMove::WeekStart},
    {u"Конец недели\tShift+Down", CalendarMove::WeekEnd},
    {u"Начало месяца\tShift+PgUp", CalendarMove::MonthStart},
    {u"Конец месяца\tShift+PgDn", CalendarMove::MonthEnd},
    {u"Начало квартала\tAlt+PgUp", CalendarMove::QuarterStart},
    {u"Конец квартала\tAlt+PgDn", CalendarMove::QuarterEnd},
    {u"Начало года\tShift+Home", CalendarMove::YearStart},
    {u"Конец года\tShift+End", CalendarMove::YearEnd},
};

// A button that works by its key, not by the focus: the focus stays on the page of the month.
QPushButton *keyButton(const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    return button;
}

} // namespace

CalendarDialog::CalendarDialog(DayNumber date, DayNumber today, QWidget *parent)
    : QDialog(parent), mGrid(new CalendarGrid(date, today, this))
{
    setWindowTitle(QStringLiteral("Календарь"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Выберите дату в календаре"), this));
    layout->addLayout(createLists());
    layout->addWidget(mGrid);
    layout->addLayout(createButtons());
    createMenu();
    connect(mGrid, &CalendarGrid::dateChanged, this, &CalendarDialog::showListsOfDate);
    connect(mGrid, &CalendarGrid::activated, this, &QDialog::accept);
    showListsOfDate(mGrid->date());
    setTabOrder(mGrid, mMonth);
    setTabOrder(mMonth, mYear);
    mGrid->setFocus();
}

DayNumber CalendarDialog::date() const
{
    return mGrid->date();
}

void CalendarDialog::keyPressEvent(QKeyEvent *event)
{
    if (!mGrid->applyKey(*event))
        QDialog::keyPressEvent(event);
}

void CalendarDialog::contextMenuEvent(QContextMenuEvent *event)
{
    mMenu->exec(event->globalPos());
}

QLayout *CalendarDialog::createLists()
{
    mMonth = new QComboBox(this);
    for (int month = 1; month <= kMonthsInYear; ++month)
        mMonth->addItem(monthName(month));
    mYear = new QComboBox(this);
    for (int year = kCalendarFirstYear; year <= kCalendarLastYear; ++year)
        mYear->addItem(QString::number(year));
    connect(mMonth, &QComboBox::currentIndexChanged, this, &CalendarDialog::showListChoice);
    connect(mYear, &QComboBox::currentIndexChanged, this, &CalendarDialog::showListChoice);
    auto *lists = new QHBoxLayout;
    lists->addWidget(mMonth, 1);
    lists->addWidget(mYear);
    return lists;
}

QLayout *CalendarDialog::createButtons()
{
    auto *previous = keyButton(QStringLiteral("Предыдущий месяц [PageUp]"), this);
    auto *choose = keyButton(QStringLiteral("Выбрать дату [Enter]"), this);
    auto *today = keyButton(QStringLiteral("Сегодня [Home]"), this);
    auto *close = keyButton(QStringLiteral("Закрыть [Esc]"), this);
    auto *next = keyButton(QStringLiteral("Следующий месяц [PageDown]"), this);
    choose->setDefault(true);
    connect(previous, &QPushButton::clicked, this, [this] { apply(CalendarMove::PreviousMonth); });
    connect(next, &QPushButton::clicked, this, [this] { apply(CalendarMove::NextMonth); });
    connect(today, &QPushButton::clicked, this, [this] { apply(CalendarMove::Today); });
    connect(choose, &QPushButton::clicked, this, &QDialog::accept);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {previous, choose, today, close, next})
        buttons->addWidget(button);
    return buttons;
}

void CalendarDialog::createMenu()
{
    mMenu = new QMenu(this);
    mMenu->setObjectName(QStringLiteral("actions"));
    mMenu->addAction(QStringLiteral("Выбрать дату\tEnter"), this, &QDialog::accept);
    mMenu->addAction(QStringLiteral("Закрыть\tEsc"), this, &QDialog::reject);
    for (const MenuItem &item : kMenuItems) {
        if (!item.move) {
            mMenu->addSeparator();
            continue;
        }
        const CalendarMove move = *item.move;
        mMenu->addAction(QString::fromUtf16(item.caption), this, [this, move] { apply(move); });
    }
}

void CalendarDialog::apply(CalendarMove move)
{
    mGrid->setDate(moved(mGrid->date(), move, mGrid->today()));
}

void CalendarDialog::showListsOfDate(DayNumber date)
{
    const QDate shown = dateFromDayNumber(date);
    const QSignalBlocker monthBlocker(mMonth);
    const QSignalBlocker yearBlocker(mYear);
    mMonth->setCurrentIndex(shown.month() - 1);
    mYear->setCurrentIndex(shown.year() - kCalendarFirstYear);
}

void CalendarDialog::showListChoice()
{
    // The same day of the chosen month, or its last day when the month is shorter.
    const QDate shown = dateFromDayNumber(mGrid->date());
    const int year = kCalendarFirstYear + mYear->currentIndex();
    const int month = mMonth->currentIndex() + 1;
    const int months = (year - shown.year()) * kMonthsInYear + month - shown.month();
    mGrid->setDate(addMonths(mGrid->date(), months));
}

} // namespace kovrida
