// Ask_ODS and Ask_XLS from the keyboard: the choices, the question before the import and the
// messages that need no office suite.
#include "directories/ui/SpreadsheetExchangeWindow.h"
#include "tests/directories/CounterpartyFixture.h"
#include "tests/support/Children.h"
#include "tests/support/Keyboard.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::child;

class SpreadsheetExchangeWindowTest : public ::testing::Test {
protected:
    std::unique_ptr<SpreadsheetExchangeWindow> open(SheetSuite suite)
    {
        auto window = std::make_unique<SpreadsheetExchangeWindow>(suite, store.paths, store.box, [this](const QString &path) {
            viewed << path;
            return true;
        });
        test::showActive(*window);
        return window;
    }

    test::CounterpartyFixture parties;
    test::StoreFixture &store = parties.store;
    QStringList viewed;
};

TEST_F(SpreadsheetExchangeWindowTest, DuplicateOptionOnlyForTheImportAndTheWindowOfEachSuite)
{
    auto window = open(SheetSuite::Excel);
    EXPECT_EQ(window->windowTitle(), u"Выгрузка / загрузка справочника контрагентов (формат XLS)"_s);
    EXPECT_TRUE(child<QLineEdit>(*window, u"fileName"_s)->text().endsWith(u"Clients.xls"_s));
    auto *skip = child<QCheckBox>(*window, u"skipDuplicates"_s);
    EXPECT_TRUE(child<QRadioButton>(*window, u"directory"_s)->isChecked());
    EXPECT_FALSE(skip->isEnabled());
    test::type(Qt::Key_3, Qt::AltModifier); // a mnemonic clicks its button a moment later
    EXPECT_TRUE(test::waitFor([&] { return child<QRadioButton>(*window, u"import"_s)->isChecked(); }));
    EXPECT_TRUE(skip->isEnabled());
    test::type(Qt::Key_1, Qt::AltModifier);
    EXPECT_TRUE(test::waitFor([&] { return child<QRadioButton>(*window, u"header"_s)->isChecked(); }));
    EXPECT_FALSE(skip->isEnabled());

    auto ods = open(SheetSuite::Calc);
    EXPECT_EQ(ods->windowTitle(), u"Выгрузка / загрузка справочника контрагентов (формат ODS)"_s);
    EXPECT_EQ(child<QRadioButton>(*ods, u"header"_s)->text(), u"&1. Создать шаблон загрузки (заголовок таблицы ODS)"_s);
    QDir().mkpath(QStringLiteral(KOVRIDA_BINARY_DIR "/screenshots"));
    EXPECT_TRUE(ods->grab().save(QStringLiteral(KOVRIDA_BINARY_DIR "/screenshots/Ask_ODS.png")));
}

TEST_F(SpreadsheetExchangeWindowTest, ImportAsksFirstAndTellsOfAMissingFile)
{
    auto window = open(SheetSuite::Calc);
    child<QLineEdit>(*window, u"fileName"_s)->setText(store.folder.file(u"нет.ods"_s));
    child<QRadioButton>(*window, u"import"_s)->setChecked(true);
    store.box.answer(1); // "Нет"
    window->execute();
    store.box.answer(0); // "Да"
    open(SheetSuite::Calc).swap(window);
    child<QLineEdit>(*window, u"fileName"_s)->setText(store.folder.file(u"нет.ods"_s));
    child<QRadioButton>(*window, u"import"_s)->setChecked(true);
    window->execute();
    const auto &shown = store.box.shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].title, u"Предупреждение"_s);
    EXPECT_TRUE(shown[0].text.endsWith(u" Выполнить загрузку информации из файла ?"_s));
    EXPECT_EQ(shown[2].text, u" Не удалось найти файл для загрузки данных в справочник !"_s);
    EXPECT_EQ(shown[2].title, u"Сообщение"_s);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(SpreadsheetExchangeWindowTest, ViewingAMissingFileSaysSo)
{
    auto window = open(SheetSuite::Excel);
    child<QLineEdit>(*window, u"fileName"_s)->setText(store.folder.file(u"нет.xls"_s));
    QTest::mouseClick(child<QPushButton>(*window, u"view"_s), Qt::LeftButton);
    ASSERT_EQ(store.box.shown().size(), 1u);
    EXPECT_EQ(store.box.shown()[0].text, u" Отсутствует файл для просмотра !"_s);
    EXPECT_TRUE(viewed.isEmpty());
}

} // namespace
} // namespace kovrida
