#include "directories/ui/AskColorDialog.h"
#include "directories/ui/ClientForm.h"
#include "directories/ui/ClientListWindow.h"
#include "directories/ui/ClientTreeWindow.h"
#include "directories/ui/CounterpartySelection.h"
#include "directories/ui/EditTextDialog.h"
#include "directories/ui/RequisiteCellDelegate.h"
#include "framework/ui/RecordListModel.h"
#include "store/Fields.h"
#include "tests/directories/CounterpartyFixture.h"
#include "tests/support/Children.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace kovrida {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::child;

constexpr int kYes = 0;
constexpr int kNo = 1;

// The edit a caption of a form names.
QLineEdit *field(QWidget *form, const QString &caption)
{
    for (auto *label : form->findChildren<QLabel *>())
        if (label->text() == caption)
            return qobject_cast<QLineEdit *>(label->buddy());
    return nullptr;
}

QPushButton *button(QWidget *window, const QString &captionOrTip)
{
    for (auto *b : window->findChildren<QPushButton *>())
        if (b->text() == captionOrTip || b->toolTip() == captionOrTip)
            return b;
    return nullptr;
}

void click(QWidget *window, const QString &captionOrTip)
{
    QPushButton *target = button(window, captionOrTip);
    ASSERT_NE(target, nullptr) << captionOrTip.toStdString();
    QTest::mouseClick(target, Qt::LeftButton);
}

class CounterpartyWindowsTest : public ::testing::Test {
protected:
    WindowContext context() { return {*data.store.session, data.store.messages, data.store.box}; }

    std::unique_ptr<ClientForm> openCard(FormRequest request, std::int64_t number = 0)
    {
        auto form = std::make_unique<ClientForm>(context(), request);
        std::optional<Record> current;
        if (number != 0)
            current = data.counterparty(number);
        EXPECT_TRUE(form->start(current ? &*current : nullptr));
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return form;
    }

    test::CounterpartyFixture data;
};

TEST_F(CounterpartyWindowsTest, KppIsFilledFromTheInnOnlyWhenTheUserAgrees)
{
    auto card = openCard(FormRequest::Insert);
    click(card.get(), u"Заполнить поле КПП на основании ИНН"_s);
    EXPECT_TRUE(data.store.wasShown(u" У контрагента не указан ИНН !"_s));

    QTest::keyClicks(field(card.get(), u"&ИНН"_s), u"1234567890"_s);
    data.store.box.answer(kNo);
    click(card.get(), u"Заполнить поле КПП на основании ИНН"_s);
    EXPECT_EQ(field(card.get(), u"&КПП"_s)->text(), QString());

    data.store.box.answer(kYes);
    click(card.get(), u"Заполнить поле КПП на основании ИНН"_s);
    EXPECT_TRUE(data.store.wasShown(u"Расчет КПП производится на основании данных о регистрации"_s));
    EXPECT_EQ(field(card.get(), u"&КПП"_s)->text(), u"123401001"_s);
    EXPECT_EQ(QApplication::focusWidget(), field(card.get(), u"&КПП"_s));
}

TEST_F(CounterpartyWindowsTest, BankIsReadByBikWithItsTown)
{
    data.addTown(7, u"Москва"_s);
    data.addBank(u"044525225"_s, u"ПАО СБЕРБАНК"_s, u"30101810400000000225"_s, 7);
    data.addBank(u"044525999"_s, u"АО БАНК"_s, u"30101810100000000999"_s, 8);
    auto card = openCard(FormRequest::Insert);
    const QString readBank = u"Считать наименование банка и его корр. счет по БИК"_s;

    QTest::keyClicks(field(card.get(), u"Б&ИК"_s), u"044525225"_s);
    data.store.box.answer(kYes);
    click(card.get(), readBank);
    EXPECT_EQ(field(card.get(), u"&Банк"_s)->text(), u"ПАО СБЕРБАНК, г. Москва"_s);
    EXPECT_EQ(field(card.get(), u"&К/C"_s)->text(), u"30101810400000000225"_s);

    field(card.get(), u"Б&ИК"_s)->setText(u"044525999"_s);
    data.store.box.answer(kYes);
    click(card.get(), readBank);
    EXPECT_EQ(field(card.get(), u"&Банк"_s)->text(), u"АО БАНК"_s) << "a town not found is left out";
    EXPECT_EQ(field(card.get(), u"&К/C"_s)->text(), u"30101810100000000999"_s);
}

TEST_F(CounterpartyWindowsTest, BankByBikNeedsTheDirectory)
{
    auto card = openCard(FormRequest::Insert);
    field(card.get(), u"Б&ИК"_s)->setText(u"044525225"_s);
    click(card.get(), u"Считать наименование банка и его корр. счет по БИК"_s);
    EXPECT_TRUE(data.store.wasShown(u" Необходимо загрузить информацию об БИК"_s));
    EXPECT_EQ(field(card.get(), u"&Банк"_s)->text(), QString());
}

TEST_F(CounterpartyWindowsTest, SavedCardHasTheNameOnOneLineAndTheNaturalPersonFlagOnInsert)
{
    auto card = openCard(FormRequest::Insert);
    card->findChild<QPlainTextEdit *>()->setPlainText(u"\nИП Иванов\nИван\nИванович"_s);
    QTest::keyClicks(field(card.get(), u"&ИНН"_s), u"500100732259"_s);
    click(card.get(), u"Да"_s);
    ASSERT_TRUE(card->completed());
    const Record saved = data.counterparty(card->record().integer(CLI::NOMER));
    EXPECT_EQ(saved.text(CLI::PAY_1), u"ИП Иванов Иван Иванович"_s);
    EXPECT_EQ(saved.text(CLI::NAME), u"ИП Иванов Иван Ивано"_s);
    EXPECT_EQ(saved.integer(CLI::FIZIK), 1);

    const auto organisation = data.addCounterparty(u"ООО Ромашка"_s);
    auto change = openCard(FormRequest::Change, organisation);
    QTest::keyClicks(field(change.get(), u"&ИНН"_s), u"500100732259"_s);
    click(change.get(), u"Да"_s);
    ASSERT_TRUE(change->completed());
    EXPECT_EQ(data.counterparty(organisation).integer(CLI::FIZIK), 0) << "a change leaves the flag alone";
    EXPECT_EQ(data.counterparty(organisation).text(CLI::INN), u"500100732259"_s);
}

TEST_F(CounterpartyWindowsTest, RequisitesAreCheckedAsTheUserTypes)
{
    auto card = openCard(FormRequest::Insert);
    QLineEdit *inn = field(card.get(), u"&ИНН"_s);
    const QColor normal = inn->palette().color(QPalette::Text);
    QTest::keyClicks(inn, u"7707083894"_s);
    EXPECT_EQ(inn->palette().color(QPalette::Text), QColor(255, 0, 0)) << "drawn as the list draws it";
    EXPECT_EQ(inn->toolTip(), u"Ошибка в 10-ом разряде ИНН организации"_s);
    QTest::keyClick(inn, Qt::Key_Backspace);
    QTest::keyClicks(inn, u"3"_s);
    EXPECT_EQ(inn->palette().color(QPalette::Text), normal);
    EXPECT_EQ(inn->toolTip(), QString());

    QLineEdit *account = field(card.get(), u"&Р/C"_s);
    QTest::keyClicks(account, u"4070281000000000000"_s);
    EXPECT_EQ(account->toolTip(), QString()) << "an account is checked against a BIK";
    QTest::keyClicks(field(card.get(), u"Б&ИК"_s), u"044525225"_s);
    EXPECT_EQ(account->toolTip(), u"р/с должен быть 20-значным"_s) << "the BIK checks the account again";
    QTest::keyClicks(field(card.get(), u"&КПП"_s), u"77"_s);
    EXPECT_EQ(field(card.get(), u"&КПП"_s)->toolTip(), u"Ошибка в длине КПП"_s);

    for (auto *check : card->findChildren<QCheckBox *>())
        if (check->text() == u"Физ / лицо (ИП)"_s)
            QTest::keyClick(check, Qt::Key_Space);
    EXPECT_EQ(inn->toolTip(), u"ИНН не соответствует физическому лицу"_s) << "the flag checks the INN again";
}

TEST_F(CounterpartyWindowsTest, SavingACardWithFaultsAsksOnceWhetherToSaveIt)
{
    auto card = openCard(FormRequest::Insert);
    card->findChild<QPlainTextEdit *>()->setPlainText(u"ООО Ромашка"_s);
    QTest::keyClicks(field(card.get(), u"&ИНН"_s), u"7707083894"_s);
    QTest::keyClicks(field(card.get(), u"&КПП"_s), u"77"_s);
    data.store.box.answer(kNo);
    click(card.get(), u"Да"_s);
    EXPECT_FALSE(card->completed());
    ASSERT_EQ(data.store.box.shown().size(), 1u) << "one question for all faults";
    const QString question = data.store.box.shown()[0].text;
    EXPECT_TRUE(question.contains(u"Ошибка в 10-ом разряде ИНН организации"_s)) << question.toStdString();
    EXPECT_TRUE(question.contains(u"Ошибка в длине КПП"_s)) << question.toStdString();
    EXPECT_EQ(QApplication::focusWidget(), field(card.get(), u"&ИНН"_s));

    data.store.box.answer(kYes);
    click(card.get(), u"Да"_s);
    ASSERT_TRUE(card->completed());
    EXPECT_EQ(data.store.box.shown().size(), 2u);
    EXPECT_EQ(data.counterparty(card->record().integer(CLI::NOMER)).text(CLI::INN), u"7707083894"_s);
}

TEST_F(CounterpartyWindowsTest, ClearingTheEnterpriseClearsItsSealFlags)
{
    const auto own = data.addCounterparty(u"ООО Наша фирма"_s, [](Record &r) {
        r.setInteger(CLI::HOME, 1);
        r.setInteger(CLI::NOSTAMP, 1);
        r.setInteger(CLI::NO2SEAL, 1);
    });
    auto card = openCard(FormRequest::Change, own);
    for (auto *check : card->findChildren<QAbstractButton *>())
        if (check->text() == u"Предприятиe"_s) {
            check->setFocus();
            QTest::keyClick(check, Qt::Key_Space);
        }
    click(card.get(), u"Да"_s);
    ASSERT_TRUE(card->completed()) << data.store.shownMessages().join(u'\n').toStdString();
    const Record saved = data.counterparty(own);
    EXPECT_EQ(saved.integer(CLI::HOME), 0);
    EXPECT_EQ(saved.integer(CLI::NOSTAMP), 0);
    EXPECT_EQ(saved.integer(CLI::NO2SEAL), 0);
}

TEST_F(CounterpartyWindowsTest, LongTextEditorCountsColoursAndRefusesAnOversizedText)
{
    EditTextDialog editor(data.store.box, 10, u"OOO Ромашка"_s, false);
    EXPECT_EQ(editor.lengthLine(), u"Заполнение поля: 11 из 10 символов"_s);
    EXPECT_EQ(editor.layoutView(), u"<span style=\"color:#ff0000\">OOO</span> Ромашка"_s);
    editor.save();
    EXPECT_TRUE(data.store.wasShown(u"Внимание !: Длина набранного текста превышает максимально допустимую !"_s));
    EXPECT_NE(editor.result(), QDialog::Accepted);

    child<QPlainTextEdit>(editor, u"text"_s)->setPlainText(u"ООО\nРомаш"_s);
    editor.save();
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_EQ(editor.text(), u"ООО Ромаш"_s);

    EditTextDialog empty(data.store.box, 10, {}, false);
    empty.showQrCode();
    EXPECT_TRUE(data.store.wasShown(u"Для формирования QR кода наберите пожалуйста текст !"_s));
    EditTextDialog coded(data.store.box, 10, u"Ромашка"_s, false);
    coded.showQrCode();
    EXPECT_NE(coded.findChild<QDialog *>(u"qrCode"_s), nullptr);
}

TEST_F(CounterpartyWindowsTest, ColourPickerGivesTheValueOfTheRegionClicked)
{
    AskColorDialog picker;
    picker.show();
    QTest::mouseClick(child<QToolButton>(picker, u"marker17"_s), Qt::LeftButton);
    EXPECT_EQ(picker.chosen(), 17);
    AskColorDialog none;
    none.show();
    QTest::mouseClick(child<QToolButton>(none, u"marker0"_s), Qt::LeftButton);
    EXPECT_EQ(none.chosen(), 0);
    AskColorDialog cancelled;
    cancelled.show();
    cancelled.reject();
    EXPECT_FALSE(cancelled.chosen().has_value());
}

class CounterpartyListTest : public CounterpartyWindowsTest {
protected:
    QStringList names(ClientListWindow &list)
    {
        QStringList shown;
        for (int row = 0; row < list.model().rows(); ++row)
            shown << list.model().record(row).text(CLI::PAY_1);
        return shown;
    }
};

TEST_F(CounterpartyListTest, SearchFindsAccountDigitsAndEmptySearchShowsAll)
{
    data.addCounterparty(u"ООО Альфа"_s, [](Record &r) { r.setText(CLI::COUNT1, u"40702810900000012345"_s); });
    data.addCounterparty(u"ООО Бета"_s, [](Record &r) { r.setText(CLI::ADRESS, u"г. Тверь"_s); });
    ClientListWindow list(context(), CounterpartyMode::Directory);
    ASSERT_TRUE(list.start());
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    EXPECT_EQ(names(list), QStringList({u"ООО Альфа"_s, u"ООО Бета"_s}));

    QLineEdit *search = child<QLineEdit>(list, u"search"_s);
    ASSERT_NE(search, nullptr);
    search->setFocus();
    QTest::keyClicks(search, u"12345"_s);
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(names(list), QStringList({u"ООО Альфа"_s}));
    EXPECT_EQ(QApplication::focusWidget(), list.view());

    search->clear();
    search->setFocus();
    QTest::keyClicks(search, u"nomatch"_s);
    EXPECT_EQ(search->text(), u"NOMATCH"_s);
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_TRUE(names(list).isEmpty());
    EXPECT_FALSE(child<QPushButton>(list, u"copy"_s)->isEnabled());

    QTest::keyClick(list.view(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(names(list).size(), 2);
    EXPECT_TRUE(child<QPushButton>(list, u"copy"_s)->isEnabled());
}

TEST_F(CounterpartyListTest, FaultyRequisitesAreDrawnRedAndYellowWhenHighlighted)
{
    data.addCounterparty(u"ООО Альфа"_s, [](Record &r) {
        r.setText(CLI::INN, u"7707083894"_s);
        r.setText(CLI::KPP, u"770701001"_s);
        r.setInteger(CLI::COLOR, 11);
    });
    ClientListWindow list(context(), CounterpartyMode::Directory);
    ASSERT_TRUE(list.start());
    auto *cells = qobject_cast<RequisiteCellDelegate *>(list.view()->itemDelegate());
    ASSERT_NE(cells, nullptr);
    const int innColumn = 4;
    const int kppColumn = 5;
    EXPECT_EQ(cells->textColour(list.model().index(0, innColumn), false), QColor(255, 0, 0));
    EXPECT_EQ(cells->textColour(list.model().index(0, innColumn), true), QColor(255, 255, 0));
    EXPECT_FALSE(cells->textColour(list.model().index(0, kppColumn), false).has_value());
    EXPECT_EQ(cells->fillColour(list.model().index(0, 0)), QColor(255, 0, 0)) << "the marker column";
    EXPECT_EQ(list.model().cellText(0, kppColumn).trimmed(), u"770701001"_s);
}

TEST_F(CounterpartyListTest, SelectingReturnsTheCounterpartyAndShowsItsReminder)
{
    data.addCounterparty(u"ООО Альфа"_s);
    data.addCounterparty(u"ООО Бета"_s, [](Record &r) { r.setText(CLI::MESSAGEX, u"Счет только в рублях"_s); });
    data.addCounterparty(u"ООО Черная"_s, [](Record &r) { r.setInteger(CLI::BLACKLIS, 1); });
    QTimer::singleShot(0, [] {
        auto *list = qobject_cast<ClientListWindow *>(QApplication::activeModalWidget());
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->windowTitle(), u"Выбор контрагента"_s);
        EXPECT_EQ(list->model().rows(), 2) << "the working list leaves the black list out";
        QTest::keyClick(list->view(), Qt::Key_Down);
        QTest::keyClick(list->view(), Qt::Key_Return);
    });
    const auto chosen = selectCounterparty(context(), CounterpartyMode::Counterparty, nullptr);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->text(CLI::PAY_1), u"ООО Бета"_s);
    EXPECT_TRUE(data.store.wasShown(u"Сообщение:  Счет только в рублях"_s));
}

TEST_F(CounterpartyListTest, EnterpriseChoiceOpensOnTheEnterprisesAtTheNameGiven)
{
    data.addCounterparty(u"ООО Альфа"_s, [](Record &r) { r.setInteger(CLI::HOME, 1); });
    data.addCounterparty(u"ООО Бета"_s, [](Record &r) { r.setInteger(CLI::HOME, 1); });
    data.addCounterparty(u"ООО Гамма"_s);
    QTimer::singleShot(0, [] {
        auto *list = qobject_cast<ClientListWindow *>(QApplication::activeModalWidget());
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->windowTitle(), u"Выбор предприятия"_s);
        EXPECT_EQ(list->model().rows(), 2);
        QTest::keyClick(list->view(), Qt::Key_Return);
    });
    const auto chosen = selectCounterparty(context(), CounterpartyMode::Enterprise, nullptr, u"ООО Бета"_s);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->text(CLI::PAY_1), u"ООО Бета"_s);
}

TEST_F(CounterpartyWindowsTest, TreeAddsACounterpartyIntoTheKindOfTheHighlightedLine)
{
    const auto suppliers = data.addKind(u"Поставщики"_s);
    data.addKind(u"Покупатели"_s);
    data.addCounterparty(u"ООО Альфа"_s, [&](Record &r) { r.setInteger(CLI::CVID, suppliers); });
    ClientTreeWindow window(context());
    ASSERT_TRUE(window.start());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto *tree = child<QTreeWidget>(window, u"tree"_s);
    QTreeWidgetItem *kind = tree->topLevelItem(0)->child(0);
    ASSERT_EQ(kind->text(0), u" Поставщики"_s);
    tree->setCurrentItem(kind);
    QTest::keyClick(tree, Qt::Key_Right, Qt::ControlModifier);
    QTreeWidgetItem *alpha = tree->topLevelItem(0)->child(0)->child(0);
    ASSERT_NE(alpha, nullptr);
    tree->setCurrentItem(alpha);

    click(&window, u" Добавить"_s);
    const QPointer<ClientForm> card = window.findChild<ClientForm *>();
    ASSERT_FALSE(card.isNull());
    card->findChild<QPlainTextEdit *>()->setPlainText(u"ООО Новая"_s);
    click(card, u"Да"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return card.isNull(); }));

    QTreeWidgetItem *current = tree->currentItem();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->text(0), u" ООО Новая"_s);
    EXPECT_EQ(current->parent()->text(0), u" Поставщики"_s);
    EXPECT_EQ(data.counterparty(2).integer(CLI::CVID), suppliers);
}

} // namespace
} // namespace kovrida
