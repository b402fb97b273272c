#include "framework/ui/ListWindow.h"

#include "framework/ui/HelpViewer.h"
#include "framework/ui/RecordListModel.h"
#include "store/Fields.h"
#include "store/Table.h"
#include "tests/framework/SampleWindows.h"
#include "tests/support/Children.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>

namespace kovrida {
namespace {

using namespace Qt::Literals::StringLiterals;

const DayNumber kToday = 81512; // 29.02.2024

// The widget with the focus once the events before a key have been handled, as between keys a
// user types.
QWidget *focused()
{
    QCoreApplication::processEvents();
    return QApplication::focusWidget();
}

// Keys go where the user's keys go: to the widget with the focus.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = focused();
    ASSERT_NE(target, nullptr) << "no widget has the focus";
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

// Types text a key at a time, Cyrillic too (QTest::keyClicks knows only ASCII).
void type(const QString &text)
{
    QWidget *target = focused();
    ASSERT_NE(target, nullptr) << "no widget has the focus";
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, target, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

class ListWindowTest : public ::testing::Test {
protected:
    Record addProject(const QString &name, DayNumber opened = kToday, DayNumber closed = kNoDate)
    {
        projects->prime();
        projects->record().setText(VID::NAME, name);
        projects->record().setInteger(VID::DATE_S, opened);
        projects->record().setInteger(VID::DATE_E, closed);
        EXPECT_TRUE(projects->addNumbered());
        return projects->record();
    }

    std::unique_ptr<ListWindow> show(ListDescription description, ListMode mode = ListMode::Browse)
    {
        auto list = std::make_unique<ListWindow>(context, std::move(description), mode);
        EXPECT_TRUE(list->start());
        list->show();
        list->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(list.get()));
        return list;
    }

    // The form the list opened, once it is the active window. (qWaitForWindowActive would not do:
    // a dialog counts as active while its parent is.)
    FormWindow *form(ListWindow &list)
    {
        FormWindow *shown = list.activeForm();
        EXPECT_NE(shown, nullptr);
        if (shown) {
            EXPECT_TRUE(QTest::qWaitFor([shown] { return QApplication::activeWindow() == shown; }));
        }
        return shown;
    }

    // The names of the rows read so far.
    static QStringList names(ListWindow &list)
    {
        QStringList shown;
        for (int row = 0; row < list.model().rows(); ++row)
            shown << list.model().cellText(row, 0);
        return shown;
    }

    // The name of the highlighted project (or, given its field, of another directory's entry).
    static QString current(const ListWindow &list, Field name = VID::NAME)
    {
        const auto record = list.currentRecord();
        return record ? record->text(name) : QString();
    }

    std::optional<Record> stored(std::int64_t number)
    {
        projects->clear();
        projects->record().setInteger(VID::NUMBER, number);
        if (!projects->get(projects->key("BY_NUMBER")))
            return std::nullopt;
        return projects->record();
    }

    test::StoreFixture store;
    WindowContext context{*store.session, store.messages, store.box};
    std::unique_ptr<Table> projects = test::openTable(*store.session, "Vid");
};

TEST_F(ListWindowTest, LocatorFindsTheFirstNameAtOrAfterTheTypedText)
{
    for (const QString &name : {u"Альфа"_s, u"Ромашка"_s, u"Роза"_s, u"Сирень"_s, u"Яблоня"_s})
        addProject(name);
    auto list = show(test::projectList(kToday));
    EXPECT_EQ(current(*list), u"Альфа"_s);
    type(u"ро"_s);
    EXPECT_EQ(list->locatorText(), u"ро"_s);
    EXPECT_EQ(current(*list), u"Роза"_s); // letter case does not matter in the name key
    type(u"м"_s);
    EXPECT_EQ(current(*list), u"Ромашка"_s);
    type(u"ю"_s);
    EXPECT_EQ(current(*list), u"Сирень"_s); // nothing begins so: the next name
    press(Qt::Key_Backspace);
    press(Qt::Key_Backspace);
    EXPECT_EQ(list->locatorText(), u"ро"_s);
    EXPECT_EQ(current(*list), u"Роза"_s);
    press(Qt::Key_Backspace);
    press(Qt::Key_Backspace);
    EXPECT_EQ(current(*list), u"Альфа"_s);
    type(u"яя"_s);
    EXPECT_EQ(current(*list), u"Яблоня"_s); // past the end: the last row
    EXPECT_EQ(store.box.shown().size(), 0u);
}

TEST_F(ListWindowTest, TabsSwitchTheKeyAndTheFilter)
{
    addProject(u"Бета"_s);
    addProject(u"Альфа"_s, kToday, kToday + 1);
    addProject(u"Гамма"_s);
    auto list = show(test::projectList(kToday));
    EXPECT_EQ(names(*list), QStringList({u"Альфа"_s, u"Бета"_s, u"Гамма"_s}));
    type(u"г"_s);
    EXPECT_EQ(current(*list), u"Гамма"_s);

    press(Qt::Key_2, Qt::AltModifier);
    EXPECT_EQ(list->currentTab(), 1);
    EXPECT_EQ(names(*list), QStringList({u"Бета"_s, u"Гамма"_s})); // open projects only
    EXPECT_EQ(list->locatorText(), u""_s);
    EXPECT_EQ(QApplication::focusWidget(), list->view());

    press(Qt::Key_3, Qt::AltModifier);
    EXPECT_EQ(names(*list), QStringList({u"Альфа"_s}));
    EXPECT_EQ(list->model().cellText(0, 2), u"01.03.2024"_s);

    press(Qt::Key_4, Qt::AltModifier);
    EXPECT_EQ(names(*list), QStringList({u"Бета"_s, u"Альфа"_s, u"Гамма"_s})); // by number
    type(u"г"_s); // the number key has no text to find
    EXPECT_EQ(list->locatorText(), u""_s);
    EXPECT_EQ(current(*list), u"Бета"_s);
}

TEST_F(ListWindowTest, SelectModeReturnsTheHighlightedRecord)
{
    addProject(u"Альфа"_s);
    const Record beta = addProject(u"Бета"_s);
    auto list = show(test::projectList(kToday), ListMode::Select);
    EXPECT_EQ(list->windowTitle(), u"Выбор проекта"_s);
    type(u"бе"_s);
    press(Qt::Key_Return);
    EXPECT_EQ(list->result(), QDialog::Accepted);
    ASSERT_NE(list->selectedRecord(), nullptr);
    EXPECT_EQ(*list->selectedRecord(), beta);

    auto cancelled = show(test::projectList(kToday), ListMode::Select);
    press(Qt::Key_Escape);
    EXPECT_EQ(cancelled->result(), QDialog::Rejected);
    EXPECT_EQ(cancelled->selectedRecord(), nullptr);
}

TEST_F(ListWindowTest, InsertsANewRecordThroughTheForm)
{
    addProject(u"Альфа"_s);
    addProject(u"Яблоня"_s);
    auto list = show(test::projectList(kToday));
    press(Qt::Key_Insert);
    FormWindow *insert = form(*list);
    ASSERT_NE(insert, nullptr);
    EXPECT_EQ(insert->windowTitle(), u"Добавить новый проект ?"_s);
    EXPECT_EQ(insert->record().integer(VID::NUMBER), 3); // numbered as it opens
    const auto edits = insert->findChildren<QLineEdit *>();
    ASSERT_EQ(edits.size(), 3);
    EXPECT_EQ(edits[1]->text(), u"29.02.2024"_s); // a new project opens today
    type(u"Ромашка"_s);
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    type(u"01.03.2024"_s);
    press(Qt::Key_Return);

    EXPECT_EQ(list->activeForm(), nullptr);
    EXPECT_EQ(current(*list), u"Ромашка"_s);
    const auto saved = stored(3);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->text(VID::NAME), u"Ромашка"_s);
    EXPECT_EQ(saved->integer(VID::DATE_S), kToday);
    EXPECT_EQ(saved->integer(VID::DATE_E), kToday + 1);
    EXPECT_EQ(store.shownMessages(), QStringList());
}

TEST_F(ListWindowTest, InsertStartsFromTheCallersDefaults)
{
    const Record alpha = addProject(u"Альфа"_s, kToday - 10);
    auto list = show(test::projectList(kToday));
    list->insertRecord([&](Record &record) { record = alpha; }); // a copy of the highlighted project
    FormWindow *copy = form(*list);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->record().integer(VID::NUMBER), 2); // numbered anew
    EXPECT_EQ(copy->findChildren<QLineEdit *>()[0]->text(), u"Альфа"_s);
    EXPECT_EQ(copy->findChildren<QLineEdit *>()[1]->text(), u"19.02.2024"_s);
    press(Qt::Key_Return);
    EXPECT_EQ(projects->records(), 2);
}

TEST_F(ListWindowTest, CancelledInsertAsksAndLeavesNoRecordBehind)
{
    addProject(u"Альфа"_s);
    auto list = show(test::projectList(kToday));

    press(Qt::Key_Insert);
    ASSERT_NE(form(*list), nullptr);
    press(Qt::Key_Escape); // nothing typed: closes without asking
    EXPECT_EQ(list->activeForm(), nullptr);
    EXPECT_EQ(store.shownMessages(), QStringList());
    EXPECT_EQ(projects->records(), 1);

    press(Qt::Key_Insert);
    ASSERT_NE(form(*list), nullptr);
    type(u"Черновик"_s);
    store.box.answer(1); // "&2. Нет": keep editing
    press(Qt::Key_Escape);
    ASSERT_NE(list->activeForm(), nullptr);
    EXPECT_EQ(store.shownMessages(), QStringList({u"Изменения будут потеряны!: Вы уверены что желаете отменить?"_s}));
    press(Qt::Key_Escape); // "&1. Да"
    EXPECT_EQ(list->activeForm(), nullptr);
    EXPECT_EQ(projects->records(), 1);
    EXPECT_EQ(current(*list), u"Альфа"_s);

    press(Qt::Key_Insert); // the number of the cancelled record is given again
    ASSERT_NE(form(*list), nullptr);
    EXPECT_EQ(list->activeForm()->record().integer(VID::NUMBER), 2);
}

TEST_F(ListWindowTest, ClosingTheListUnderAnOpenInsertLeavesNoRecordBehind)
{
    auto list = show(test::projectList(kToday));
    press(Qt::Key_Insert);
    ASSERT_NE(form(*list), nullptr);
    type(u"Черновик"_s);
    EXPECT_EQ(projects->records(), 1); // the primed record
    list.reset();
    EXPECT_EQ(projects->records(), 0);
}

TEST_F(ListWindowTest, ChangeSavesWithCtrlEnterInTheRemark)
{
    addProject(u"Альфа"_s);
    auto list = show(test::projectList(kToday));
    press(Qt::Key_Return, Qt::ControlModifier);
    FormWindow *change = form(*list);
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->windowTitle(), u"Изменить проект ?"_s);
    press(Qt::Key_End); // the field opens with its text selected
    type(u" плюс"_s);
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    ASSERT_NE(qobject_cast<QPlainTextEdit *>(QApplication::focusWidget()), nullptr);
    type(u"строка"_s);
    press(Qt::Key_Return); // a new line in the remark
    type(u"вторая"_s);
    press(Qt::Key_Return, Qt::ControlModifier);

    EXPECT_EQ(list->activeForm(), nullptr);
    const auto saved = stored(1);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->text(VID::NAME), u"Альфа плюс"_s);
    EXPECT_EQ(saved->text(VID::REMARK), u"строка\nвторая"_s);
    EXPECT_EQ(current(*list), u"Альфа плюс"_s);
}

TEST_F(ListWindowTest, DeleteAsksFirstAndMovesToTheNextRow)
{
    for (const QString &name : {u"Альфа"_s, u"Бета"_s, u"Гамма"_s})
        addProject(name);
    auto list = show(test::projectList(kToday));
    type(u"б"_s);
    store.box.answer(1);
    press(Qt::Key_Delete);
    EXPECT_EQ(store.shownMessages(), QStringList({u"Подтвердите Удаление: Вы уверены что желаете удалить выделенную запись?"_s}));
    EXPECT_TRUE(stored(2));
    EXPECT_EQ(current(*list), u"Бета"_s);

    press(Qt::Key_Delete);
    EXPECT_FALSE(stored(2));
    EXPECT_EQ(names(*list), QStringList({u"Альфа"_s, u"Гамма"_s}));
    EXPECT_EQ(current(*list), u"Гамма"_s);
    EXPECT_EQ(list->activeForm(), nullptr);
}

TEST_F(ListWindowTest, ViewModeShowsTheRecordWithEverythingDisabled)
{
    const Record alpha = addProject(u"Альфа"_s);
    auto list = show(test::projectList(kToday), ListMode::View);
    press(Qt::Key_Insert); // a list opened to view adds nothing
    EXPECT_EQ(list->activeForm(), nullptr);
    press(Qt::Key_Return);
    FormWindow *view = form(*list);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->windowTitle(), u"Просмотр проекта"_s);
    for (QWidget *edit : view->findChildren<QLineEdit *>())
        EXPECT_FALSE(edit->isEnabled());
    EXPECT_FALSE(view->findChild<QPlainTextEdit *>()->isEnabled());
    QStringList buttons;
    for (QPushButton *button : view->findChildren<QPushButton *>())
        if (button->isVisible())
            buttons << button->text();
    EXPECT_EQ(buttons, QStringList({u"Закрыть"_s, u"Справка"_s}));
    EXPECT_EQ(QApplication::focusWidget()->property("text"), u"Закрыть"_s);
    press(Qt::Key_Return);
    EXPECT_EQ(list->activeForm(), nullptr);
    EXPECT_EQ(stored(1), alpha);
    EXPECT_EQ(store.shownMessages(), QStringList());
}

TEST_F(ListWindowTest, DuplicateNamesAreRefusedWithTheRecordMessage)
{
    auto kinds = test::openTable(*store.session, "CVid");
    kinds->prime();
    kinds->record().setText(CVI::NAME, u"Поставщики"_s);
    ASSERT_TRUE(kinds->addNumbered());
    auto list = show(test::kindList());
    press(Qt::Key_Insert);
    ASSERT_NE(form(*list), nullptr);
    type(u"ПОСТАВЩИКИ"_s);
    press(Qt::Key_Return);
    ASSERT_NE(list->activeForm(), nullptr); // the form stays to be corrected
    EXPECT_EQ(store.shownMessages(),
              QStringList({u"Ошибка дублирования в ключе: Добавление этой записи создает дублирование для ключа: По наименованию"_s}));
    press(Qt::Key_A, Qt::ControlModifier);
    type(u"Покупатели"_s);
    press(Qt::Key_Return);
    EXPECT_EQ(list->activeForm(), nullptr);
    EXPECT_EQ(names(*list), QStringList({u"Покупатели"_s, u"Поставщики"_s}));
    EXPECT_EQ(current(*list, CVI::NAME), u"Покупатели"_s);
}

TEST_F(ListWindowTest, FieldsThatDoNotReadKeepTheFormOpen)
{
    auto list = show(test::projectList(kToday));
    press(Qt::Key_Insert);
    ASSERT_NE(form(*list), nullptr);
    type(u"Проект"_s);
    press(Qt::Key_Tab);
    press(Qt::Key_A, Qt::ControlModifier);
    type(u"31.02.2024"_s);
    press(Qt::Key_Return);
    ASSERT_EQ(store.box.shown().size(), 1u);
    EXPECT_EQ(store.box.shown()[0].title, u"Внимание !"_s);
    EXPECT_EQ(store.box.shown()[0].text, u" Неверное значение в поле «Открыт» !| Даты 31.02.2024 не существует: в этом месяце"
                                         u" дни с 01.02.2024 по 29.02.2024.| Введите существующую дату."_s);
    EXPECT_EQ(QApplication::focusWidget(), list->activeForm()->findChildren<QLineEdit *>()[1]);

    // The decimal key of the keypad types a point, whichever character the layout gives it.
    press(Qt::Key_A, Qt::ControlModifier);
    type(u"01"_s);
    press(Qt::Key_Comma, Qt::KeypadModifier);
    type(u"03"_s);
    press(Qt::Key_Period, Qt::KeypadModifier);
    type(u"2024"_s);
    EXPECT_EQ(list->activeForm()->findChildren<QLineEdit *>()[1]->text(), u"01.03.2024"_s);
    press(Qt::Key_Tab);
    type(u"29.02.2024"_s);
    press(Qt::Key_Return);
    ASSERT_EQ(store.box.shown().size(), 2u);
    EXPECT_EQ(store.box.shown()[1].text, test::kProjectClosesTooEarly);
    ASSERT_NE(list->activeForm(), nullptr);
    EXPECT_EQ(projects->records(), 1); // only the primed record, not yet completed
    EXPECT_EQ(stored(1)->text(VID::NAME), u""_s);
}

TEST_F(ListWindowTest, ARecordChangedElsewhereIsShownAgainBeforeItIsSaved)
{
    const Record alpha = addProject(u"Альфа"_s);
    auto list = show(test::projectList(kToday));
    press(Qt::Key_Return); // Enter changes outside select mode
    ASSERT_NE(form(*list), nullptr);
    press(Qt::Key_End);

    auto elsewhere = store.newSession();
    Table other(*elsewhere, tableDef("Vid"));
    ASSERT_TRUE(other.open());
    other.record() = alpha;
    ASSERT_TRUE(other.get(other.key("BY_NUMBER")));
    other.record().setText(VID::NAME, u"Альфа-2"_s);
    ASSERT_TRUE(other.put());

    type(u" моя"_s);
    press(Qt::Key_Return);
    EXPECT_EQ(store.shownMessages(), QStringList({u"Запись не обновляется: Запись была изменена другой рабочей станцией."_s}));
    ASSERT_NE(list->activeForm(), nullptr);
    EXPECT_EQ(list->activeForm()->findChildren<QLineEdit *>()[0]->text(), u"Альфа-2"_s);
    press(Qt::Key_End);
    type(u" моя"_s);
    press(Qt::Key_Return);
    EXPECT_EQ(list->activeForm(), nullptr);
    EXPECT_EQ(stored(1)->text(VID::NAME), u"Альфа-2 моя"_s);
}

TEST_F(ListWindowTest, F1OpensTheHelpTopicOfTheWindow)
{
    addProject(u"Альфа"_s);
    auto list = show(test::projectList(kToday));
    press(Qt::Key_F1);
    auto *help = list->findChild<HelpViewer *>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->topic(), u"MainMenu.htm"_s);
    EXPECT_EQ(help->windowTitle(), u"Справка - Главное окно программы"_s);
    EXPECT_TRUE(test::child<QTextBrowser>(*help, u"browser"_s)->toPlainText().contains(u"Работа со списками"_s));
    EXPECT_EQ(help->notice(), u""_s);
    help->close();

    list->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(list.get()));
    press(Qt::Key_Return, Qt::ControlModifier);
    FormWindow *change = form(*list);
    ASSERT_NE(change, nullptr);
    press(Qt::Key_F1);
    EXPECT_NE(change->findChild<HelpViewer *>(), nullptr);

    auto kinds = show(test::kindList()); // its topic is missing: the contents, and a line saying so
    press(Qt::Key_F1);
    auto *contents = kinds->findChild<HelpViewer *>();
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(contents->topic(), u"index.htm"_s);
    EXPECT_TRUE(contents->notice().contains(u"«NoSuchTopic.htm» не найден"_s));
}

// A list of its own puts lines above everything, above the rows and below them, and reaches its
// standard buttons (to give them tips of its own).
TEST_F(ListWindowTest, OwnWidgetsStandWhereTheyAreAddedAndStandardButtonsAreReachable)
{
    addProject(u"Альфа"_s);
    auto list = show(test::projectList(kToday));
    auto *top = new QLabel(u"Версия"_s);
    auto *bar = new QLabel(u"Поиск"_s);
    auto *panel = new QLabel(u"Текст"_s);
    list->addAtTop(top);
    list->addBar(bar);
    list->addBelowRows(panel);
    QCoreApplication::processEvents();
    EXPECT_LT(top->y(), list->findChild<QTabBar *>()->y());
    EXPECT_LT(bar->y(), list->view()->y());
    EXPECT_GT(panel->y(), list->view()->y());
    EXPECT_LT(panel->y(), list->button(ListButton::Close)->y());
    EXPECT_EQ(list->button(ListButton::Insert)->text(), u" Добавить"_s);
    EXPECT_EQ(list->button(ListButton::Select)->text(), u" Выбрать"_s);
}

} // namespace
} // namespace kovrida
