/*
 * Drives the directory list windows through Qt Test mouse and key events on a `StoreFixture`
 * session, then checks what the windows show and what reached the tables. The tests cover
 * importing the bank sample into the BIK list and then looking at each tab, typing, marking and
 * searching budget codes in place, project tabs split by closing date, a counterparty kind refused
 * for differing only in case, a payment kind cut to twenty characters and copied, and the modal
 * budget-code picker. The helpers at the top find a visible button by its text, read a column of
 * the list model, read the stored rows of a table through a key, and fill and commit an in-place
 * editing row.
 */
#include "directories/ui/BikImportCommands.h"
#include "directories/ui/BikListWindow.h"
#include "directories/ui/ChemList.h"
#include "directories/ui/KbkListWindow.h"
#include "directories/ui/KbkSelect.h"
#include "directories/ui/ProjectList.h"
#include "framework/ui/RecordListModel.h"
#include "store/Fields.h"
#include "tests/support/Children.h"
#include "tests/support/StoreFixture.h"
#include "tests/support/TestData.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace kovrida::test {
namespace {

using namespace Qt::StringLiterals;

// Returns the first visible button whose text matches exactly, leading spaces included. If none
// matches, it records a non-fatal failure and returns null.
QPushButton *button(QWidget &window, const QString &text)
{
    for (QPushButton *candidate : window.findChildren<QPushButton *>())
        if (candidate->text() == text && !candidate->isHidden())
            return candidate;
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

// Reads column `column` of every model row. Each cell is trimmed, so the padding that the model
// adds does not enter the comparisons.
QStringList column(InPlaceListWindow &window, int column)
{
    QStringList texts;
    for (int row = 0; row < window.model().rows(); ++row)
        texts << window.model().cellText(row, column).trimmed();
    return texts;
}

// The rows of a table in key order, as "field | field" lines.
QStringList stored(Session &session, const char *label, const char *key, std::initializer_list<const char *> fields)
{
    auto table = openTable(session, label);
    QStringList rows;
    // Selects the named key and starts from its beginning. Each `next()` then yields one record
    // until the key runs out.
    table->set(table->key(key));
    while (table->next()) {
        QStringList values;
        for (const char *field : fields)
            values << table->record().valueText(table->record().fieldNamed(field));
        rows << values.join(u" | "_s);
    }
    return rows;
}

// Fills the first `texts.size()` editors of the editing row and presses Return in the first one to
// commit the row. There must be no more texts than editors, or `at()` fails.
void typeRow(InPlaceListWindow &window, const QStringList &texts)
{
    for (std::size_t i = 0; i < static_cast<std::size_t>(texts.size()); ++i) {
        window.editors().at(i)->setText(texts.at(static_cast<qsizetype>(i))); // QTest types only ASCII
    }
    QTest::keyClick(window.editors().front(), Qt::Key_Return);
}

// `store` is declared before `context`, so the session, messages and box exist when `context` is
// built from them.
class DirectoryWindowsTest : public ::testing::Test {
protected:
    StoreFixture store;
    WindowContext context{*store.session, store.messages, store.box};
};

TEST_F(DirectoryWindowsTest, TheBankOfRussiaSampleImportedFromTheListIsShownByEveryTab)
{
    BikListWindow window(context);
    ASSERT_TRUE(window.start());
    auto *version = child<QLabel>(window, u"version"_s);
    EXPECT_TRUE(version->text().startsWith(u"Справочник БИК пуст."_s));
    // Replaces the file dialog so the import takes the sample path without asking.
    child<BikImportCommands>(window, u"imports"_s)->setFileChooser([](QWidget *) { return kEd807Sample; });

    QTest::mouseClick(button(window, u" Загрузить из файла"_s), Qt::LeftButton);
    // The import window is found as a child of the list window. `QPointer` lets the test see it
    // become null once the window deletes itself.
    const QPointer<BikImportWindow> import = window.findChild<BikImportWindow *>();
    ASSERT_FALSE(import.isNull());
    EXPECT_EQ(import->windowTitle(), u"Загрузить справочник БИК и КБК из файла ?"_s);
    QTest::mouseClick(child<QPushButton>(*import, u"execute"_s), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return import.isNull(); })); // the window closes itself when the import ends

    EXPECT_TRUE(store.wasShown(u"Загрузка справочников с кодами произведена успешно."_s)) << store.shownMessages().join(u'\n').toStdString();
    EXPECT_EQ(version->text(), u"Версия справочника БИК от 18.05.2023 г."_s);
    const QStringList biks = column(window, 0);
    // The sample holds 53 entries, the same number the reader test expects, and the BIK tab lists
    // them in key order.
    ASSERT_EQ(biks.size(), 53);
    EXPECT_TRUE(std::is_sorted(biks.begin(), biks.end()));
    EXPECT_TRUE(biks.contains(u"046577906"_s));

    window.setCurrentTab(BikListWindow::ByAccount);
    const QStringList accounts = column(window, 1);
    EXPECT_TRUE(std::is_sorted(accounts.begin(), accounts.end()));

    window.setCurrentTab(BikListWindow::ByTown);
    auto *towns = child<QComboBox>(window, u"towns"_s);
    const int moscow = towns->findText(u"Москва"_s);
    ASSERT_GE(moscow, 0);
    towns->setCurrentIndex(moscow);
    // After choosing Moscow, 17 banks remain. `removeDuplicates` returns how many entries it
    // dropped, so 16 means every row has the same text in column 3.
    EXPECT_EQ(window.model().rows(), 17);
    EXPECT_EQ(column(window, 3).removeDuplicates(), 16);

    // The search entry of the tab by BIK finds the bank and hands the keys to the list.
    window.setCurrentTab(BikListWindow::ByBik);
    auto *search = child<QLineEdit>(window, u"search"_s);
    // Only a prefix of the BIK is typed. Return moves the current record to the first bank in key
    // order that starts with it, here 046577906.
    QTest::keyClicks(search, u"0465779"_s);
    QTest::keyClick(search, Qt::Key_Return);
    ASSERT_TRUE(window.currentRecord());
    EXPECT_EQ(window.currentRecord()->text(BIK::NEWNUM), u"046577906"_s);
}

TEST_F(DirectoryWindowsTest, BudgetCodesAreTypedInPlaceMarkedAndFoundBySearch)
{
    KbkListWindow window(context);
    ASSERT_TRUE(window.start());

    // Insert opens a new editing row. Committing it with `typeRow` ends editing, which the next
    // check confirms.
    QTest::keyClick(window.view(), Qt::Key_Insert);
    ASSERT_TRUE(window.isEditing());
    typeRow(window, {u"18210102010011000110"_s, u"НДФЛ с доходов"_s, u""_s});
    EXPECT_FALSE(window.isEditing());
    QTest::keyClick(window.view(), Qt::Key_Insert);
    typeRow(window, {u"39210202010061000160"_s, u"Страховые взносы"_s, u""_s});
    // The list shows the 20-digit codes split into groups of 3, 1, 2, 5, 2, 4 and 3 digits, as in
    // 182 1 01 02010 01 1000 110. The stored values keep the digits without spaces.
    EXPECT_EQ(column(window, 0), (QStringList{u"182 1 01 02010 01 1000 110"_s, u"392 1 02 02010 06 1000 160"_s}));

    // Changing the highlighted row keeps what it is not typed over.
    window.locate([&] { Record code(tableDef("CodKBK")); code.setText(KBK::NUMBER, u"18210102010011000110"_s); return code; }());
    // Ctrl+Return opens the highlighted row for editing. Only the remark editor is changed, so the
    // stored name must stay as it was.
    QTest::keyClick(window.view(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(window.isEditing());
    window.editors().at(2)->setText(u"  для сотрудников  "_s);
    QTest::keyClick(window.editors().at(2), Qt::Key_Return);

    auto *mark = child<QPushButton>(window, u"mark"_s);
    QTest::mouseClick(mark, Qt::LeftButton);
    // The remark was stored with its spaces trimmed. The mark click set `MARK` to 1 only on the
    // highlighted code.
    EXPECT_EQ(stored(*store.session, "CodKBK", "BYNUMBER", {"NUMBER", "NAME", "REMARK", "MARK"}),
              (QStringList{u"18210102010011000110 | НДФЛ с доходов | для сотрудников | 1"_s,
                           u"39210202010061000160 | Страховые взносы |  | 0"_s}));
    // A marked code shows an icon in column 1 of its row.
    EXPECT_TRUE(window.showsIcon(window.view()->currentIndex().row(), 1));

    window.setCurrentTab(KbkListWindow::Marked);
    EXPECT_EQ(column(window, 1), QStringList{u"НДФЛ с доходов"_s});
    // Clicking again unmarks the only code on the Marked tab. It leaves the tab, so the tab is
    // empty and the button is disabled for lack of a current row.
    QTest::mouseClick(mark, Qt::LeftButton);
    EXPECT_EQ(window.model().rows(), 0);
    EXPECT_FALSE(mark->isEnabled());

    window.setCurrentTab(KbkListWindow::ByCode);
    auto *search = child<QLineEdit>(window, u"search"_s);
    // A word from the name, not digits, is searched on the code tab, and only the matching row is
    // listed.
    search->setText(u"взносы"_s);
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(column(window, 1), QStringList{u"Страховые взносы"_s});
}

TEST_F(DirectoryWindowsTest, ProjectTabsSeparateOpenAndClosedProjects)
{
    auto projects = openTable(*store.session, "Vid");
    // One open project and one closed project. An end day of 0 marks the project as still open.
    for (const auto &[name, closed] : {std::pair{u"Склад"_s, 0}, std::pair{u"Ремонт"_s, 1}}) {
        projects->prime();
        projects->record().setText(VID::NAME, name);
        projects->record().setInteger(VID::DATE_S, dayNumberFromDate(QDate(2025, 1, 10)));
        projects->record().setInteger(VID::DATE_E, closed ? dayNumberFromDate(QDate(2025, 6, 30)) : 0);
        ASSERT_TRUE(projects->addNumbered());
    }
    DateDialogContext dates;
    // Fixing today in the date context makes the default opening date of a new project
    // predictable.
    dates.today = dayNumberFromDate(QDate(2026, 3, 2));
    std::unique_ptr<InPlaceListWindow> window(createProjectList(context, dates));
    ASSERT_TRUE(window->start());

    // The first tab lists both projects by name. The closed one, Ремонт, shows an icon and its end
    // date, and the open one shows an empty date.
    EXPECT_EQ(column(*window, 0), (QStringList{u"Ремонт"_s, u"Склад"_s}));
    EXPECT_TRUE(window->showsIcon(0, 0));
    EXPECT_FALSE(window->showsIcon(1, 0));
    EXPECT_EQ(column(*window, 2), (QStringList{u"30.06.2025"_s, u""_s}));
    // Tab 1 lists only open projects, and tab 2 lists only closed ones.
    window->setCurrentTab(1);
    EXPECT_EQ(column(*window, 0), QStringList{u"Склад"_s});
    window->setCurrentTab(2);
    EXPECT_EQ(column(*window, 0), QStringList{u"Ремонт"_s});

    // A new project opens today.
    window->insertRecord();
    ASSERT_NE(window->activeForm(), nullptr);
    // The second line edit of the project form holds the opening date, which defaults to the fixed
    // today. `reject` closes the form without storing a project.
    auto *opened = window->activeForm()->findChildren<QLineEdit *>().at(1);
    EXPECT_EQ(opened->text().trimmed(), u"02.03.2026"_s);
    window->activeForm()->reject();
}

TEST_F(DirectoryWindowsTest, ACounterpartyKindNameInAnotherCaseIsRefused)
{
    auto kinds = openTable(*store.session, "CVid");
    kinds->prime();
    kinds->record().setText(CVI::NAME, u"Фирма"_s);
    ASSERT_TRUE(kinds->addNumbered());
    std::unique_ptr<InPlaceListWindow> window(createCVidList(context));
    ASSERT_TRUE(window->start());

    QTest::mouseClick(button(*window, u" Добавить"_s), Qt::LeftButton);
    // `ФИРМА` differs from the stored `Фирма` only in case. The name key treats them as equal, so
    // adding it reports a duplicate.
    typeRow(*window, {u"ФИРМА"_s});

    EXPECT_TRUE(store.wasShown(u"Ошибка дублирования в ключе"_s)) << store.shownMessages().join(u'\n').toStdString();
    EXPECT_TRUE(window->isEditing());
    // After the refusal the row stays in editing mode. Escape abandons it, and the table still
    // holds the single original kind.
    QTest::keyClick(window->editors().front(), Qt::Key_Escape);
    EXPECT_FALSE(window->isEditing());
    EXPECT_EQ(stored(*store.session, "CVid", "BY_NAME", {"NAME"}), QStringList{u"Фирма"_s});
}

TEST_F(DirectoryWindowsTest, APaymentKindNameIsCutToTwentyCharactersAndCopied)
{
    std::unique_ptr<InPlaceListWindow> window(createChemList(context));
    ASSERT_TRUE(window->start());
    // Copy is disabled while the list has no row to copy.
    EXPECT_FALSE(button(*window, u" Копия"_s)->isEnabled());

    QTest::keyClick(window->view(), Qt::Key_Insert);
    // The leading spaces are dropped and the name is cut to 20 characters: ten for the first word,
    // a space, five, a space and three make Электронно через кли.
    typeRow(*window, {u"   Электронно через клиент-банк"_s});
    // Copy opens a new editing row filled from the highlighted record. Its name is retyped before
    // the row is committed.
    QTest::mouseClick(button(*window, u" Копия"_s), Qt::LeftButton);
    ASSERT_TRUE(window->isEditing());
    EXPECT_EQ(window->editors().front()->text(), u"Электронно через кли"_s);
    window->editors().front()->setText(u"Почтой"_s);
    QTest::keyClick(window->editors().front(), Qt::Key_Return);

    // The copy is stored as a new record with the next number, 2.
    EXPECT_EQ(stored(*store.session, "Chem", "BY_NUMBER", {"NUMBER", "NAME"}),
              (QStringList{u"1 | Электронно через кли"_s, u"2 | Почтой"_s}));
}

TEST_F(DirectoryWindowsTest, SelectingABudgetCodeReturnsTheHighlightedRecord)
{
    auto codes = openTable(*store.session, "CodKBK");
    for (const QString &number : {u"18210102010011000110"_s, u"18210301000011000110"_s}) {
        // `clear` resets the record before each code. Plain `add` is used because the code itself
        // is the key here, unlike the numbered tables.
        codes->clear();
        codes->record().setText(KBK::NUMBER, number);
        codes->record().setText(KBK::NAME, u"Налог "_s + number.right(4));
        ASSERT_TRUE(codes->add());
    }
    QString caption;
    // `selectBudgetCode` runs a modal loop and does not return until the dialog closes. This
    // zero-delay timer fires inside that loop, records the caption and presses Return on the table
    // to accept the highlighted row.
    QTimer::singleShot(0, [&] {
        QWidget *list = QApplication::activeModalWidget();
        // A failed assertion here only leaves the lambda. The dialog then stays open, and the test
        // depends on the timer for its closing.
        ASSERT_NE(list, nullptr);
        caption = list->windowTitle();
        QTest::keyClick(list->findChild<QTableView *>(), Qt::Key_Return);
    });

    // The second code is passed as the starting code. It should be highlighted, and is therefore
    // what Return returns.
    const auto chosen = selectBudgetCode(context, nullptr, u"18210301000011000110"_s);

    EXPECT_EQ(caption, u"Выбор кода бюджетной классификации (КБК)"_s);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->text(KBK::NUMBER), u"18210301000011000110"_s);
}

} // namespace
} // namespace kovrida::test
