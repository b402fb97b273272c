#pragma once

#include "output/CalendarMove.h"
#include "store/Dates.h"

#include <QDialog>

class QComboBox;
class QMenu;

namespace kovrida {

class CalendarGrid;

// The calendar "Календарь": the month and year lists, the page of the month and the buttons
// "Предыдущий месяц [PageUp]", "Выбрать дату [Enter]", "Сегодня [Home]", "Закрыть [Esc]" and
// "Следующий месяц [PageDown]". The keys of the page work wherever the focus is, except in the
// two lists; Enter chooses the date (the dialog is accepted), Esc closes without a choice. A right
// click opens a menu with the same actions.
class CalendarDialog : public QDialog {
    Q_OBJECT

public:
    // Opens on `date`, or on `today` when it is no date; both are kept within the calendar's years.
    CalendarDialog(DayNumber date, DayNumber today, QWidget *parent = nullptr);

    DayNumber date() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QLayout *createLists();
    QLayout *createButtons();
    void createMenu();
    void apply(CalendarMove move);
    void showListsOfDate(DayNumber date);
    void showListChoice();

    CalendarGrid *mGrid;
    QComboBox *mMonth = nullptr;
    QComboBox *mYear = nullptr;
    QMenu *mMenu = nullptr;
};

} // namespace kovrida
