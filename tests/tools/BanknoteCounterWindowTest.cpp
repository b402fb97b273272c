// The banknote counter's window at the keyboard: the amounts and the total as counts are accepted,
// blank for none, "Сбросить", and "&Печать" handing the counts to the report "Покупюрка", which the
// program starts through the report start dialog into its preview.
#include "tools/ui/BanknoteCounterWindow.h"

#include "framework/ui/Procedures.h"
#include "tests/support/Children.h"
#include "tests/support/Keyboard.h"
#include "tests/support/StoreFixture.h"
#include "tools/ui/ToolsProcedures.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::child;
using test::type;
using test::typeText;

// Creates the screenshots folder if needed and returns the PNG path for `name`.
QString screenshot(const QString &name)
{
    const QString folder = QStringLiteral(KOVRIDA_BINARY_DIR) + u"/screenshots"_s;
    QDir().mkpath(folder);
    return folder + u'/' + name + u".png"_s;
}

// Types a count into the field that has the focus and accepts it with Enter.
void enter(const QString &count)
{
    typeText(count);
    type(Qt::Key_Return);
}

class BanknoteCounterWindowTest : public ::testing::Test {
protected:
    void open()
    {
        // The print callback only records the parameter, so these tests see what would go to the
        // report without starting it.
        mWindow = std::make_unique<BanknoteCounterWindow>([this](const QString &parameter) { mPrinted << parameter; });
        // The window must be active for the typed keys to reach its fields.
        test::showActive(*mWindow);
    }

    QString shown(const QString &name) const { return child<QLabel>(*mWindow, name)->text(); }
    QString count(const QString &name) const { return child<QLineEdit>(*mWindow, name)->text(); }
    // Gives an empty name when no widget has focus.
    QString focused() const { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

    std::unique_ptr<BanknoteCounterWindow> mWindow;
    QStringList mPrinted;
};

TEST_F(BanknoteCounterWindowTest, EachAcceptedCountShowsItsAmountAndTheTotal)
{
    open();
    EXPECT_EQ(mWindow->windowTitle(), u"Счетчик банкнот"_s);
    EXPECT_EQ(child<QTabWidget>(*mWindow, {})->tabText(0), u" &Расчет суммы"_s);
    // ASSERT, because every key typed afterwards relies on the focus starting at B5000.
    ASSERT_EQ(focused(), u"B5000"_s);
    EXPECT_EQ(shown(u"SB5000"_s), QString()) << "nothing counted shows blank";
    EXPECT_EQ(shown(u"SUMMA"_s), QString());

    // 999,999 × 5,000 = 4,999,995,000.00, and with nothing else counted the total equals it.
    enter(u"999999"_s);
    EXPECT_EQ(focused(), u"B1000"_s) << "Enter goes on to the next count";
    EXPECT_EQ(shown(u"SB5000"_s), u"4,999,995,000.00 руб."_s);
    EXPECT_EQ(shown(u"SUMMA"_s), u"4,999,995,000.00 руб."_s);

    // Enter moved the focus to B1000, so 2 goes there.
    enter(u"2"_s);
    child<QLineEdit>(*mWindow, u"M_5"_s)->setFocus();
    typeText(u"3"_s);
    type(Qt::Key_Tab); // leaving the field accepts it too
    EXPECT_EQ(shown(u"SB1000"_s), u"2,000.00 руб."_s);
    EXPECT_EQ(shown(u"SM_5"_s), u"0.15 руб."_s);
    // 4,999,995,000 + 2 × 1,000 + 3 × 0.05 = 4,999,997,000.15.
    EXPECT_EQ(shown(u"SUMMA"_s), u"4,999,997,000.15 руб."_s);

    child<QLineEdit>(*mWindow, u"M_10"_s)->setFocus();
    typeText(u"1234567"_s);
    EXPECT_EQ(count(u"M_10"_s), u"123456"_s) << "six digits at most";
    typeText(u"x"_s);
    EXPECT_EQ(count(u"M_10"_s), u"123456"_s) << "digits only";
    type(Qt::Key_Return);
    // 123,456 ten-kopeck coins = 12,345.60.
    EXPECT_EQ(shown(u"SM_10"_s), u"12,345.60 руб."_s);
    mWindow->grab().save(screenshot(u"BanknoteCounter"_s));
}

TEST_F(BanknoteCounterWindowTest, ResetClearsEveryCountAndGoesBackToTheFirst)
{
    open();
    enter(u"5"_s);
    enter(u"7"_s);
    // 5 × 5,000 in B5000 and 7 × 1,000 in B1000 make 32,000.00.
    ASSERT_EQ(shown(u"SUMMA"_s), u"32,000.00 руб."_s);
    child<QPushButton>(*mWindow, u"reset"_s)->click();
    // For every denomination, both the count field (the key) and its amount label ("S" + key) must
    // be blank.
    for (const Denomination &denomination : denominations()) {
        EXPECT_EQ(count(denomination.key), QString()) << denomination.key.toStdString();
        EXPECT_EQ(shown(u"S"_s + denomination.key), QString()) << denomination.key.toStdString();
    }
    EXPECT_EQ(shown(u"SUMMA"_s), QString());
    EXPECT_EQ(focused(), u"B5000"_s);
}

TEST_F(BanknoteCounterWindowTest, PrintHandsOverTheCountsTypedSoFarAndComesBackToTheLastCount)
{
    open();
    enter(u"1"_s);
    child<QLineEdit>(*mWindow, u"M_1"_s)->setFocus();
    typeText(u"99"_s); // not yet accepted when "Печать" is chosen
    QSignalSpy clicked(child<QPushButton>(*mWindow, u"print"_s), &QPushButton::clicked);
    // Alt+п is the accelerator of "&Печать".
    test::typeLetter(u'п', Qt::AltModifier);
    ASSERT_TRUE(clicked.wait(1000)); // a button pressed by its accelerator shows itself pressed for a moment first
    ASSERT_EQ(mPrinted.size(), 1);
    // front() is the 5000-rouble note and back() the one-kopeck coin. The 99 that was not yet
    // accepted is still handed over.
    BanknoteCounts expected{};
    expected.front() = 1;
    expected.back() = 99;
    EXPECT_EQ(parseBanknoteParameter(mPrinted.front()), expected);
    // 5,000 + 99 × 0.01 = 5,000.99, which shows that printing also accepted the pending count.
    EXPECT_EQ(shown(u"SUMMA"_s), u"5,000.99 руб."_s);
    EXPECT_EQ(focused(), u"M_1"_s);
}

TEST_F(BanknoteCounterWindowTest, EscClosesTheWindow)
{
    open();
    type(Qt::Key_Escape);
    EXPECT_FALSE(mWindow->isVisible());
}

// The counter as the program starts it: "Печать" asks how to start the report and previews it.
TEST(BanknoteCounterProcedureTest, PrintStartsTheReportInItsPreview)
{
    test::StoreFixture store;
    // Both settings formats are pointed at the fixture's folder, so the test writes no settings
    // outside it.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, store.folder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, store.folder.path());
    Procedures procedures;
    registerToolsProcedures(procedures, store.folder.path() + QDir::separator());
    ASSERT_NE(procedures.find(u"Report_Banknot"_s), nullptr);
    const ProcedureFactory *counter = procedures.find(u"Calc_Banknot"_s);
    ASSERT_NE(counter, nullptr);
    // The factory returns a window that the unique_ptr now owns.
    std::unique_ptr<QWidget> window((*counter)({{}, store.paths, store.box, nullptr}));
    ASSERT_NE(window, nullptr);
    test::showActive(*window);
    enter(u"3"_s);

    QString reportName;
    // The script answers the report start dialog when it opens and accepts it, recording the
    // report name it shows.
    test::ModalScript answer([&reportName](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), u"Создать отчет ?"_s);
        reportName = child<QLabel>(dialog, u"reportName"_s)->text();
        dialog.accept();
    });
    child<QPushButton>(*window, u"print"_s)->click();
    ASSERT_TRUE(answer.played());
    EXPECT_EQ(reportName, u"Покупюрка"_s);

    QMainWindow *preview = nullptr;
    // The last visible QMainWindow among the top-level widgets is taken as the preview.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<QMainWindow *>(top); found && found->isVisible())
            preview = found;
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->windowTitle(), u"Предварительный просмотр -> (Покупюрка)"_s);
    preview->grab().save(screenshot(u"Report_Banknot-preview"_s));
    // Deleted here so the preview does not outlive the test.
    delete preview;
}

} // namespace
} // namespace kovrida
