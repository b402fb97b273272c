// The small dialogs of payment orders through their widgets: the tax period and the working date.
#include "payments/ui/TaxPeriodDialog.h"
#include "payments/ui/WorkingDateDialog.h"

#include "framework/ScriptedMessageBox.h"
#include "output/ui/DateField.h"
#include "shell/WorkingDate.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;

const QDate kToday(2024, 3, 30);

TEST(TaxPeriodDialogTest, OpensOnThePeriodTheIndicatorStates)
{
    const struct {
        QString text;
        TaxPeriod::Kind kind;
        int month;
        int quarter;
        int year;
    } cases[] = {
        {u"КВ.03.2024"_s, TaxPeriod::Kind::Quarter, 8, 3, 2024},
        {u"Д2.05.2024"_s, TaxPeriod::Kind::SecondDecade, 5, 3, 2024},
        {QString(), TaxPeriod::Kind::FirstDecade, 8, 3, 2023},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        TaxPeriodDialog dialog(QDate(2023, 8, 14), c.text, nullptr);
        EXPECT_TRUE(dialog.kindChoice(c.kind)->isChecked());
        EXPECT_EQ(dialog.monthList()->currentIndex() + 1, c.month);
        EXPECT_EQ(dialog.quarterList()->currentIndex() + 1, c.quarter);
        EXPECT_EQ(dialog.yearField()->value(), c.year);
    }
}

TEST(TaxPeriodDialogTest, ResultFollowsEveryChoice)
{
    TaxPeriodDialog dialog(QDate(2024, 5, 20), QString(), nullptr);
    EXPECT_EQ(dialog.resultLabel()->text(), u"Д1.05.2024"_s);
    EXPECT_TRUE(dialog.monthList()->isEnabled());
    EXPECT_FALSE(dialog.quarterList()->isEnabled());

    QTest::mouseClick(dialog.kindChoice(TaxPeriod::Kind::Quarter), Qt::LeftButton);
    EXPECT_EQ(dialog.resultLabel()->text(), u"КВ.02.2024"_s);
    EXPECT_FALSE(dialog.monthList()->isEnabled());
    EXPECT_TRUE(dialog.quarterList()->isEnabled());

    dialog.quarterList()->setCurrentIndex(3);
    dialog.yearField()->setValue(2025);
    EXPECT_EQ(dialog.resultLabel()->text(), u"КВ.04.2025"_s);

    QTest::mouseClick(dialog.kindChoice(TaxPeriod::Kind::Year), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), u"ГД.00.2025"_s);
}

class WorkingDateDialogTest : public ::testing::Test {
protected:
    WorkingDateDialogTest() { dates.today = dayNumberFromDate(kToday); }

    std::unique_ptr<WorkingDateDialog> open()
    {
        auto dialog = std::make_unique<WorkingDateDialog>(workingDate, dates, box);
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    }

    // Chooses a fixed date, types it and presses "Да".
    void fix(WorkingDateDialog &dialog, const QString &typed)
    {
        QTest::mouseClick(dialog.fixedDateChoice(), Qt::LeftButton);
        QLineEdit *editor = dialog.dateField()->editor();
        editor->setFocus();
        editor->selectAll();
        QTest::keyClicks(editor, QString(typed).remove(u'.'));
        QTest::keyClick(editor, Qt::Key_Return);
    }

    WorkingDate workingDate{[] { return kToday; }};
    DateDialogContext dates;
    ScriptedMessageBox box;
};

TEST_F(WorkingDateDialogTest, OpensOnTheComputersDateWhenTheWorkingDateIsToday)
{
    auto dialog = open();
    EXPECT_TRUE(dialog->computerDateChoice()->isChecked());
    EXPECT_FALSE(dialog->dateField()->isVisible());
    QTest::mouseClick(dialog->fixedDateChoice(), Qt::LeftButton);
    EXPECT_TRUE(dialog->dateField()->isVisible());
}

TEST_F(WorkingDateDialogTest, FixedDateWithinTheBoundsIsSet)
{
    auto dialog = open();
    fix(*dialog, u"15.05.2024"_s);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(formatDate(workingDate.stored()), u"15.05.2024"_s);
    EXPECT_TRUE(box.shown().empty());

    auto again = open();
    EXPECT_TRUE(again->fixedDateChoice()->isChecked());
    EXPECT_EQ(again->dateField()->editor()->text(), u"15.05.2024"_s);
}

TEST_F(WorkingDateDialogTest, DateBeyond2090IsRefusedAndClearsTheWorkingDate)
{
    workingDate.set(dayNumberFromDate(QDate(2024, 5, 15)));
    auto dialog = open();
    fix(*dialog, u"01.01.2100"_s);

    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_TRUE(box.shown().front().text.contains(u"01.01.1900 по 01.01.2090"_s));
    EXPECT_EQ(workingDate.stored(), kNoDate);
    EXPECT_EQ(workingDate.current(), dayNumberFromDate(kToday));
}

TEST_F(WorkingDateDialogTest, ComputersDateClearsAFixedOne)
{
    workingDate.set(dayNumberFromDate(QDate(2024, 5, 15)));
    auto dialog = open();
    EXPECT_TRUE(dialog->fixedDateChoice()->isChecked());
    QTest::mouseClick(dialog->computerDateChoice(), Qt::LeftButton);
    QTest::keyClick(dialog->computerDateChoice(), Qt::Key_Return);
    EXPECT_EQ(workingDate.stored(), kNoDate);
}

} // namespace
} // namespace kovrida
