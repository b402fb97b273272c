#include "output/ui/StepDateDialog.h"

#include "output/ui/DatePicker.h"
#include "tests/support/QtPrinters.h"
#include "tests/output/DateDialogFixture.h"
#include "tests/support/Keyboard.h"

#include <gtest/gtest.h>

namespace kovrida {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::day;
using test::type;

class StepDateDialogTest : public test::DateDialogTest {
protected:
    StepDateDialogTest() { mContext.picker = datePickerKind(u"0000000100"_s); }

    static QString shown(const StepDateDialog &dialog)
    {
        using Part = StepDateDialog::Part;
        return dialog.weekdayShown() + u' ' + dialog.partShown(Part::Day) + u'.' + dialog.partShown(Part::Month) +
               u'.' + dialog.partShown(Part::Year);
    }
};

TEST_F(StepDateDialogTest, DateChosenByKeys)
{
    DayNumber date = day(2024, 1, 31);
    test::ModalScript script([](QDialog &opened) {
        auto &dialog = static_cast<StepDateDialog &>(opened);
        EXPECT_EQ(dialog.windowTitle(), u"Изменить дату ?"_s);
        EXPECT_EQ(shown(dialog), u"Среда 31.01.2024"_s);
        type(Qt::Key_Up);  // the day steps over the month end
        EXPECT_EQ(shown(dialog), u"Четверг 01.02.2024"_s);
        type(Qt::Key_Tab);
        type(Qt::Key_Up);
        type(Qt::Key_Plus);
        type(Qt::Key_Tab);
        type(Qt::Key_Down);
        EXPECT_EQ(shown(dialog), u"Суббота 01.04.2023"_s);
        type(Qt::Key_Return);
    });
    ASSERT_TRUE(askDate(date, mContext, nullptr));
    EXPECT_TRUE(script.played());
    EXPECT_EQ(formatDate(date), u"01.04.2023"_s);
}

TEST_F(StepDateDialogTest, MonthKeepsTheDayWhereTheMonthHasIt)
{
    StepDateDialog dialog(day(2024, 3, 31), mContext.today);
    test::showActive(dialog);
    type(Qt::Key_Tab);
    type(Qt::Key_Down);
    EXPECT_EQ(shown(dialog), u"Четверг 29.02.2024"_s);
    type(Qt::Key_Tab);
    type(Qt::Key_Minus);
    EXPECT_EQ(shown(dialog), u"Вторник 28.02.2023"_s);
}

TEST_F(StepDateDialogTest, HomeShowsTodayAndEscapeLeavesTheDate)
{
    DayNumber date = kNoDate;
    test::ModalScript script([](QDialog &opened) {
        auto &dialog = static_cast<StepDateDialog &>(opened);
        EXPECT_EQ(shown(dialog), u"Среда 15.05.2024"_s);  // no date opens on today
        type(Qt::Key_Down);
        type(Qt::Key_Home);
        EXPECT_EQ(shown(dialog), u"Среда 15.05.2024"_s);
        type(Qt::Key_Escape);
    });
    EXPECT_FALSE(askDate(date, mContext, nullptr));
    EXPECT_TRUE(script.played());
    EXPECT_EQ(date, kNoDate);
}

TEST(DatePickerKind, StepPickerOnlyWhenTheEighthOptionIsOne)
{
    EXPECT_EQ(datePickerKind(u"0000000100"_s), DatePickerKind::Steps);
    EXPECT_EQ(datePickerKind(u"1111111011"_s), DatePickerKind::MonthCalendar);
    EXPECT_EQ(datePickerKind(u"0000000"_s), DatePickerKind::MonthCalendar);
    EXPECT_EQ(datePickerKind(QString()), DatePickerKind::MonthCalendar);
}

} // namespace
} // namespace kovrida
