#include "framework/ListFormats.h"
#include "framework/MarkerPalette.h"
#include "framework/ui/ListFormatKeeper.h"
#include "framework/ui/ListWindow.h"
#include "store/Fields.h"
#include "tests/framework/SampleWindows.h"
#include "tests/support/Children.h"
#include "tests/support/Keyboard.h"
#include "tests/support/StoreFixture.h"
#include "tests/support/Screenshot.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace kovrida {
namespace {

using namespace Qt::Literals::StringLiterals;

const DayNumber kToday = 81512;
const QString kList = u"BrwProject"_s;
// The project list as designed: name 300, opened 80, closed 80.
const ListLayout kDesigned{{{0, 300}, {1, 80}, {2, 80}}};
constexpr int kYes = 0;

void click(QDialog &dialog, const QString &button)
{
    if (auto *found = test::child<QPushButton>(dialog, button))
        found->click();
}

// The headers, in the order shown, of the columns a view shows, each with its width.
QStringList shownColumns(const QTableView &view)
{
    QStringList shown;
    const QHeaderView &header = *view.horizontalHeader();
    for (int visual = 0; visual < header.count(); ++visual) {
        const int column = header.logicalIndex(visual);
        if (!header.isSectionHidden(column))
            shown << view.model()->headerData(column, Qt::Horizontal).toString() + u" "_s
                         + QString::number(header.sectionSize(column));
    }
    return shown;
}

// The "Колонка" and "Ширина" cells of the column settings' rows.
QStringList editorRows(QDialog &editor)
{
    QStringList rows;
    auto *table = test::child<QTableWidget>(editor, u"columns"_s);
    for (int row = 0; table && row < table->rowCount(); ++row)
        rows << table->item(row, 1)->text() + u" "_s + table->item(row, 3)->text();
    return rows;
}

void selectColumn(QDialog &editor, const QString &caption)
{
    auto *table = test::child<QTableWidget>(editor, u"columns"_s);
    for (int row = 0; table && row < table->rowCount(); ++row)
        if (table->item(row, 1)->text() == caption)
            table->setCurrentCell(row, 0);
}

class ListFormatTest : public ::testing::Test {
protected:
    std::unique_ptr<ListWindow> open()
    {
        auto list = std::make_unique<ListWindow>(context, test::projectList(kToday));
        list->keepFormat(kList);
        EXPECT_TRUE(list->start());
        test::showActive(*list);
        return list;
    }

    // Right-clicks the column headers of the list and plays `script` on the column settings.
    static bool openSettings(ListWindow &list, const test::ModalScript::Script &script)
    {
        test::ModalScript played(script);
        QWidget *headers = list.view()->horizontalHeader()->viewport();
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), headers->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(headers, &click);
        return played.played();
    }

    // Puts a layout text into the list's record, as a damaged file or another version would leave it.
    void storeRecord(const QString &designed, const QString &current)
    {
        auto formats = test::openTable(*store.session, "BrwSet");
        formats->clear();
        formats->record().setText(BRW::IDBROWSE, kList);
        const bool found = formats->get(formats->key("BYID"));
        formats->record().setText(BRW::IDBROWSE, kList);
        formats->record().setText(BRW::DEFFORMAT, designed);
        formats->record().setText(BRW::CURFORMAT, current);
        EXPECT_TRUE(found ? formats->put() : formats->add());
    }

    QString storedCurrent()
    {
        auto formats = test::openTable(*store.session, "BrwSet");
        formats->clear();
        formats->record().setText(BRW::IDBROWSE, kList);
        EXPECT_TRUE(formats->get(formats->key("BYID")));
        return formats->record().text(BRW::CURFORMAT);
    }

    test::StoreFixture store;
    WindowContext context{*store.session, store.messages, store.box};
};

TEST_F(ListFormatTest, ALayoutChangedInTheSettingsIsShownWhenTheListOpensAgain)
{
    auto list = open();
    EXPECT_EQ(shownColumns(*list->view()), (QStringList{u"Наименование 300"_s, u"Открыт 80"_s, u"Закрыт 80"_s}));
    ASSERT_TRUE(openSettings(*list, [&](QDialog &editor) {
        EXPECT_EQ(editor.windowTitle(), u"Изменить настройки списка в окне «Проекты»"_s);
        selectColumn(editor, u"Закрыт"_s);
        click(editor, u"left"_s);   // before "Открыт"
        click(editor, u"wider"_s);  // 85
        click(editor, u"wider"_s);  // 90
        selectColumn(editor, u"Открыт"_s);
        click(editor, u"hide"_s);
        // Every change reaches the list at once.
        EXPECT_EQ(shownColumns(*list->view()), (QStringList{u"Наименование 300"_s, u"Закрыт 90"_s}));
        EXPECT_EQ(editorRows(editor), (QStringList{u"Наименование 300"_s, u"Закрыт 90"_s, u"Открыт 0"_s}));
        test::child<QTabBar>(editor, u"tabs"_s)->setCurrentIndex(2);
        EXPECT_EQ(editorRows(editor), QStringList{u"Открыт 0"_s});
        test::child<QTabBar>(editor, u"tabs"_s)->setCurrentIndex(1);
        EXPECT_EQ(editorRows(editor), (QStringList{u"Наименование 300"_s, u"Закрыт 90"_s}));
        test::saveScreenshot(editor, u"SetBrwFormat.png"_s);
        click(editor, u"ok"_s);
    }));
    list->close();

    auto again = open();
    EXPECT_EQ(shownColumns(*again->view()), (QStringList{u"Наименование 300"_s, u"Закрыт 90"_s}));

    // "Нет" puts back what the list showed when the settings opened, and nothing is kept.
    ASSERT_TRUE(openSettings(*again, [&](QDialog &editor) {
        selectColumn(editor, u"Наименование"_s);
        click(editor, u"right"_s);
        click(editor, u"narrower"_s);
        click(editor, u"cancel"_s);
    }));
    EXPECT_EQ(shownColumns(*again->view()), (QStringList{u"Наименование 300"_s, u"Закрыт 90"_s}));
    again->close();
    EXPECT_EQ(storedCurrent(), u"L1;0:300;2:90;1:0"_s);
}

TEST_F(ListFormatTest, FixedColumnsStayInPlaceAndHeaderColoursAreKept)
{
    auto list = open();
    const auto fixedColumns = [&list] {
        auto *fixed = list->view()->findChild<QTableView *>(u"fixedColumns"_s);
        return fixed && fixed->isVisible() ? shownColumns(*fixed) : QStringList{};
    };
    ASSERT_TRUE(openSettings(*list, [&](QDialog &editor) {
        selectColumn(editor, u"Открыт"_s);
        click(editor, u"fix"_s); // fixes every column before it as well
        EXPECT_EQ(fixedColumns(), (QStringList{u"Наименование 300"_s, u"Открыт 80"_s}));
        click(editor, u"wider"_s);
        EXPECT_EQ(fixedColumns(), (QStringList{u"Наименование 300"_s, u"Открыт 85"_s})) << "the fixed columns follow the list";
        selectColumn(editor, u"Наименование"_s);
        click(editor, u"fix"_s); // lets it scroll, and every column after it
        EXPECT_EQ(fixedColumns(), QStringList{});
        click(editor, u"fix"_s);
        EXPECT_EQ(fixedColumns(), QStringList{u"Наименование 300"_s});
        click(editor, u"right"_s); // the first place stays fixed, whichever column comes to it
        EXPECT_EQ(fixedColumns(), QStringList{u"Открыт 85"_s});
        click(editor, u"left"_s);
        EXPECT_EQ(fixedColumns(), QStringList{u"Наименование 300"_s});
        selectColumn(editor, u"Открыт"_s);

        QTimer::singleShot(0, [] {
            QWidget *menu = QApplication::activePopupWidget();
            ASSERT_NE(menu, nullptr);
            for (int down = 0; down < 3; ++down)
                QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        click(editor, u"headerColour"_s);
        auto *rows = test::child<QTableWidget>(editor, u"columns"_s);
        EXPECT_EQ(rows->item(rows->currentRow(), 1)->foreground().color(), *markerColour(3));
        test::saveScreenshot(*list, u"BrwProjectFixed.png"_s);
        click(editor, u"ok"_s);
    }));
    list->close();
    EXPECT_EQ(storedCurrent(), u"L1;0:300:1:0;1:85:0:3;2:80"_s);

    list = open();
    EXPECT_EQ(fixedColumns(), QStringList{u"Наименование 300"_s});
}

TEST_F(ListFormatTest, WidthsStayWithinNoneAndSixHundredAndAHiddenColumnComesBackAtItsWidth)
{
    storeRecord(kDesigned.text(), u"L1;0:598;1:3;2:80"_s);
    auto list = open();
    ASSERT_TRUE(openSettings(*list, [&](QDialog &editor) {
        selectColumn(editor, u"Наименование"_s);
        click(editor, u"wider"_s);
        click(editor, u"wider"_s);
        selectColumn(editor, u"Открыт"_s);
        click(editor, u"narrower"_s); // 3 - 5: hidden
        EXPECT_EQ(editorRows(editor), (QStringList{u"Наименование 600"_s, u"Открыт 0"_s, u"Закрыт 80"_s}));
        EXPECT_EQ(shownColumns(*list->view()), (QStringList{u"Наименование 600"_s, u"Закрыт 80"_s}));
        click(editor, u"hide"_s);     // shown again at the width it had when the settings opened
        selectColumn(editor, u"Закрыт"_s);
        click(editor, u"hide"_s);
        click(editor, u"hide"_s);
        EXPECT_EQ(editorRows(editor), (QStringList{u"Наименование 600"_s, u"Открыт 3"_s, u"Закрыт 80"_s}));
        // The first column does not move left, the last one not right.
        click(editor, u"right"_s);
        selectColumn(editor, u"Наименование"_s);
        click(editor, u"left"_s);
        EXPECT_EQ(editorRows(editor), (QStringList{u"Наименование 600"_s, u"Открыт 3"_s, u"Закрыт 80"_s}));
        // The width asked in the calculator, started from the column's own; a result past 600 stops there.
        selectColumn(editor, u"Закрыт"_s);
        test::ModalScript calculated([](QDialog &calculator) {
            EXPECT_EQ(test::child<QLabel>(calculator, u"prompt"_s)->text(), u"Укажите ширину колонки «Закрыт»"_s);
            EXPECT_EQ(test::child<QLineEdit>(calculator, u"display"_s)->text(), u"80"_s);
            test::typeText(u"*1,5"_s);
            test::type(Qt::Key_Return);
        });
        click(editor, u"width"_s);
        EXPECT_TRUE(calculated.played());
        test::ModalScript tooWide([](QDialog &) {
            test::typeText(u"999"_s);
            test::type(Qt::Key_Return);
        });
        selectColumn(editor, u"Открыт"_s);
        click(editor, u"width"_s);
        EXPECT_TRUE(tooWide.played());
        EXPECT_EQ(editorRows(editor), (QStringList{u"Наименование 600"_s, u"Открыт 600"_s, u"Закрыт 120"_s}));
        click(editor, u"ok"_s);
    }));
}

TEST_F(ListFormatTest, ResetGivesTheListItsDesignedLayoutAgain)
{
    storeRecord(kDesigned.text(), u"L1;2:120;0:200;1:0"_s);
    auto list = open();
    EXPECT_EQ(shownColumns(*list->view()), (QStringList{u"Закрыт 120"_s, u"Наименование 200"_s}));
    store.box.answer(kYes);
    ASSERT_TRUE(openSettings(*list, [&](QDialog &editor) {
        test::ModalScript appearance([&](QDialog &window) {
            EXPECT_EQ(window.objectName(), u"SetBrwExtended"_s);
            EXPECT_EQ(window.windowTitle(), u"Настройка оформления списка"_s);
            // Off: the other fields wait for " Дополнительные настройки".
            EXPECT_FALSE(test::child<QSpinBox>(window, u"rowHeight"_s)->isEnabled());
            test::child<QCheckBox>(window, u"inForce"_s)->setChecked(true);
            EXPECT_TRUE(test::child<QSpinBox>(window, u"rowHeight"_s)->isEnabled());
            test::saveScreenshot(window, u"SetBrwExtended.png"_s);
            click(window, u"reset"_s);
            click(window, u"cancel"_s);
        });
        click(editor, u"appearance"_s);
        EXPECT_TRUE(appearance.played());
        EXPECT_EQ(editorRows(editor), (QStringList{u"Наименование 300"_s, u"Открыт 80"_s, u"Закрыт 80"_s}));
        click(editor, u"ok"_s);
    }));
    ASSERT_EQ(store.box.shown().size(), 1u);
    EXPECT_EQ(store.box.shown()[0].text, u"Восстановить ширину и расположение колонок по умолчанию ?"_s);
    EXPECT_EQ(shownColumns(*list->view()), (QStringList{u"Наименование 300"_s, u"Открыт 80"_s, u"Закрыт 80"_s}));
    list->close();
    EXPECT_EQ(storedCurrent(), kDesigned.text());
}

// A record that does not fit the list (damaged, another list's, another version's) gives way to the
// designed layout, and is rewritten with it.
TEST_F(ListFormatTest, ARecordThatDoesNotFitTheListGivesWayToTheDesignedLayout)
{
    const struct {
        const char *what;
        QString designed;
        QString current;
    } cases[] = {
        {"damaged", kDesigned.text(), u"L1;0:300;1:8"_s},
        {"not a layout", kDesigned.text(), u"Наименование,300"_s},
        {"another list's", kDesigned.text(), u"L1;0:100;1:100;2:100;3:100"_s},
        {"a column twice", kDesigned.text(), u"L1;0:100;0:100;2:100"_s},
        {"a width out of range", kDesigned.text(), u"L1;0:900;1:80;2:80"_s},
        {"a fixed mark other than 0 or 1", kDesigned.text(), u"L1;0:300:2:0;1:80;2:80"_s},
        {"a header colour out of the palette", kDesigned.text(), u"L1;0:300:0:18;1:80;2:80"_s},
        {"blank", kDesigned.text(), QString()},
        {"an earlier design", u"L1;0:250;1:80;2:80"_s, u"L1;2:80;0:250;1:80"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        storeRecord(c.designed, c.current);
        auto list = open();
        EXPECT_EQ(shownColumns(*list->view()), (QStringList{u"Наименование 300"_s, u"Открыт 80"_s, u"Закрыт 80"_s}));
        EXPECT_EQ(storedCurrent(), kDesigned.text());
    }
}

TEST_F(ListFormatTest, KeptAppearanceIsAppliedWithValuesOutOfRangeReplaced)
{
    ListFormats formats(*store.session);
    ListAppearance kept;
    kept.inForce = true;
    kept.rowHeight = 50; // out of range: 10
    kept.font = 0;       // out of range: Arial
    kept.fontSize = 14;
    kept.gridColour = 3;
    kept.barColour = 17; // white is never a bar: the system's colour stays
    formats.restore(kList, kDesigned, 3);
    ASSERT_TRUE(formats.saveAppearance(kList, kept));

    auto list = open();
    QTableView &view = *list->view();
    EXPECT_EQ(view.font().family(), u"Arial"_s);
    EXPECT_EQ(view.font().pointSize(), 14);
    EXPECT_EQ(view.verticalHeader()->defaultSectionSize(), ListAppearance{}.rowHeight * 2);
    EXPECT_TRUE(view.showGrid());
    EXPECT_EQ(view.palette().color(QPalette::Highlight), QApplication::palette(&view).color(QPalette::Highlight));

    kept.barColour = 12;
    ASSERT_TRUE(formats.saveAppearance(kList, kept));
    auto coloured = open();
    EXPECT_EQ(coloured->view()->palette().color(QPalette::Highlight), *markerColour(12));
    EXPECT_EQ(coloured->view()->palette().color(QPalette::HighlightedText), QColor(Qt::black));

    kept.inForce = false; // the program's defaults: no grid
    ASSERT_TRUE(formats.saveAppearance(kList, kept));
    auto plain = open();
    EXPECT_FALSE(plain->view()->showGrid());
    EXPECT_EQ(plain->view()->font().pointSize(), ListAppearance{}.fontSize);
}

} // namespace
} // namespace kovrida
