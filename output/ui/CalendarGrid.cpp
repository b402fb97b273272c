#include "output/ui/CalendarGrid.h"

#include "output/CalendarMove.h"
#include "output/DateArithmetic.h"
#include "output/DateTexts.h"

#include <QDate>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <optional>

namespace kovrida {

namespace {

constexpr int kRows = CalendarGrid::kWeeks + 1;  // the weekday header and six weeks
constexpr int kCellWidthInDigits = 4;
constexpr int kCellHeightInLines = 2;
const QColor kWeekendColour(Qt::red);
const QColor kOtherMonthColour(Qt::gray);

struct KeyMove {
    int key;
    Qt::KeyboardModifiers modifiers;
    CalendarMove move;
};

const KeyMove kKeyMoves[] = {
    {Qt::Key_Home, Qt::NoModifier, CalendarMove::Today},
    {Qt::Key_Left, Qt::NoModifier, CalendarMove::PreviousDay},
    {Qt::Key_Minus, Qt::NoModifier, CalendarMove::PreviousDay},
    {Qt::Key_Right, Qt::NoModifier, CalendarMove::NextDay},
    {Qt::Key_Plus, Qt::NoModifier, CalendarMove::NextDay},
    {Qt::Key_Up, Qt::NoModifier, CalendarMove::PreviousWeek},
    {Qt::Key_Down, Qt::NoModifier, CalendarMove::NextWeek},
    {Qt::Key_PageUp, Qt::NoModifier, CalendarMove::PreviousMonth},
    {Qt::Key_PageDown, Qt::NoModifier, CalendarMove::NextMonth},
    {Qt::Key_PageUp, Qt::ControlModifier, CalendarMove::PreviousYear},
    {Qt::Key_PageDown, Qt::ControlModifier, CalendarMove::NextYear},
    {Qt::Key_Up, Qt::ShiftModifier, CalendarMove::WeekStart},
    {Qt::Key_Down, Qt::ShiftModifier, CalendarMove::WeekEnd},
    {Qt::Key_PageUp, Qt::ShiftModifier, CalendarMove::MonthStart},
    {Qt::Key_PageDown, Qt::ShiftModifier, CalendarMove::MonthEnd},
    {Qt::Key_Up, Qt::AltModifier, CalendarMove::QuarterStart},
    {Qt::Key_Down, Qt::AltModifier, CalendarMove::QuarterEnd},
    {Qt::Key_PageUp, Qt::AltModifier, CalendarMove::QuarterStart},
    {Qt::Key_PageDown, Qt::AltModifier, CalendarMove::QuarterEnd},
    {Qt::Key_Home, Qt::ShiftModifier, CalendarMove::YearStart},
    {Qt::Key_End, Qt::ShiftModifier, CalendarMove::YearEnd},
};

std::optional<CalendarMove> moveForKey(const QKeyEvent &event)
{
    // The keypad's "+" and "-" and its arrows count as the main ones.
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    for (const KeyMove &keyMove : kKeyMoves) {
        if (keyMove.key == event.key() && keyMove.modifiers == modifiers)
            return keyMove.move;
    }
    return std::nullopt;
}

bool isEnter(const QKeyEvent &event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

} // namespace

CalendarGrid::CalendarGrid(DayNumber date, DayNumber today, QWidget *parent)
    : QWidget(parent), mDate(withinCalendar(date, today)), mToday(today)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CalendarGrid::setDate(DayNumber day)
{
    const DayNumber shown = withinCalendar(day, mToday);
    if (shown == mDate)
        return;
    mDate = shown;
    update();
    emit dateChanged(mDate);
}

bool CalendarGrid::applyKey(const QKeyEvent &event)
{
    if (isEnter(event) && event.modifiers() == Qt::NoModifier) {
        emit activated(mDate);
        return true;
    }
    const std::optional<CalendarMove> move = moveForKey(event);
    if (!move)
        return false;
    setDate(moved(mDate, *move, mToday));
    return true;
}

QSize CalendarGrid::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const int cellWidth = metrics.horizontalAdvance(u'0') * kCellWidthInDigits;
    const int cellHeight = metrics.height() * kCellHeightInLines;
    return {cellWidth * kDaysInWeek, cellHeight * kRows};
}

void CalendarGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    paintHeader(painter);
    for (int index = 0; index < kWeeks * kDaysInWeek; ++index)
        paintDay(painter, index);
}

void CalendarGrid::keyPressEvent(QKeyEvent *event)
{
    if (!applyKey(*event))
        QWidget::keyPressEvent(event);
}

void CalendarGrid::mousePressEvent(QMouseEvent *event)
{
    const DayNumber day = dayAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && day != kNoDate)
        setDate(day);
    QWidget::mousePressEvent(event);
}

void CalendarGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    const DayNumber day = dayAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || day == kNoDate)
        return;
    setDate(day);
    emit activated(mDate);
}

DayNumber CalendarGrid::firstShownDay() const
{
    return startOfWeek(startOfMonth(mDate));
}

QRect CalendarGrid::cellRect(int row, int column) const
{
    const int left = width() * column / kDaysInWeek;
    const int top = height() * row / kRows;
    const int right = width() * (column + 1) / kDaysInWeek;
    const int bottom = height() * (row + 1) / kRows;
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

DayNumber CalendarGrid::dayAt(const QPoint &point) const
{
    if (!rect().contains(point))
        return kNoDate;
    const int row = point.y() * kRows / height();
    const int column = point.x() * kDaysInWeek / width();
    return row == 0 ? kNoDate : withinCalendar(firstShownDay() + (row - 1) * kDaysInWeek + column, mDate);
}

void CalendarGrid::paintHeader(QPainter &painter) const
{
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    for (int column = 0; column < kDaysInWeek; ++column) {
        const int isoDay = column + 1;
        painter.setPen(isoDay >= Qt::Saturday ? kWeekendColour : palette().color(QPalette::Text));
        painter.drawText(cellRect(0, column), Qt::AlignCenter, weekdayName(isoDay, WeekdayText::Short));
    }
    painter.setFont(font());
}

void CalendarGrid::paintDay(QPainter &painter, int index) const
{
    const DayNumber day = firstShownDay() + index;
    const QRect cell = cellRect(index / kDaysInWeek + 1, index % kDaysInWeek);
    const bool chosen = day == mDate;
    if (chosen)
        painter.fillRect(cell, palette().highlight());
    QColor colour = palette().color(chosen ? QPalette::HighlightedText : QPalette::Text);
    if (isWeekend(day))
        colour = kWeekendColour;
    if (dateFromDayNumber(day).month() != dateFromDayNumber(mDate).month())
        colour = kOtherMonthColour;
    painter.setPen(colour);
    painter.drawText(cell, Qt::AlignCenter, QString::number(dateFromDayNumber(day).day()));
    if (day == mToday) {
        painter.setPen(palette().color(QPalette::Text));
        painter.drawRect(cell.adjusted(1, 1, -2, -2));
    }
}

} // namespace kovrida
