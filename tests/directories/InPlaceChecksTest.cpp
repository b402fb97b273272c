// What the in-place editors of the bank and budget-code lists take: only values of the right form
// reach the directory, and a key pressed in a search entry never reaches an editor.
#include "directories/ui/BikListWindow.h"
#include "directories/ui/KbkListWindow.h"
#include "framework/ui/RecordListModel.h"
#include "store/Fields.h"
#include "tests/support/Children.h"
#include "tests/support/StoreFixture.h"

#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace kovrida::test {
namespace {

using namespace Qt::StringLiterals;

const QString kAlfaBik = u"044525593"_s;
const QString kAlfaAccount = u"30101810200000000593"_s;
const QString kSberBik = u"044525225"_s;
const QString kSberAccount = u"30101810400000000225"_s;

class InPlaceChecksTest : public ::testing::Test {
protected:
    void addBank(const QString &bik, const QString &account, const QString &name)
    {
        auto banks = openTable(*store.session, "BIKCode");
        banks->clear();
        banks->record().setText(BIK::NEWNUM, bik);
        banks->record().setText(BIK::KSNP, account);
        banks->record().setText(BIK::NAMEP, name);
        ASSERT_TRUE(banks->add());
    }
    void addCode(const QString &code, const QString &name)
    {
        auto codes = openTable(*store.session, "CodKBK");
        codes->clear();
        codes->record().setText(KBK::NUMBER, code);
        codes->record().setText(KBK::NAME, name);
        ASSERT_TRUE(codes->add());
    }
    // The rows of a table in the order they were added, as "field | field" lines.
    QStringList stored(const char *label, Field first, Field second)
    {
        auto table = openTable(*store.session, label);
        QStringList rows;
        table->set();
        while (table->next())
            rows << table->record().text(first) + u" | "_s + table->record().text(second);
        return rows;
    }
    QString lastShown() const { return store.box.shown().empty() ? QString() : store.box.shown().back().text; }

    StoreFixture store;
    WindowContext context{*store.session, store.messages, store.box};
};

// Changes the highlighted row: `editor` gets `text`, then Enter.
void changeInPlace(InPlaceListWindow &window, std::size_t editor, const QString &text)
{
    QTest::keyClick(window.view(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(window.isEditing());
    window.editors().at(editor)->setText(text);
    QTest::keyClick(window.editors().at(editor), Qt::Key_Return);
}

TEST_F(InPlaceChecksTest, EnterInTheBankSearchFindsTheBankAndOpensNoEditor)
{
    addBank(kAlfaBik, kAlfaAccount, u"АЛЬФА-БАНК"_s);
    addBank(kSberBik, kSberAccount, u"СБЕРБАНК"_s);
    BikListWindow window(context);
    ASSERT_TRUE(window.start());
    auto *search = child<QLineEdit>(window, u"search"_s);
    search->setFocus();

    QTest::keyClicks(search, u"0445255"_s);
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_FALSE(window.isEditing());
    EXPECT_EQ(window.currentRecord()->text(BIK::NEWNUM), kAlfaBik);
    // Typing on goes to the list's locator, not into the bank's BIK.
    QTest::keyClicks(window.focusWidget(), u"999"_s);
    EXPECT_FALSE(window.isEditing());

    EXPECT_EQ(stored("BIKCode", BIK::NEWNUM, BIK::KSNP),
              (QStringList{kAlfaBik + u" | "_s + kAlfaAccount, kSberBik + u" | "_s + kSberAccount}));
}

TEST_F(InPlaceChecksTest, ABankKeepsItsBikAndAccountUnlessTheNewOnesAreWellFormed)
{
    addBank(kAlfaBik, kAlfaAccount, u"АЛЬФА-БАНК"_s);
    BikListWindow window(context);
    ASSERT_TRUE(window.start());
    constexpr std::size_t bikEditor = 0;
    constexpr std::size_t accountEditor = 3;
    struct Case {
        const char *name;
        std::size_t editor;
        QString typed;
        QString shown;
    };
    const Case cases[] = {
        {"short BIK", bikEditor, u"999"_s, u" Поле «БИК»: БИК должен быть 9-значным."_s},
        {"BIK with a letter", bikEditor, u"04452559A"_s, u" Поле «БИК»: БИК должен состоять из цифр."_s},
        {"no BIK", bikEditor, u""_s, u" Поле «БИК»: БИК должен быть 9-значным."_s},
        {"short account", accountEditor, u"3010181020000000059"_s, u" Поле «Кор/счет»: к/с должен быть 20-значным."_s},
        {"account with letters", accountEditor, u"3010181020000000059x"_s, u" Поле «Кор/счет»: к/c должен состоять из цифр."_s},
        {"account with a wrong key", accountEditor, u"30101810200000000594"_s,
         u" Поле «Кор/счет»: Ошибка контрольной суммы в корреспонденском счете."_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t shownBefore = store.box.shown().size();
        changeInPlace(window, c.editor, c.typed);

        ASSERT_EQ(store.box.shown().size(), shownBefore + 1);
        EXPECT_EQ(lastShown(),
                  c.shown + u"| Исправьте значение или нажмите Esc, чтобы оставить прежнее."_s);
        EXPECT_TRUE(window.isEditing());
        EXPECT_EQ(window.focusWidget(), window.editors().at(c.editor));
        QTest::keyClick(window.editors().front(), Qt::Key_Escape);
        EXPECT_EQ(stored("BIKCode", BIK::NEWNUM, BIK::KSNP), QStringList{kAlfaBik + u" | "_s + kAlfaAccount});
    }

    // A name the file cannot keep is told by the column's heading.
    const std::size_t shownBefore = store.box.shown().size();
    changeInPlace(window, 1, u"Банк 中"_s);
    ASSERT_EQ(store.box.shown().size(), shownBefore + 1);
    EXPECT_EQ(lastShown(), u" Значение поля «Наименование банка» содержит символ «中», которого нет в кодировке "
                           u"Windows-1251. Удалите его или замените."_s);
    QTest::keyClick(window.editors().front(), Qt::Key_Escape);

    changeInPlace(window, bikEditor, kSberBik);
    EXPECT_FALSE(window.isEditing()) << lastShown().toStdString();
    changeInPlace(window, accountEditor, kSberAccount);
    EXPECT_FALSE(window.isEditing());
    EXPECT_EQ(stored("BIKCode", BIK::NEWNUM, BIK::KSNP), QStringList{kSberBik + u" | "_s + kSberAccount});
}

TEST_F(InPlaceChecksTest, ABudgetCodeIsTwentyDigitsOrOneTheDirectoryHolds)
{
    addCode(u"100"_s, u"Короткий код из справочника"_s);
    KbkListWindow window(context);
    ASSERT_TRUE(window.start());

    struct Case {
        const char *name;
        QString typed;
        QString shown;
    };
    const Case cases[] = {
        {"letters", u"1820106abc"_s, u" Поле «Код»: КБК должен состоять из цифр."_s},
        {"19 digits", u"1821010201001100011"_s, u" Поле «Код»: КБК должен быть 20-значным."_s},
        {"a short code not in the directory", u"101"_s, u" Поле «Код»: КБК должен быть 20-значным."_s},
        {"none", u" "_s, u" Поле «Код»: КБК должен быть 20-значным."_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTest::keyClick(window.view(), Qt::Key_Insert);
        ASSERT_TRUE(window.isEditing());
        window.editors().at(0)->setText(c.typed);
        window.editors().at(1)->setText(u"Новый"_s);
        QTest::keyClick(window.editors().at(1), Qt::Key_Return);

        EXPECT_EQ(lastShown(), c.shown + u"| Исправьте значение или нажмите Esc, чтобы оставить прежнее."_s);
        EXPECT_TRUE(window.isEditing());
        QTest::keyClick(window.editors().front(), Qt::Key_Escape);
        EXPECT_EQ(stored("CodKBK", KBK::NUMBER, KBK::NAME), QStringList{u"100 | Короткий код из справочника"_s});
    }

    const std::size_t shownBefore = store.box.shown().size();
    QTest::keyClick(window.view(), Qt::Key_Insert);
    window.editors().at(0)->setText(u"18210102010011000110"_s);
    window.editors().at(1)->setText(u"НДФЛ"_s);
    QTest::keyClick(window.editors().at(1), Qt::Key_Return);
    window.setCurrentTab(KbkListWindow::ByCode);
    window.view()->setCurrentIndex(window.model().index(0, 0));
    changeInPlace(window, 1, u"Короткий код, имя исправлено"_s);

    EXPECT_FALSE(window.isEditing());
    EXPECT_EQ(store.box.shown().size(), shownBefore);
    EXPECT_EQ(stored("CodKBK", KBK::NUMBER, KBK::NAME),
              (QStringList{u"100 | Короткий код, имя исправлено"_s, u"18210102010011000110 | НДФЛ"_s}));
}

} // namespace
} // namespace kovrida::test
