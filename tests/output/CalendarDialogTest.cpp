#include "output/ui/CalendarDialog.h"

#include "output/DateTexts.h"
#include "output/ui/CalendarGrid.h"
#include "output/ui/DatePicker.h"
#include "tests/support/Children.h"
#include "tests/support/QtPrinters.h"
#include "tests/output/DateDialogFixture.h"
#include "tests/support/Keyboard.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace kovrida {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::day;
using test::type;

class CalendarDialogTest : public test::DateDialogTest {};

TEST_F(CalendarDialogTest, DateChosenByKeys)
{
    DayNumber date = day(2024, 1, 31);
    test::ModalScript script([](QDialog &shown) {
        EXPECT_EQ(shown.windowTitle(), u"Календарь"_s);
        type(Qt::Key_PageDown);  // 29.02.2024, the month has no 31st
        type(Qt::Key_Right);
        type(Qt::Key_Return);
    });
    ASSERT_TRUE(askDate(date, mContext, nullptr));
    EXPECT_TRUE(script.played());
    EXPECT_EQ(formatDate(date), u"01.03.2024"_s);
}

TEST_F(CalendarDialogTest, EscapeLeavesTheDate)
{
    DayNumber date = day(2024, 1, 31);
    test::ModalScript script([](QDialog &) {
        type(Qt::Key_PageDown);
        type(Qt::Key_Escape);
    });
    EXPECT_FALSE(askDate(date, mContext, nullptr));
    EXPECT_TRUE(script.played());
    EXPECT_EQ(formatDate(date), u"31.01.2024"_s);
}

TEST_F(CalendarDialogTest, EveryKeyOfTheCalendar)
{
    struct Case { const char *name; int key; Qt::KeyboardModifiers modifiers; QString expected; };
    const Case cases[] = {
        {"Home", Qt::Key_Home, Qt::NoModifier, u"15.05.2024"_s},
        {"Left", Qt::Key_Left, Qt::NoModifier, u"06.08.2024"_s},
        {"minus", Qt::Key_Minus, Qt::NoModifier, u"06.08.2024"_s},
        {"keypad minus", Qt::Key_Minus, Qt::KeypadModifier, u"06.08.2024"_s},
        {"Right", Qt::Key_Right, Qt::NoModifier, u"08.08.2024"_s},
        {"plus", Qt::Key_Plus, Qt::NoModifier, u"08.08.2024"_s},
        {"Up", Qt::Key_Up, Qt::NoModifier, u"31.07.2024"_s},
        {"Down", Qt::Key_Down, Qt::NoModifier, u"14.08.2024"_s},
        {"PgUp", Qt::Key_PageUp, Qt::NoModifier, u"07.07.2024"_s},
        {"PgDn", Qt::Key_PageDown, Qt::NoModifier, u"07.09.2024"_s},
        {"Ctrl+PgUp", Qt::Key_PageUp, Qt::ControlModifier, u"07.08.2023"_s},
        {"Ctrl+PgDn", Qt::Key_PageDown, Qt::ControlModifier, u"07.08.2025"_s},
        {"Shift+Up", Qt::Key_Up, Qt::ShiftModifier, u"05.08.2024"_s},
        {"Shift+Down", Qt::Key_Down, Qt::ShiftModifier, u"11.08.2024"_s},
        {"Shift+PgUp", Qt::Key_PageUp, Qt::ShiftModifier, u"01.08.2024"_s},
        {"Shift+PgDn", Qt::Key_PageDown, Qt::ShiftModifier, u"31.08.2024"_s},
        {"Alt+Up", Qt::Key_Up, Qt::AltModifier, u"01.07.2024"_s},
        {"Alt+Down", Qt::Key_Down, Qt::AltModifier, u"30.09.2024"_s},
        {"Alt+PgUp", Qt::Key_PageUp, Qt::AltModifier, u"01.07.2024"_s},
        {"Alt+PgDn", Qt::Key_PageDown, Qt::AltModifier, u"30.09.2024"_s},
        {"Shift+Home", Qt::Key_Home, Qt::ShiftModifier, u"01.01.2024"_s},
        {"Shift+End", Qt::Key_End, Qt::ShiftModifier, u"31.12.2024"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CalendarDialog dialog(day(2024, 8, 7), mContext.today);  // a Wednesday
        test::showActive(dialog);
        type(c.key, c.modifiers);
        EXPECT_EQ(formatDate(dialog.date()), c.expected);
        EXPECT_TRUE(dialog.isVisible());
    }
}

TEST_F(CalendarDialogTest, DoubleClickOnADayChoosesIt)
{
    CalendarDialog dialog(day(2024, 8, 7), mContext.today);
    test::showActive(dialog);
    auto *page = dialog.findChild<CalendarGrid *>();
    // The middle of the first cell under the weekday header: Monday 29 July, the week of 1 August.
    constexpr int kRows = CalendarGrid::kWeeks + 1;
    const QPoint firstCell(page->width() / (2 * kDaysInWeek), page->height() * 3 / (2 * kRows));
    QTest::mouseDClick(page, Qt::LeftButton, Qt::NoModifier, firstCell);
    EXPECT_EQ(formatDate(dialog.date()), u"29.07.2024"_s);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(CalendarDialogTest, MonthAndYearListsMoveTheDate)
{
    CalendarDialog dialog(day(2024, 1, 31), mContext.today);
    test::showActive(dialog);
    type(Qt::Key_Tab);
    type(Qt::Key_Down);
    EXPECT_EQ(formatDate(dialog.date()), u"29.02.2024"_s);
    type(Qt::Key_Tab);
    type(Qt::Key_Down);
    EXPECT_EQ(formatDate(dialog.date()), u"28.02.2025"_s);
    type(Qt::Key_Tab);  // back on the page of the month
    type(Qt::Key_PageDown);
    const QList<QComboBox *> lists = dialog.findChildren<QComboBox *>();
    EXPECT_EQ(lists[0]->currentText(), u"Март"_s);
    EXPECT_EQ(lists[1]->currentText(), u"2025"_s);
    type(Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(CalendarDialogTest, NoDateOpensOnTodayAndTheYearsEndIn2100)
{
    CalendarDialog dialog(kNoDate, mContext.today);
    EXPECT_EQ(formatDate(dialog.date()), u"15.05.2024"_s);
    const QComboBox *years = dialog.findChildren<QComboBox *>()[1];
    EXPECT_EQ(years->itemText(0), u"1921"_s);
    EXPECT_EQ(years->itemText(years->count() - 1), u"2100"_s);
    EXPECT_EQ(years->currentText(), u"2024"_s);
}

TEST_F(CalendarDialogTest, ButtonsAndMenu)
{
    CalendarDialog dialog(day(2024, 8, 7), mContext.today);
    const QList<QAction *> actions = test::child<QMenu>(dialog, u"actions"_s)->actions();
    QStringList captions;
    for (const QPushButton *button : dialog.findChildren<QPushButton *>())
        captions << button->text();
    EXPECT_EQ(captions, (QStringList{u"Предыдущий месяц [PageUp]"_s, u"Выбрать дату [Enter]"_s, u"Сегодня [Home]"_s,
                                     u"Закрыть [Esc]"_s, u"Следующий месяц [PageDown]"_s}));
    QStringList items;
    for (const QAction *action : actions)
        items << (action->isSeparator() ? u"-"_s : action->text());
    EXPECT_EQ(items.join(u'|'),
              u"Выбрать дату\tEnter|Закрыть\tEsc|Сегодня\tHome|-|Предыдущий месяц\tPgUp|Следующий месяц\tPgDn|"
              u"Предыдущий год\tCtrl+PgUp|Следующий год\tCtrl+PgDn|-|Предыдущяя неделя\tUp|Следующяя неделя\tDown|-|"
              u"Начало недели\tShift+Up|Конец недели\tShift+Down|Начало месяца\tShift+PgUp|Конец месяца\tShift+PgDn|"
              u"Начало квартала\tAlt+PgUp|Конец квартала\tAlt+PgDn|Начало года\tShift+Home|Конец года\tShift+End"_s);
    for (QAction *action : actions) {
        if (action->text().startsWith(u"Конец квартала"_s))
            action->trigger();
    }
    EXPECT_EQ(formatDate(dialog.date()), u"30.09.2024"_s);
    actions.at(0)->trigger();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

} // namespace
} // namespace kovrida
