#include "output/ui/PeriodDialog.h"

#include "output/PeriodChoiceStore.h"
#include "output/UserPreferences.h"
#include "output/ui/DayCounterDialog.h"
#include "output/ui/DateField.h"
#include "tests/support/QtPrinters.h"
#include "tests/output/DateDialogFixture.h"
#include "tests/support/Children.h"
#include "tests/support/Keyboard.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

namespace kovrida {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::child;
using test::day;
using test::type;
using test::typeText;
using test::waitFor;

class PeriodDialogTest : public test::DateDialogTest {
protected:
    PeriodChoice stored() const { return loadPeriodChoice(*openUserPreferences()); }

    void store(const PeriodChoice &choice) const { savePeriodChoice(*openUserPreferences(), choice); }

    static QString focusedText()
    {
        auto *button = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
        return button ? button->text() : QString();
    }

    // Chooses a kind by its accelerator and waits until its button is checked.
    static void chooseKind(PeriodDialog &dialog, int digit)
    {
        type(Qt::Key_0 + digit, Qt::AltModifier);
        EXPECT_TRUE(waitFor([&] { return static_cast<int>(dialog.choice().kind) == digit; })) << digit;
    }

    DayNumber mStart = day(2020, 1, 1);
    DayNumber mEnd = day(2020, 1, 2);
};

TEST_F(PeriodDialogTest, MonthChosenByKeysIsReturnedAndKept)
{
    test::ModalScript script([](QDialog &shown) {
        auto &dialog = static_cast<PeriodDialog &>(shown);
        EXPECT_EQ(focusedText(), u"&1. Сегодня 15.05.2024 г."_s);
        chooseKind(dialog, 6);
        type(Qt::Key_Tab);
        for (int step = 0; step < 3; ++step)
            type(Qt::Key_Up);  // May back to February
        type(Qt::Key_Tab);
        typeText(u"2023"_s);
        EXPECT_EQ(dialog.windowTitle(), u"Выбрать период с 01.02.2023 г. по 28.02.2023 г. ?"_s);
        EXPECT_EQ(dialog.daysShown(), u"Кол-во дней: 28"_s);
        type(Qt::Key_Return);
    });
    ASSERT_TRUE(askPeriod(mStart, mEnd, mContext));
    EXPECT_TRUE(script.played());
    EXPECT_EQ(formatDate(mStart), u"01.02.2023"_s);
    EXPECT_EQ(formatDate(mEnd), u"28.02.2023"_s);
    EXPECT_EQ(stored(), (PeriodChoice{PeriodKind::Month, 2, 2, 2023}));
}

TEST_F(PeriodDialogTest, OpensOnTheKeptChoice)
{
    store({PeriodKind::Month, 2, 1, 2024});
    test::ModalScript script([](QDialog &shown) {
        EXPECT_EQ(focusedText(), u"&6.  Месяц"_s);
        EXPECT_EQ(shown.windowTitle(), u"Выбрать период с 01.02.2024 г. по 29.02.2024 г. ?"_s);
        type(Qt::Key_Return);
    });
    ASSERT_TRUE(askPeriod(mStart, mEnd, mContext));
    EXPECT_EQ(formatDate(mEnd), u"29.02.2024"_s);
}

TEST_F(PeriodDialogTest, AStoredYearOutOfRangeOpensOnTheWorkingYear)
{
    PeriodDialog dialog({PeriodKind::Year, 0, 0, 1975}, mContext);
    EXPECT_EQ(dialog.period(), (Period{day(2024, 1, 1), day(2024, 12, 31)}));
    EXPECT_EQ(dialog.daysShown(), u"Кол-во дней: 366"_s);
}

TEST_F(PeriodDialogTest, QuarterChosenByKeys)
{
    PeriodDialog dialog({}, mContext);
    test::showActive(dialog);
    chooseKind(dialog, 7);
    type(Qt::Key_Tab);
    type(Qt::Key_End);
    type(Qt::Key_Tab);
    typeText(u"2023"_s);
    type(Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.period(), (Period{day(2023, 10, 1), day(2023, 12, 31)}));
    EXPECT_EQ(dialog.daysShown(), u"Кол-во дней: 92"_s);
}

TEST_F(PeriodDialogTest, ArrowKeysGoThroughTheKinds)
{
    mContext.today = day(2024, 5, 19);
    PeriodDialog dialog({}, mContext);
    test::showActive(dialog);
    type(Qt::Key_Down);
    EXPECT_EQ(focusedText(), u"&2.  С начала текущей декады"_s);
    EXPECT_EQ(dialog.windowTitle(), u"Выбрать период с 10.05.2024 г. по 19.05.2024 г. ?"_s);
    type(Qt::Key_Down);
    type(Qt::Key_Down);
    EXPECT_EQ(dialog.windowTitle(), u"Выбрать период с 01.04.2024 г. по 19.05.2024 г. ?"_s);
    EXPECT_EQ(dialog.daysShown(), u"Кол-во дней: 49"_s);
}

TEST_F(PeriodDialogTest, ListsShowOnlyForTheirKinds)
{
    struct Case { int kind; bool month; bool quarter; bool year; };
    const Case cases[] = {
        {1, false, false, false}, {5, false, false, false}, {6, true, false, true},
        {7, false, true, true},   {8, false, false, true},  {3, false, false, false},
    };
    PeriodDialog dialog({}, mContext);
    test::showActive(dialog);
    const QList<QComboBox *> lists = dialog.findChildren<QComboBox *>();
    ASSERT_EQ(lists.size(), 2);
    const QSpinBox *year = dialog.findChild<QSpinBox *>();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        chooseKind(dialog, c.kind);
        EXPECT_EQ(lists[0]->isVisible(), c.month);
        EXPECT_EQ(lists[1]->isVisible(), c.quarter);
        EXPECT_EQ(year->isVisible(), c.year);
    }
    EXPECT_EQ(lists[0]->itemText(0), u" 01 - Январь"_s);
    EXPECT_EQ(lists[0]->itemText(11), u" 12 - Декабрь"_s);
    EXPECT_EQ(lists[1]->itemText(3), u" 04 квартал"_s);
}

TEST_F(PeriodDialogTest, EscapeLeavesTheDatesAndTheKeptChoice)
{
    store({PeriodKind::Year, 1, 1, 2022});
    test::ModalScript script([](QDialog &shown) {
        chooseKind(static_cast<PeriodDialog &>(shown), 3);
        type(Qt::Key_Escape);
    });
    EXPECT_FALSE(askPeriod(mStart, mEnd, mContext));
    EXPECT_TRUE(script.played());
    EXPECT_EQ(mStart, day(2020, 1, 1));
    EXPECT_EQ(mEnd, day(2020, 1, 2));
    EXPECT_EQ(stored(), (PeriodChoice{PeriodKind::Year, 1, 1, 2022}));
}

TEST_F(PeriodDialogTest, DaysButtonOpensTheCounterForTheShownPeriod)
{
    PeriodDialog dialog({PeriodKind::Month, 2, 1, 2024}, mContext);
    test::showActive(dialog);
    test::typeLetter(u'д', Qt::AltModifier);
    DayCounterDialog *counter = nullptr;
    ASSERT_TRUE(waitFor([&] { return (counter = dialog.findChild<DayCounterDialog *>()) != nullptr; }));
    EXPECT_TRUE(counter->isVisible());
    EXPECT_EQ(child<DateField>(*counter, u"start"_s)->editor()->text(), u"01.02.2024"_s);
    EXPECT_EQ(child<DateField>(*counter, u"end"_s)->editor()->text(), u"29.02.2024"_s);
    EXPECT_TRUE(dialog.isVisible());
}

} // namespace
} // namespace kovrida
