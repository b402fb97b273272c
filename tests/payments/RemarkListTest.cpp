// The purpose templates list and form through their widgets.
#include "payments/ui/RemarkList.h"

#include "framework/ui/ListWindow.h"
#include "framework/ui/RecordListModel.h"
#include "maintenance/NewDatabase.h"
#include "payments/ui/OrderSettings.h"
#include "payments/ui/RemarkForm.h"
#include "payments/ui/RemarkPanel.h"
#include "store/Fields.h"
#include "store/Table.h"
#include "tests/payments/Amount.h"
#include "tests/payments/Typing.h"
#include "tests/support/Children.h"
#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::child;
using test::type;

class RemarkListTest : public ::testing::Test {
protected:
    // The single tax sits in slot 0 as name, rate 18.00 and a flag. With it, an amount of 1180.00
    // that includes the tax gives 1180 × 18 / 118 = 180, which is the "НДС 180,00" the first test
    // expects.
    RemarkListTest() { taxes[0] = {u"НДС"_s, test::amount("18.00"), true}; }

    // Opens the template list in browse mode with no parent and waits until it is exposed, so that
    // key clicks sent right after reach a mapped window. A null list is reported through EXPECT,
    // and the test carries on to the next line.
    std::unique_ptr<ListWindow> open()
    {
        std::unique_ptr<ListWindow> list(makeRemarkList(context, taxes, ListMode::Browse, nullptr));
        EXPECT_NE(list, nullptr);
        list->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(list.get()));
        return list;
    }

    // Returns the form the list is showing, or null when there is none or it is not a RemarkForm.
    // Callers stop on null with ASSERT_NE before touching its children.
    RemarkForm *form(ListWindow &list)
    {
        auto *shown = qobject_cast<RemarkForm *>(list.activeForm());
        EXPECT_NE(shown, nullptr);
        if (shown) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(shown));
        }
        return shown;
    }

    // Reads a template back from the table by its number rather than through the list, so the test
    // sees what was really stored. The record buffer is cleared first so that only NUMBER is set
    // when BY_NUMBER is searched. A failed get gives nullopt.
    std::optional<Record> stored(std::int64_t number)
    {
        auto remarks = test::openTable(*store.session, "Remark");
        remarks->clear();
        remarks->record().setInteger(REM::NUMBER, number);
        if (!remarks->get(remarks->key("BY_NUMBER")))
            return std::nullopt;
        return remarks->record();
    }

    // Declared before `context`, so it is built first; `context` takes references to its session,
    // messages and box.
    test::StoreFixture store;
    WindowContext context{*store.session, store.messages, store.box};
    PurposeTaxes taxes;
};

TEST_F(RemarkListTest, NewTemplateReplacesAndExpandsUnlessTheUserChoosesOtherwise)
{
    auto list = open();
    // Insert on the view opens the add form. The checks below pin its defaults: replace chosen and
    // expand ticked.
    QTest::keyClick(list->view(), Qt::Key_Insert);
    RemarkForm *added = form(*list);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->windowTitle(), u"Добавить новый шаблон назначения ?"_s);
    EXPECT_TRUE(child<QRadioButton>(*added, u"replace"_s)->isChecked());
    EXPECT_TRUE(child<QCheckBox>(*added, u"expand"_s)->isChecked());

    type(child<QLineEdit>(*added, u"name"_s), u"Аренда"_s);
    // The radio is focused and then pressed with Space, as the keyboard would do it. The check
    // after it proves the choice moved from replace to add.
    child<QRadioButton>(*added, u"add"_s)->setFocus();
    QTest::keyClick(child<QRadioButton>(*added, u"add"_s), Qt::Key_Space);
    EXPECT_TRUE(child<QRadioButton>(*added, u"add"_s)->isChecked());
    type(child<QPlainTextEdit>(*added, u"text"_s), u"НДС $Сумма_1_12345$"_s);
    // Ctrl+Return saves from inside the text box, where a plain Return would only add a line. On
    // an empty table the new template gets number 1, and CALC 1 shows that the expand box stayed
    // ticked.
    QTest::keyClick(child<QPlainTextEdit>(*added, u"text"_s), Qt::Key_Return, Qt::ControlModifier);

    const auto saved = stored(1);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->text(REM::NAME), u"Аренда"_s);
    EXPECT_EQ(saved->text(REM::TYPE_INS), u"Добавить"_s);
    EXPECT_EQ(saved->integer(REM::CALC), 1);

    auto *panel = list->findChild<RemarkPanel *>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(child<QLabel>(*panel, u"insertMode"_s)->text(), u"При выборе Добавить"_s);
    // Typing an amount makes the panel rebuild its example from the current template.
    child<QLineEdit>(*panel, u"amount"_s)->setText(u"1180.00"_s);
    EXPECT_EQ(child<QPlainTextEdit>(*panel, u"example"_s)->toPlainText(), u"НДС 180,00"_s);
}

// The starter templates of a new database, with the taxes of its starter variant: each computes the
// VAT its name speaks of.
TEST_F(RemarkListTest, TheStarterTemplatesComputeWhatTheirNamesSay)
{
    // The new database is created for a fixed day, and its taxes are reloaded so that the panel
    // computes with the starter variant's rate. At 22.00 and 1180.00, the included tax is 1180 ×
    // 22 / 122 ≈ 212.79, and the tax on top is 1180 × 0.22 = 259.60.
    const DayNumber today = dayNumberFromDate(QDate(2026, 3, 2));
    ASSERT_EQ(CreateNewBase(*store.session, today).outcome, NewBaseOutcome::Created);
    taxes = loadOrderSettings(*store.session, today).taxes;
    auto list = open();
    auto *panel = list->findChild<RemarkPanel *>();
    ASSERT_NE(panel, nullptr);
    child<QLineEdit>(*panel, u"amount"_s)->setText(u"1180.00"_s);
    struct Case {
        const char *name;
        QString example;
    };
    const Case cases[] = {
        {"НДС в том числе в сумме платежа", u"В том числе НДС 22.00 % 212,79= руб."_s},
        // The example shows the non-breaking space as a plain one.
        {"НДС сверху от суммы платежа", u"НДС из расчета 22.00 % равен 259,60= руб."_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case goes back to the first tab and picks the first row whose name matches.
        // Selecting it moves the panel to that template.
        list->setCurrentTab(0);
        bool found = false;
        for (int row = 0; row < list->model().rows() && !found; ++row) {
            list->view()->setCurrentIndex(list->model().index(row, 0));
            found = list->currentRecord()->text(REM::NAME) == QString::fromUtf8(c.name);
        }
        ASSERT_TRUE(found);
        EXPECT_EQ(child<QPlainTextEdit>(*panel, u"example"_s)->toPlainText(), c.example);
    }
}

// One template is stored with CALC 0 and gets number 1 through addNumbered. The copy made through
// the panel's copy button is saved as number 2 with CALC 1.
TEST_F(RemarkListTest, CopyStartsAsTheCurrentTemplate)
{
    auto remarks = test::openTable(*store.session, "Remark");
    remarks->prime();
    remarks->record().setText(REM::NAME, u"Связь"_s);
    remarks->record().setText(REM::REMARK, u"Услуги связи"_s);
    remarks->record().setText(REM::TYPE_INS, u"Добавить"_s);
    remarks->record().setInteger(REM::CALC, 0);
    ASSERT_TRUE(remarks->addNumbered());
    auto list = open();
    QTest::mouseClick(list->findChild<RemarkPanel *>()->copyButton(), Qt::LeftButton);
    RemarkForm *copy = form(*list);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(child<QLineEdit>(*copy, u"name"_s)->text(), u"Связь"_s);
    EXPECT_EQ(child<QPlainTextEdit>(*copy, u"text"_s)->toPlainText(), u"Услуги связи"_s);
    // A copy of a template that does not expand is primed as a new one.
    EXPECT_TRUE(child<QRadioButton>(*copy, u"replace"_s)->isChecked());
    QTest::keyClick(child<QPlainTextEdit>(*copy, u"text"_s), Qt::Key_Return, Qt::ControlModifier);
    const auto saved = stored(2);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->text(REM::REMARK), u"Услуги связи"_s);
    EXPECT_EQ(saved->integer(REM::CALC), 1);
}

} // namespace
} // namespace kovrida
