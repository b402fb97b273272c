// The turnover diagram's window at the keyboard: the months it opens on, the second month enabled by
// "Расчет" and switched off when it repeats the first, the chart shown and printable only when a
// month has posted orders.
#include "payments/ui/TurnoverDiagramWindow.h"

#include "output/ui/PageView.h"
#include "store/Fields.h"
#include "tests/output/Days.h"
#include "tests/support/Children.h"
#include "tests/support/Keyboard.h"
#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QSpinBox>
#include <QSignalSpy>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::day;
using test::child;
using test::type;
using test::typeLetter;

// February and March each have an order posted on its own date, and April has one unposted order.
// The window opens on a working day in March, and its print callback records report titles in
// mPrinted instead of printing.
class TurnoverDiagramWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto plat = test::openTable(*mStore.session, "Plat");
        for (const auto &[date, kopecks] : {std::pair{day(2024, 2, 10), 12'345'67}, std::pair{day(2024, 3, 5), 4'000'00}}) {
            test::addOrder(*plat, date, kopecks, 2024);
            plat->record().setInteger(PLA::D_BANK, date);
            ASSERT_TRUE(plat->put());
        }
        test::addOrder(*plat, day(2024, 4, 2), 100'00, 2024); // April: nothing posted
        mWindow = std::make_unique<TurnoverDiagramWindow>(ProcedureStart{{}, mStore.paths, mStore.box, nullptr}, day(2024, 3, 18),
                                                          [this](const Report &report) { mPrinted << report.title; });
        mWindow->resize(1000, 700);
        // The window is made active so the keystrokes sent by type and typeLetter reach it.
        test::showActive(*mWindow);
    }

    // Widgets are found by object name; `period` is 1 or 2.
    QComboBox *month(int period) const { return child<QComboBox>(*mWindow, u"MONTH%1"_s.arg(period)); }
    QSpinBox *year(int period) const { return child<QSpinBox>(*mWindow, u"YEAR%1"_s.arg(period)); }
    QCheckBox *compare() const { return child<QCheckBox>(*mWindow, u"P2"_s); }
    QPushButton *print() const { return child<QPushButton>(*mWindow, u"PRINTGRAPH"_s); }
    PageView *chart() const { return child<PageView>(*mWindow, u"chart"_s); }

    // Presses the button `name` by its accelerator Alt+`letter`, and waits for its click (a button
    // pressed by its accelerator shows itself pressed for a moment first).
    void press(const QString &name, QChar letter) const
    {
        // The spy is created before the key is sent, so a click that comes quickly is still
        // caught. It waits up to 1000 ms.
        QSignalSpy clicked(child<QAbstractButton>(*mWindow, name), &QAbstractButton::clicked);
        typeLetter(letter, Qt::AltModifier);
        EXPECT_TRUE(clicked.wait(1000)) << name.toStdString();
    }

    // Picks the month of period 1 from the keyboard (the list has the focus when the window opens).
    void chooseFirstMonth(int monthNumber) const
    {
        month(1)->setFocus();
        // Home moves to the first month and each Down moves one month on: 4 gives three Downs,
        // which land on April.
        type(Qt::Key_Home);
        for (int step = 1; step < monthNumber; ++step)
            type(Qt::Key_Down);
    }

    test::StoreFixture mStore;
    std::unique_ptr<TurnoverDiagramWindow> mWindow;
    QStringList mPrinted;
};

TEST_F(TurnoverDiagramWindowTest, OpensOnTheWorkingMonthWithTheSecondPeriodOff)
{
    EXPECT_EQ(mWindow->windowTitle(), u"Обороты по документам за месяц"_s);
    // Both periods open on the month of the working day passed in.
    EXPECT_EQ(month(1)->currentText(), u"Март"_s);
    EXPECT_EQ(year(1)->value(), 2024);
    EXPECT_EQ(month(2)->currentText(), u"Март"_s);
    EXPECT_FALSE(compare()->isChecked());
    EXPECT_FALSE(month(2)->isEnabled());
    EXPECT_FALSE(year(2)->isEnabled());
    EXPECT_FALSE(print()->isEnabled());
    EXPECT_FALSE(chart()->isVisible());
    EXPECT_EQ(print()->toolTip(), u"Печать диаграммы"_s);

    press(u"P2"_s, u'а'); // "Р&асчет"
    EXPECT_TRUE(compare()->isChecked());
    EXPECT_TRUE(month(2)->isEnabled());
    EXPECT_TRUE(year(2)->isEnabled());
}

// The chart is shown and the print button enabled only while the last query found posted orders. A
// later empty query hides the chart again.
TEST_F(TurnoverDiagramWindowTest, QueryShowsTheChartOnlyForAMonthWithPostedOrders)
{
    chooseFirstMonth(4);
    press(u"CALC"_s, u'з');
    EXPECT_FALSE(chart()->isVisible()) << "April has no posted order";
    EXPECT_FALSE(print()->isEnabled());

    chooseFirstMonth(2);
    press(u"CALC"_s, u'з');
    ASSERT_TRUE(chart()->isVisible());
    EXPECT_TRUE(print()->isEnabled());
    EXPECT_TRUE(chart()->page().textLines().contains(u"Оборот по платежкам за февраль 2024"_s))
        << chart()->page().textLines().join(u'\n').toStdString();

    press(u"PRINTGRAPH"_s, u'п');
    // Printing hands the shown report to the callback, so exactly one title is recorded.
    EXPECT_EQ(mPrinted, QStringList{u"Оборот по платежкам за февраль 2024"_s});

    chooseFirstMonth(4);
    press(u"CALC"_s, u'з');
    EXPECT_FALSE(chart()->isVisible()) << "the chart goes when the next query finds nothing";
    EXPECT_FALSE(print()->isEnabled());
}

TEST_F(TurnoverDiagramWindowTest, ComparesTwoMonthsAndDropsASecondMonthEqualToTheFirst)
{
    // With compare on and both periods on March, the query turns compare off and disables the
    // second month. The chart still shows the first month.
    compare()->setChecked(true);
    press(u"CALC"_s, u'з');
    EXPECT_FALSE(compare()->isChecked()) << "March beside March";
    EXPECT_FALSE(month(2)->isEnabled());
    ASSERT_TRUE(chart()->isVisible());

    compare()->setChecked(true);
    month(2)->setFocus();
    // Up from March moves the second period to February.
    type(Qt::Key_Up); // February
    press(u"CALC"_s, u'з');
    EXPECT_TRUE(compare()->isChecked());
    const QStringList lines = chart()->page().textLines();
    // The first period is named first in the title, and the day axis runs to 31 because March is
    // the longer month.
    EXPECT_TRUE(lines.contains(u"Оборот по платежкам за март 2024 и февраль 2024"_s)) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString &line) { return line.endsWith(u" 29 30 31"_s); }))
        << "March's 31 days";
    const QString folder = QStringLiteral(KOVRIDA_BINARY_DIR) + u"/screenshots"_s;
    // The folder is created first, because QImage::save does not create missing folders.
    QDir().mkpath(folder);
    mWindow->grab().save(folder + u"/Diagramm-window.png"_s);
}

} // namespace
} // namespace kovrida
