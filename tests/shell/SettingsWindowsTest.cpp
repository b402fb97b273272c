/*
 * Drives the window for setup variants and its forms with simulated keystrokes, then reads the
 * stored SetUp records back to check what the keys did. A parameterised suite also checks the
 * password prompt. The fixture opens a store, a window context over its session, messages and
 * message box, and a handle on the "SetUp" table. The helpers share that handle's record buffer,
 * so each one refills the buffer before use. A typical test seeds variants through the table,
 * opens the list, types keys, waits for any form to close, and then compares fields by auto
 * number.
 */
#include "framework/ui/RecordListModel.h"
#include "output/ui/PasswordDialog.h"
#include "shell/SettingsVariants.h"
#include "shell/ui/SetupForm.h"
#include "shell/ui/SetupListWindow.h"
#include "store/Fields.h"
#include "store/Record.h"
#include "tests/support/Keyboard.h"
#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace kovrida {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::type;

class SettingsWindowsTest : public ::testing::Test {
protected:
    // Fills the buffer with the new-variant defaults, then overrides only the name and the current
    // flag (1 or 0) before the numbered add. The result is the number that addNumbered leaves in
    // AUTOX. The tests rely on the first variant added to an empty store getting 1 and the next
    // getting 2.
    std::int64_t addVariant(const QString &name, bool current)
    {
        setup->prime();
        applyNewVariantDefaults(setup->record());
        setup->record().setText(SET::NAME, name);
        setup->record().setInteger(SET::CURRENTX, current ? 1 : 0);
        EXPECT_TRUE(setup->addNumbered());
        return setup->record().integer(SET::AUTOX);
    }

    Record variant(std::int64_t number)
    {
        // Clearing first leaves AUTOX as the only field set, so the "BY_AUTO" lookup is driven by
        // the number alone and not by fields left over from an earlier read.
        setup->clear();
        setup->record().setInteger(SET::AUTOX, number);
        EXPECT_TRUE(setup->get(setup->key("BY_AUTO")));
        return setup->record();
    }

    // The window is shown and made active so that the keys sent through test::type reach it. The
    // unique_ptr keeps it alive for the rest of the test.
    std::unique_ptr<SetupListWindow> showList()
    {
        auto list = std::make_unique<SetupListWindow>(context);
        EXPECT_TRUE(list->start());
        test::showActive(*list);
        return list;
    }

    SetupForm *openedForm(ListWindow &list)
    {
        // The result is null when the list opened no form or a form of another type. The wait
        // until the form is the application's active window makes the keys that follow go to the
        // form rather than to the list.
        auto *form = qobject_cast<SetupForm *>(list.activeForm());
        EXPECT_NE(form, nullptr);
        if (form) {
            EXPECT_TRUE(test::waitFor([form] { return QApplication::activeWindow() == form; }));
        }
        return form;
    }

    // Members are built in declaration order, so the store must come before the context and the
    // table handle, which both use its session.
    test::StoreFixture store;
    WindowContext context{*store.session, store.messages, store.box};
    std::unique_ptr<Table> setup = test::openTable(*store.session, "SetUp");
};

// The rows of the list as the user reads them.
QStringList shownNames(ListWindow &list)
{
    // Only column 0 is read, trimmed. The current variant shows with a leading "► ", as the tests
    // expect.
    QStringList names;
    for (int row = 0; row < list.model().rows(); ++row)
        names << list.model().cellText(row, 0).trimmed();
    return names;
}

// Two variants with the first one current. Down moves the highlight to the second, and F5 makes it
// current: the flags turn to 0 and 1 and the marker moves in the list.
TEST_F(SettingsWindowsTest, F5MakesTheHighlightedVariantTheOnlyCurrentOne)
{
    const auto first = addVariant(u"Основная"_s, true);
    const auto second = addVariant(u"Филиал"_s, false);
    auto list = showList();
    EXPECT_EQ(shownNames(*list), (QStringList{u"► Основная"_s, u"Филиал"_s}));
    type(Qt::Key_Down);
    type(Qt::Key_F5);
    EXPECT_EQ(variant(first).integer(SET::CURRENTX), 0);
    EXPECT_EQ(variant(second).integer(SET::CURRENTX), 1);
    EXPECT_EQ(shownNames(*list), (QStringList{u"Основная"_s, u"► Филиал"_s}));
    // The highlight is still on the variant that is now current, so the second F5 must leave its
    // flag at 1 and show no message box.
    type(Qt::Key_F5); // current already: nothing changes, nothing is said
    EXPECT_EQ(variant(second).integer(SET::CURRENTX), 1);
    EXPECT_TRUE(store.box.shown().empty());
}

TEST_F(SettingsWindowsTest, AVariantThatAsksForALoginIsNotMadeCurrent)
{
    const auto first = addVariant(u"Основная"_s, true);
    // Built inline rather than with addVariant because REGISTER has to be set to 3 before the add.
    setup->prime();
    applyNewVariantDefaults(setup->record());
    setup->record().setText(SET::NAME, u"С регистрацией"_s);
    setup->record().setInteger(SET::REGISTER, 3);
    ASSERT_TRUE(setup->addNumbered());
    auto list = showList();
    type(Qt::Key_Down);
    type(Qt::Key_F5);
    // The refusal is recognised by part of the message text, and the old current variant keeps its
    // flag of 1.
    EXPECT_TRUE(store.wasShown(u"предполагает регистрацию"_s));
    EXPECT_EQ(variant(first).integer(SET::CURRENTX), 1);
}

TEST_F(SettingsWindowsTest, DeletingTheCurrentVariantIsRefusedAndShowsIt)
{
    const auto first = addVariant(u"Основная"_s, true);
    auto list = showList();
    // The only variant is current, so Delete is refused with the message. The list then opens the
    // form in view mode, where every check box is disabled.
    type(Qt::Key_Delete);
    EXPECT_TRUE(store.wasShown(u" Нельзя удалять текущую настройку программы !"_s));
    SetupForm *form = openedForm(*list);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), u"Просмотр настройки"_s);
    for (auto *box : form->findChildren<QCheckBox *>())
        EXPECT_FALSE(box->isEnabled()) << box->text().toStdString();
    type(Qt::Key_Escape);
    // After Esc the variant still has its name, which shows it was not deleted.
    EXPECT_EQ(variant(first).text(SET::NAME), u"Основная"_s);
}

TEST_F(SettingsWindowsTest, InsertGivesANewVariantTheDefaultsAndLeavesItNotCurrent)
{
    addVariant(u"Основная"_s, true);
    auto list = showList();
    // Insert opens the form for adding, with the default name already in the focused line edit.
    // Return accepts it.
    type(Qt::Key_Insert);
    SetupForm *form = openedForm(*list);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), u"Добавить настройку ?"_s);
    EXPECT_EQ(qobject_cast<QLineEdit *>(QApplication::focusWidget())->text().trimmed(), u"Вариант настройки программы"_s);
    type(Qt::Key_Return);
    // The new record is looked up only after the list no longer has an active form, which the test
    // takes as the form being accepted and closed.
    ASSERT_TRUE(test::waitFor([&] { return list->activeForm() == nullptr; }));
    const Record added = variant(2);
    EXPECT_EQ(added.text(SET::NAME), u"Вариант настройки программы"_s);
    // These values come from the defaults a new variant gets: NDS 22, the two tax captions, PERIOD
    // 91 and FORMATS 14. CURRENTX is 0.
    EXPECT_DOUBLE_EQ(added.real(SET::NDS), 22);
    EXPECT_EQ(added.text(SET::NAME_NALOG_1), u"НДС"_s);
    EXPECT_EQ(added.text(SET::NAME_NALOG_2), u"в т.ч. НДС"_s);
    EXPECT_EQ(added.integer(SET::PERIOD), 91);
    EXPECT_EQ(added.integer(SET::FORMATS), 14);
    EXPECT_EQ(added.integer(SET::CURRENTX), 0);
}

TEST_F(SettingsWindowsTest, ACopyKeepsTheFieldsButIsNotCurrent)
{
    setup->prime();
    applyNewVariantDefaults(setup->record());
    setup->record().setText(SET::NAME, u"Основная"_s);
    setup->record().setInteger(SET::CURRENTX, 1);
    setup->record().setInteger(SET::FORMATS, 7);
    ASSERT_TRUE(setup->addNumbered());
    auto list = showList();
    // Ctrl+Insert copies the highlighted variant. The copy, number 2, keeps NAME and the
    // non-default FORMATS 7 but gets CURRENTX 0, while variant 1 stays current.
    type(Qt::Key_Insert, Qt::ControlModifier);
    ASSERT_NE(openedForm(*list), nullptr);
    type(Qt::Key_Return);
    ASSERT_TRUE(test::waitFor([&] { return list->activeForm() == nullptr; }));
    const Record copy = variant(2);
    EXPECT_EQ(copy.text(SET::NAME), u"Основная"_s);
    EXPECT_EQ(copy.integer(SET::FORMATS), 7);
    EXPECT_EQ(copy.integer(SET::CURRENTX), 0);
    EXPECT_EQ(variant(1).integer(SET::CURRENTX), 1);
}

TEST_F(SettingsWindowsTest, SettingsChangedInTheFormAreStored)
{
    const auto number = addVariant(u"Основная"_s, true);
    setup->clear();
    setup->record().setInteger(SET::AUTOX, number);
    ASSERT_TRUE(setup->get(setup->key("BY_AUTO")));
    // SOTA is seeded with known digits so the test can check that toggling the tablet box changes
    // one character and keeps the rest.
    setup->record().setText(SET::SOTA, u"1234560009"_s);
    ASSERT_TRUE(setup->put());
    auto list = showList();
    // Ctrl+Return opens the highlighted variant for editing.
    type(Qt::Key_Return, Qt::ControlModifier);
    SetupForm *form = openedForm(*list);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), u"Изменить настройку ?"_s);

    // tablet starts as any check box of the form. The loop then replaces it with the last box
    // whose label starts with "Планшетный".
    auto *tablet = form->findChild<QCheckBox *>(QString(), Qt::FindChildrenRecursively);
    for (auto *box : form->findChildren<QCheckBox *>())
        if (box->text().startsWith(u"Планшетный"_s))
            tablet = box;
    ASSERT_TRUE(tablet);
    EXPECT_FALSE(tablet->isChecked());
    tablet->setFocus();
    // Space toggles the focused box from unchecked to checked.
    type(Qt::Key_Space);

    type(Qt::Key_2, Qt::AltModifier); // the second tab
    QComboBox *amount = nullptr;
    // amount becomes the last combo box that contains the item "12345678,90 =".
    for (auto *choice : form->findChildren<QComboBox *>())
        if (choice->findText(u"12345678,90 ="_s) >= 0)
            amount = choice;
    ASSERT_TRUE(amount);
    EXPECT_EQ(amount->currentText(), u"12345678-90"_s); // 14, the default
    amount->setFocus();
    // Down picks the item after the one shown for 14, and the saved FORMATS becomes 15.
    type(Qt::Key_Down);
    type(Qt::Key_Return);
    // If the form stays open, the messages it showed are printed to explain why.
    ASSERT_TRUE(test::waitFor([&] { return list->activeForm() == nullptr; })) << store.shownMessages().join(u'\n').toStdString();
    const Record saved = variant(number);
    EXPECT_EQ(saved.integer(SET::FORMATS), 15);
    // Only index 7 changes: "1234560009" becomes "1234560109" when the box is checked, and the
    // other nine characters are kept.
    EXPECT_EQ(saved.text(SET::SOTA), u"1234560109"_s); // the tablet digit set, the others kept
}

// One password prompt case. name also becomes the test's suffix through the name generator of the
// instantiation below. expected is the stored password, typed is the text entered in the dialog,
// and allowed is the result CheckParol should give.
struct PromptCase {
    const char *name;
    QString expected;
    QString typed;
    bool confirm;      // the confirming button, else Esc
    bool shown;        // the window opens at all
    bool allowed;
};

class PasswordPromptTest : public ::testing::TestWithParam<PromptCase> {};

TEST_P(PasswordPromptTest, AcceptsOnlyTheSamePasswordConfirmed)
{
    const PromptCase &c = GetParam();
    bool played = false;
    // played records whether the script received a dialog at all. It is compared with shown once
    // CheckParol returns.
    test::ModalScript script([&](QDialog &dialog) {
        played = true;
        EXPECT_EQ(dialog.windowTitle(), u"Для просмотра отчета введите пароль"_s);
        test::typeText(c.typed);
        type(c.confirm ? Qt::Key_Return : Qt::Key_Escape);
    });
    // The prompt is made with no parent widget.
    EXPECT_EQ(CheckParol(c.expected, passwordDialogPrompt(nullptr)), c.allowed);
    EXPECT_EQ(played, c.shown);
}

// A blank stored password allows entry with no dialog. Blanks around either side are ignored,
// letter case counts, and Esc refuses even when the right text was typed.
INSTANTIATE_TEST_SUITE_P(Cases, PasswordPromptTest,
                         ::testing::Values(PromptCase{"NoPassword", u"  "_s, {}, true, false, true},
                                           PromptCase{"Same", u"Sekret"_s, u"Sekret"_s, true, true, true},
                                           PromptCase{"SurroundingBlanks", u" Sekret "_s, u"  Sekret "_s, true, true, true},
                                           PromptCase{"OtherCase", u"Sekret"_s, u"sekret"_s, true, true, false},
                                           PromptCase{"Escaped", u"Sekret"_s, u"Sekret"_s, false, true, false}),
                         [](const ::testing::TestParamInfo<PromptCase> &row) { return std::string(row.param.name); });

} // namespace
} // namespace kovrida
