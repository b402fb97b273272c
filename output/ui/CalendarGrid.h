#pragma once

#include "store/Dates.h"

#include <QWidget>

class QKeyEvent;

namespace kovrida {

// The page of one month: the weekday header "Пн" ... "Вс" and six weeks of day cells starting on
// the Monday on or before the 1st. The chosen date is highlighted, today is framed, Saturdays and
// Sundays are red and days of the neighbouring months grey. The keys of the calendar move the date:
// arrows, "+" and "-" by days and weeks, PgUp/PgDn by months, Ctrl+PgUp/PgDn by years, Home to
// today, Shift+Up/Down to the ends of the week, Shift+PgUp/PgDn of the month, Alt+Up/Down (or
// Alt+PgUp/PgDn) of the quarter, Shift+Home/End of the year. Enter or a double click chooses.
class CalendarGrid : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWeeks = 6;

    CalendarGrid(DayNumber date, DayNumber today, QWidget *parent = nullptr);

    DayNumber date() const { return mDate; }
    DayNumber today() const { return mToday; }

    // Shows `day` (kept within the calendar's years); emits dateChanged when it differs.
    void setDate(DayNumber day);

    // Applies a key of the calendar; false when the key is none of them.
    bool applyKey(const QKeyEvent &event);

    QSize sizeHint() const override;

signals:
    void dateChanged(DayNumber date);
    void activated(DayNumber date);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    DayNumber firstShownDay() const;
    QRect cellRect(int row, int column) const;
    DayNumber dayAt(const QPoint &point) const;
    void paintHeader(QPainter &painter) const;
    void paintDay(QPainter &painter, int index) const;

    DayNumber mDate;
    DayNumber mToday;
};

} // namespace kovrida
