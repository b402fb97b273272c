#include "output/ui/DayCounterDialog.h"

#include "framework/ScriptedMessageBox.h"
#include "output/ui/DateField.h"
#include "tests/support/QtPrinters.h"
#include "tests/output/DateDialogFixture.h"
#include "tests/support/Children.h"
#include "tests/support/Keyboard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>

namespace kovrida {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::child;
using test::day;
using test::type;
using test::typeLetter;
using test::typeText;

// The number shown beside a caption in the rows within `parent`.
QString countBeside(const QWidget &parent, const QString &caption)
{
    for (const QFormLayout *rows : parent.findChildren<QFormLayout *>()) {
        for (int row = 0; row < rows->rowCount(); ++row) {
            const auto *label = qobject_cast<QLabel *>(rows->itemAt(row, QFormLayout::LabelRole)->widget());
            const auto *value = qobject_cast<QLabel *>(rows->itemAt(row, QFormLayout::FieldRole)->widget());
            if (label && value && label->text() == caption)
                return value->text();
        }
    }
    return u"(none)"_s;
}

// The numbers of a group, "Рабочие/Выходные".
QString groupCounts(const QWidget &counter, const QString &title)
{
    for (const QGroupBox *group : counter.findChildren<QGroupBox *>()) {
        if (group->title() == title)
            return countBeside(*group, u"Рабочие"_s) + u'/' + countBeside(*group, u"Выходные"_s);
    }
    return u"(no group)"_s;
}

bool showsText(const QWidget &counter, const QString &text)
{
    for (const QLabel *label : counter.findChildren<QLabel *>()) {
        if (label->text() == text)
            return true;
    }
    return false;
}

class DayCounterDialogTest : public test::DateDialogTest {
protected:
    // Opens the counter, active, and closes it at the end of the test.
    DayCounterDialog &open(DayNumber start, DayNumber end)
    {
        mCounter = openDayCounter(start, end, mContext);
        test::showActive(*mCounter);
        return *mCounter;
    }

    ~DayCounterDialogTest() override
    {
        if (mCounter)
            mCounter->close();
    }

    ScriptedMessageBox mBox; // told what the date fields refuse, where a test asks for it
    QPointer<DayCounterDialog> mCounter;
};

TEST_F(DayCounterDialogTest, OneWeekFromMondayToSunday)
{
    const DayCounterDialog &counter = open(day(2024, 6, 17), day(2024, 6, 23));
    EXPECT_EQ(counter.windowTitle(), u"Расчет кол-ва дней в периоде"_s);
    EXPECT_TRUE(showsText(counter, u"Кол-во дней в периоде: 7"_s));
    for (const QString &weekday : {u"Понедельник"_s, u"Среда"_s, u"Суббота"_s, u"Воскресенье"_s})
        EXPECT_EQ(countBeside(counter, weekday), u"1"_s) << weekday.toStdString();
    EXPECT_EQ(groupCounts(counter, u"Для 5-ти дневки"_s), u"5/2"_s);
    EXPECT_EQ(groupCounts(counter, u"Для 6-ти дневки"_s), u"6/1"_s);
}

TEST_F(DayCounterDialogTest, WithoutDatesCountsTheDefaultPeriod)
{
    const DayCounterDialog &counter = open(kNoDate, kNoDate);
    EXPECT_EQ(child<DateField>(counter, u"start"_s)->editor()->text(), u"01.01.2024"_s);
    EXPECT_EQ(child<DateField>(counter, u"end"_s)->editor()->text(), u"15.05.2024"_s);
    EXPECT_TRUE(showsText(counter, u"Кол-во дней в периоде: 136"_s));
    EXPECT_EQ(countBeside(counter, u"Понедельник"_s), u"20"_s);
}

TEST_F(DayCounterDialogTest, TypedDatesKeepTheStartBeforeTheEnd)
{
    DayCounterDialog &counter = open(day(2024, 3, 10), day(2024, 3, 20));
    typeText(u"25032024"_s);
    type(Qt::Key_Tab);
    EXPECT_EQ(counter.period(), (Period{day(2024, 3, 20), day(2024, 3, 20)}));
    EXPECT_EQ(child<DateField>(counter, u"start"_s)->editor()->text(), u"20.03.2024"_s);
    EXPECT_TRUE(showsText(counter, u"Кол-во дней в периоде: 1"_s));

    typeLetter(u'о', Qt::AltModifier);  // "п&о:"
    typeText(u"05032024"_s);
    type(Qt::Key_Return);
    EXPECT_EQ(counter.period(), (Period{day(2024, 3, 20), day(2024, 3, 20)}));
    EXPECT_EQ(child<DateField>(counter, u"end"_s)->editor()->text(), u"20.03.2024"_s);

    typeText(u"31122024"_s);
    type(Qt::Key_Return);
    EXPECT_TRUE(showsText(counter, u"Кол-во дней в периоде: 287"_s));
}

TEST_F(DayCounterDialogTest, TextThatIsNoDateIsRefusedAndKeepsTheFocus)
{
    mContext.box = &mBox;
    DayCounterDialog &counter = open(day(2024, 3, 10), day(2024, 3, 20));
    QSignalSpy entered(child<DateField>(counter, u"start"_s), &DateField::dateEntered);
    typeText(u"31022024"_s);
    type(Qt::Key_Tab);
    ASSERT_EQ(mBox.shown().size(), 1u);
    EXPECT_EQ(mBox.shown().front().text,
              u" Даты 31.02.2024 не существует: в этом месяце дни с 01.02.2024 по 29.02.2024.| Введите существующую дату."_s);
    QLineEdit *start = child<DateField>(counter, u"start"_s)->editor();
    EXPECT_EQ(start->text(), u"31.02.2024"_s);
    EXPECT_TRUE(start->hasFocus());
    EXPECT_EQ(counter.period().start, day(2024, 3, 10));
    EXPECT_EQ(entered.count(), 0);
}

TEST_F(DayCounterDialogTest, PeriodDialogByKeys)
{
    DayCounterDialog &counter = open(day(2024, 3, 10), day(2024, 3, 20));
    test::ModalScript script([](QDialog &periods) {
        EXPECT_TRUE(periods.windowTitle().startsWith(u"Выбрать период"_s));
        type(Qt::Key_8, Qt::AltModifier);
        EXPECT_TRUE(test::waitFor([&] { return periods.windowTitle().contains(u"31.12.2024"_s); }));
        type(Qt::Key_Return);
    });
    typeLetter(u'в', Qt::AltModifier);  // "&Выбор периода"
    EXPECT_TRUE(test::waitFor([&] { return script.played(); }));
    EXPECT_EQ(counter.period(), (Period{day(2024, 1, 1), day(2024, 12, 31)}));
    EXPECT_TRUE(showsText(counter, u"Кол-во дней в периоде: 366"_s));
    EXPECT_EQ(groupCounts(counter, u"Для 5-ти дневки"_s), u"262/104"_s);
}

TEST_F(DayCounterDialogTest, CalendarButtonByKeys)
{
    DayCounterDialog &counter = open(day(2024, 3, 10), day(2024, 3, 20));
    test::ModalScript script([](QDialog &calendar) {
        EXPECT_EQ(calendar.windowTitle(), u"Календарь"_s);
        type(Qt::Key_PageUp);
        type(Qt::Key_Return);
    });
    type(Qt::Key_Tab);  // from the start to its calendar button
    type(Qt::Key_Space);
    EXPECT_TRUE(script.played());
    EXPECT_EQ(counter.period(), (Period{day(2024, 2, 10), day(2024, 3, 20)}));
    EXPECT_EQ(counter.focusWidget(), child<DateField>(counter, u"start"_s)->editor());
}

TEST_F(DayCounterDialogTest, EscapeClosesAndDeletesTheWindow)
{
    open(day(2024, 3, 10), day(2024, 3, 20));
    type(Qt::Key_Escape);
    EXPECT_TRUE(test::waitFor([this] { return mCounter.isNull(); }));
}

// The production calendar group: its working days and days off, and a note for a year whose decree
// is not known.
QString calendarCounts(const QWidget &counter)
{
    return child<QLabel>(counter, u"calendarWorking"_s)->text() + u'/' + child<QLabel>(counter, u"calendarOff"_s)->text();
}

TEST_F(DayCounterDialogTest, CountsTheProductionCalendar)
{
    DayCounterDialog &counter = open(day(2025, 5, 1), day(2025, 5, 31));
    EXPECT_EQ(calendarCounts(counter), u"18/13"_s);
    EXPECT_EQ(groupCounts(counter, u"Для 5-ти дневки"_s), u"22/9"_s);
    EXPECT_FALSE(child<QLabel>(counter, u"calendarNote"_s)->isVisible());

    typeLetter(u'о', Qt::AltModifier);  // "п&о:"
    typeText(u"31012027"_s);
    type(Qt::Key_Return);
    EXPECT_TRUE(child<QLabel>(counter, u"calendarNote"_s)->isVisible());
}

} // namespace
} // namespace kovrida
