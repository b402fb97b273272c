// The small dialogs of payment orders through their widgets: the tax period, the working date and the
// bank-passage mark.
#include "payments/ui/BankMarkDialog.h"
#include "payments/ui/TaxPeriodDialog.h"
#include "payments/ui/WorkingDateDialog.h"

#include "framework/ScriptedMessageBox.h"
#include "output/ui/DateField.h"
#include "shell/WorkingDate.h"
#include "store/Fields.h"
#include "tests/support/Children.h"
#include "tests/support/Keyboard.h"
#include "tests/support/StoreFixture.h"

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
using test::child;

const QDate kToday(2024, 3, 30);

QRadioButton *kindChoice(const TaxPeriodDialog &dialog, TaxPeriod::Kind kind)
{
    return child<QRadioButton>(dialog, u"kind%1"_s.arg(static_cast<int>(kind)));
}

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
        EXPECT_TRUE(kindChoice(dialog, c.kind)->isChecked());
        EXPECT_EQ(child<QComboBox>(dialog, u"month"_s)->currentIndex() + 1, c.month);
        EXPECT_EQ(child<QComboBox>(dialog, u"quarter"_s)->currentIndex() + 1, c.quarter);
        EXPECT_EQ(child<QSpinBox>(dialog, u"year"_s)->value(), c.year);
    }
}

TEST(TaxPeriodDialogTest, ResultFollowsEveryChoice)
{
    TaxPeriodDialog dialog(QDate(2024, 5, 20), QString(), nullptr);
    EXPECT_EQ(child<QLabel>(dialog, u"result"_s)->text(), u"Д1.05.2024"_s);
    EXPECT_TRUE(child<QComboBox>(dialog, u"month"_s)->isEnabled());
    EXPECT_FALSE(child<QComboBox>(dialog, u"quarter"_s)->isEnabled());

    QTest::mouseClick(kindChoice(dialog, TaxPeriod::Kind::Quarter), Qt::LeftButton);
    EXPECT_EQ(child<QLabel>(dialog, u"result"_s)->text(), u"КВ.02.2024"_s);
    EXPECT_FALSE(child<QComboBox>(dialog, u"month"_s)->isEnabled());
    EXPECT_TRUE(child<QComboBox>(dialog, u"quarter"_s)->isEnabled());

    child<QComboBox>(dialog, u"quarter"_s)->setCurrentIndex(3);
    child<QSpinBox>(dialog, u"year"_s)->setValue(2025);
    EXPECT_EQ(child<QLabel>(dialog, u"result"_s)->text(), u"КВ.04.2025"_s);

    QTest::mouseClick(kindChoice(dialog, TaxPeriod::Kind::Year), Qt::LeftButton);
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
        QTest::mouseClick(child<QRadioButton>(dialog, u"fixedDate"_s), Qt::LeftButton);
        QLineEdit *editor = child<DateField>(dialog, u"date"_s)->editor();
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
    EXPECT_TRUE(child<QRadioButton>(*dialog, u"computerDate"_s)->isChecked());
    EXPECT_FALSE(child<DateField>(*dialog, u"date"_s)->isVisible());
    QTest::mouseClick(child<QRadioButton>(*dialog, u"fixedDate"_s), Qt::LeftButton);
    EXPECT_TRUE(child<DateField>(*dialog, u"date"_s)->isVisible());
}

TEST_F(WorkingDateDialogTest, FixedDateWithinTheBoundsIsSet)
{
    auto dialog = open();
    fix(*dialog, u"15.05.2024"_s);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(formatDate(workingDate.stored()), u"15.05.2024"_s);
    EXPECT_TRUE(box.shown().empty());

    auto again = open();
    EXPECT_TRUE(child<QRadioButton>(*again, u"fixedDate"_s)->isChecked());
    EXPECT_EQ(child<DateField>(*again, u"date"_s)->editor()->text(), u"15.05.2024"_s);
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

TEST_F(WorkingDateDialogTest, ADayTheMonthDoesNotHaveIsRefusedAndKeepsTheFocus)
{
    workingDate.set(dayNumberFromDate(QDate(2024, 5, 15)));
    auto dialog = open();
    fix(*dialog, u"31.02.2026"_s);

    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(box.shown().size(), 1u) << "told once, though Enter both left the field and pressed «Да»";
    EXPECT_EQ(box.shown().front().title, u"Внимание !"_s);
    EXPECT_EQ(box.shown().front().text,
              u" Даты 31.02.2026 не существует: в этом месяце дни с 01.02.2026 по 28.02.2026.| Введите существующую дату."_s);
    QLineEdit *editor = child<DateField>(*dialog, u"date"_s)->editor();
    EXPECT_TRUE(editor->hasFocus());
    EXPECT_EQ(editor->text(), u"31.02.2026"_s);
    EXPECT_EQ(formatDate(workingDate.stored()), u"15.05.2024"_s);

    editor->selectAll();
    QTest::keyClicks(editor, u"28022026"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(formatDate(workingDate.stored()), u"28.02.2026"_s);
    EXPECT_EQ(box.shown().size(), 1u);
}

TEST_F(WorkingDateDialogTest, ComputersDateClearsAFixedOne)
{
    workingDate.set(dayNumberFromDate(QDate(2024, 5, 15)));
    auto dialog = open();
    EXPECT_TRUE(child<QRadioButton>(*dialog, u"fixedDate"_s)->isChecked());
    QTest::mouseClick(child<QRadioButton>(*dialog, u"computerDate"_s), Qt::LeftButton);
    QTest::keyClick(child<QRadioButton>(*dialog, u"computerDate"_s), Qt::Key_Return);
    EXPECT_EQ(workingDate.stored(), kNoDate);
}

} // namespace
} // namespace kovrida

namespace kovrida {
namespace {

// AskPlat over a real order: the mark is set on the statement date the user gives, and cleared again.
TEST(BankMarkDialogTest, SetsAndClearsTheMarkOfAnOrder)
{
    test::StoreFixture store;
    auto plat = test::openTable(*store.session, "Plat");
    const DayNumber ordered = dayNumberFromDate(QDate(2024, 3, 10));
    const DayNumber statement = dayNumberFromDate(QDate(2024, 3, 12));
    test::addOrder(*plat, ordered, 100000, 2024);
    DateDialogContext dates;
    dates.today = dayNumberFromDate(QDate(2024, 3, 30));
    const auto readBack = [&] {
        auto other = store.newSession();
        auto table = test::openTable(*other, "Plat");
        table->record().setInteger(PLA::NUMBER, 1);
        EXPECT_TRUE(table->get(table->key("KEY_1")));
        return table->record().integer(PLA::D_BANK);
    };

    test::ModalScript setMark([&](QDialog &dialog) {
        auto *mark = qobject_cast<BankMarkDialog *>(&dialog);
        ASSERT_TRUE(mark);
        EXPECT_EQ(mark->chosenDate(), dates.today); // a new mark starts on the working date
        child<DateField>(*mark, u"date"_s)->setDate(statement);
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    EXPECT_TRUE(askBankMark(*store.session, *plat, false, dates, store.box, nullptr));
    EXPECT_TRUE(setMark.played());
    EXPECT_EQ(readBack(), statement);

    test::ModalScript clearMark([&](QDialog &dialog) {
        auto *mark = qobject_cast<BankMarkDialog *>(&dialog);
        ASSERT_TRUE(mark);
        EXPECT_EQ(mark->chosenDate(), kNoDate); // "Да" on a marked order takes the mark away
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    EXPECT_TRUE(askBankMark(*store.session, *plat, false, dates, store.box, nullptr));
    EXPECT_TRUE(clearMark.played());
    EXPECT_EQ(readBack(), kNoDate);
    EXPECT_TRUE(store.box.shown().empty());
}

} // namespace
} // namespace kovrida
