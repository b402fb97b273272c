// The preview window: its menus and keys, paging and layout, printing (into a PDF through the
// printer), the page selection dialog, the views handed to the desktop and the services of others.
#include "output/ui/PreviewWindow.h"

#include "framework/ScriptedMessageBox.h"
#include "output/report/SampleReport.h"
#include "tests/output/PdfTools.h"
#include "tests/support/Children.h"
#include "tests/support/Keyboard.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>

namespace kovrida {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::child;

constexpr int kPages = 5;

class PreviewWindowTest : public ::testing::Test {
protected:
    // Opens the preview of the five-page sample; what it opens for viewing is noted, not shown.
    PreviewWindow &open(Report report = sampleReport(kPages), PreviewServices services = {})
    {
        services.temporaryFolder = mFolder.path() + u'/';
        services.printing.pdfFile = mPrinted;
        services.openFile = [this](const QString &path) {
            mOpened << path;
            return true;
        };
        mWindow = new PreviewWindow(std::move(report), std::move(services), mBox);
        mWindow->resize(900, 700);
        test::showActive(*mWindow);
        return *mWindow;
    }

    // Makes the pages take the keys, as after a click on them.
    void focusPages() const
    {
        test::showActive(*mWindow);
        child<QWidget>(*mWindow, u"pageArea"_s)->setFocus();
    }

    void trigger(const QString &action) const { child<QAction>(*mWindow, action)->trigger(); }
    int sheet() const { return child<QSpinBox>(*mWindow, u"sheet"_s)->value(); }

    // The "Страница n" of each printed page, in order.
    QStringList printedPages() const
    {
        QStringList pages;
        const QString text = test::pdfText(mPrinted);
        for (const QString &page : text.split(u'\f', Qt::SkipEmptyParts)) {
            const qsizetype at = page.indexOf(u"Страница "_s);
            if (at >= 0)
                pages << page.mid(at, page.indexOf(u" из"_s, at) - at);
        }
        return pages;
    }

    void TearDown() override { delete mWindow.data(); }

    test::TempFolder mFolder;
    QString mPrinted = mFolder.file(u"printed.pdf"_s);
    ScriptedMessageBox mBox;
    QStringList mOpened;
    QPointer<PreviewWindow> mWindow;
};

TEST_F(PreviewWindowTest, CaptionMenusAndKeys)
{
    PreviewWindow &window = open();
    EXPECT_EQ(window.windowTitle(), u"Предварительный просмотр -> (Пробный отчет)"_s);
    struct Item {
        const char16_t *name;
        const char16_t *text;
        QKeySequence key;
    };
    const Item items[] = {
        {u"printAll", u"&Печать отчета", Qt::Key_F2},
        {u"printCurrent", u"&Печать текущего листа", Qt::Key_F3},
        {u"printSelected", u"Страницы &для печати...", Qt::Key_F5},
        {u"exportWord", u"&Экспорт в MS Word", Qt::Key_F4},
        {u"exportWriter", u"Экспорт &в Writer", Qt::Key_F6},
        {u"exportPdf", u"Экспорт в &Adobe PDF", Qt::Key_F7},
        {u"sendByMail", u"Отправить по E-Mail", Qt::Key_F8},
        {u"addToArchive", u"Добавить в архив", Qt::Key_F9},
        {u"saveAs", u"Сохранить &как ...", {}},
        {u"viewHtml", u"Просмотр в HTML", {}},
        {u"viewText", u"Просмотр в TXT", {}},
        {u"viewPdfWord", u"Просмотр в PDF (MS Word)", {}},
        {u"viewPdfWriter", u"Просмотр в PDF (OO / Libre Writer)", {}},
        {u"close", u"&Закрыть", {}},
        {u"nextSheet", u"&Следующий лист(-ы)", Qt::Key_PageDown},
        {u"previousSheet", u"&Предыдущий лист(-ы)", Qt::Key_PageUp},
        {u"goToPage", u"&Перейти на страницу", {}},
        {u"changeLayout", u"&Изменить экран", {}},
    };
    for (const Item &item : items) {
        const QString name = QString::fromUtf16(item.name);
        SCOPED_TRACE(name.toStdString());
        auto *action = child<QAction>(window, name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), QString::fromUtf16(item.text));
        EXPECT_EQ(action->shortcut(), item.key);
    }
    QStringList menus;
    for (QAction *menu : window.menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus, (QStringList{u"&Операции"_s, u"П&росмотр"_s}));
    EXPECT_FALSE(child<QAction>(window, u"sendByMail"_s)->isEnabled()) << "no e-mail service given";
    EXPECT_FALSE(child<QAction>(window, u"addToArchive"_s)->isEnabled()) << "no archive service given";
    EXPECT_EQ(child<QLabel>(window, u"layout"_s)->text(), u"1 x 1"_s);
    focusPages();
    struct Export {
        Qt::Key key;
        const char16_t *preselected;
    };
    for (const Export &key : {Export{Qt::Key_F4, u"programWord"}, Export{Qt::Key_F6, u"programWriter"},
                              Export{Qt::Key_F7, u"formatPdf"}}) {
        test::ModalScript exporting([&](QDialog &dialog) {
            EXPECT_EQ(dialog.windowTitle(), u"Выполнить экспорт отчета ?"_s);
            EXPECT_TRUE(child<QAbstractButton>(dialog, QString::fromUtf16(key.preselected))->isChecked());
        });
        focusPages();
        test::type(key.key);
        EXPECT_TRUE(exporting.played()) << QString::fromUtf16(key.preselected).toStdString();
    }
}

TEST_F(PreviewWindowTest, PagingByKeysAndSheetsAtATime)
{
    PreviewWindow &window = open();
    focusPages();
    test::type(Qt::Key_PageDown);
    EXPECT_EQ(sheet(), 2);
    test::type(Qt::Key_End);
    EXPECT_EQ(sheet(), 5);
    test::type(Qt::Key_PageDown);
    EXPECT_EQ(sheet(), 5) << "no page after the last";
    test::type(Qt::Key_Home);
    EXPECT_EQ(sheet(), 1);
    test::type(Qt::Key_PageUp);
    EXPECT_EQ(sheet(), 1);

    test::ModalScript layout([](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), u"Изменение отображения отчёта на экране"_s);
        child<QSpinBox>(dialog, u"across"_s)->setValue(2);
        child<QSpinBox>(dialog, u"down"_s)->setValue(1);
        dialog.accept();
    });
    trigger(u"changeLayout"_s);
    EXPECT_EQ(child<QLabel>(window, u"layout"_s)->text(), u"2 x 1"_s);
    focusPages();
    test::type(Qt::Key_PageDown);
    EXPECT_EQ(sheet(), 3) << "two sheets at a time";
    test::type(Qt::Key_End);
    EXPECT_EQ(sheet(), 4) << "the last two pages";

    test::ModalScript goTo([](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), u"Переход на указанную страницу отчёта"_s);
        test::typeText(u"2"_s);
        test::type(Qt::Key_Return);
    });
    trigger(u"goToPage"_s);
    EXPECT_TRUE(goTo.played());
    EXPECT_EQ(sheet(), 2);

    QDir(QStringLiteral(KOVRIDA_BINARY_DIR)).mkpath(u"screenshots"_s);
    EXPECT_TRUE(window.grab().save(QStringLiteral(KOVRIDA_BINARY_DIR "/screenshots/preview-window.png")));

    auto *pages = child<QWidget>(window, u"pages"_s);
    const int width = pages->width();
    trigger(u"zoom200"_s);
    EXPECT_GT(pages->width(), width * 19 / 10) << "twice the paper on the screen";
    trigger(u"zoom50"_s);
    EXPECT_LT(pages->width(), width * 6 / 10);
}

TEST_F(PreviewWindowTest, PrintsAllTheCurrentOrTheChosenPages)
{
    open();
    trigger(u"printAll"_s);
    EXPECT_EQ(printedPages(), (QStringList{u"Страница 1"_s, u"Страница 2"_s, u"Страница 3"_s, u"Страница 4"_s, u"Страница 5"_s}));
    EXPECT_TRUE(test::pdfInfo(mPrinted).contains(u"595 x 842 pts (A4)"_s)) << test::pdfInfo(mPrinted).toStdString();

    focusPages();
    test::type(Qt::Key_PageDown);
    test::type(Qt::Key_PageDown);
    test::type(Qt::Key_F3);
    EXPECT_EQ(printedPages(), QStringList{u"Страница 3"_s});

    test::ModalScript choose([](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), u"Страницы для печати"_s);
        test::typeText(u"2-5"_s);
        child<QCheckBox>(dialog, u"even"_s)->setChecked(true);
        child<QPushButton>(dialog, u"ok"_s)->click();
    });
    test::type(Qt::Key_F5);
    EXPECT_TRUE(choose.played());
    EXPECT_EQ(printedPages(), (QStringList{u"Страница 2"_s, u"Страница 4"_s}));
}

TEST_F(PreviewWindowTest, CopiesCollatedAsTheReportStartDialogLeftThem)
{
    PreviewServices services;
    services.printing.copies = 2;
    services.printing.collate = true;
    open(sampleReport(2), services);
    trigger(u"printAll"_s);
    EXPECT_EQ(printedPages(), (QStringList{u"Страница 1"_s, u"Страница 2"_s, u"Страница 1"_s, u"Страница 2"_s}));
}

TEST_F(PreviewWindowTest, UncollatedCopiesRepeatEachPage)
{
    PreviewServices services;
    services.printing.copies = 2;
    open(sampleReport(2), services);
    trigger(u"printAll"_s);
    EXPECT_EQ(printedPages(), (QStringList{u"Страница 1"_s, u"Страница 1"_s, u"Страница 2"_s, u"Страница 2"_s}));
}

TEST_F(PreviewWindowTest, PageSelectionKeepsTheDialogOpenOnBadInputAndResets)
{
    open();
    QFile::remove(mPrinted);
    test::ModalScript choose([this](QDialog &dialog) {
        auto *pages = child<QLineEdit>(dialog, u"pages"_s);
        test::typeText(u"4-2"_s);
        child<QPushButton>(dialog, u"ok"_s)->click();
        EXPECT_TRUE(dialog.isVisible()) << "bad input keeps the dialog";
        ASSERT_EQ(mBox.shown().size(), 1u);
        EXPECT_EQ(mBox.shown().back().text, u"В диапазоне \"4-2\" первая страница больше последней !"_s);
        child<QCheckBox>(dialog, u"odd"_s)->setChecked(true);
        child<QPushButton>(dialog, u"reset"_s)->click();
        EXPECT_EQ(pages->text(), QString());
        EXPECT_FALSE(child<QCheckBox>(dialog, u"odd"_s)->isChecked());
        child<QPushButton>(dialog, u"cancel"_s)->click();
    });
    trigger(u"printSelected"_s);
    EXPECT_TRUE(choose.played());
    EXPECT_FALSE(QFile::exists(mPrinted)) << "nothing printed after cancelling";
}

TEST_F(PreviewWindowTest, LandscapePagesPrintOnTurnedSheets)
{
    open(sampleReport(2, PageOrientation::Landscape));
    trigger(u"printAll"_s);
    const QString info = test::pdfInfo(mPrinted);
    EXPECT_TRUE(info.contains(u"Pages:           2"_s)) << info.toStdString();
    EXPECT_TRUE(info.contains(u"842 x 595 pts (A4)"_s)) << info.toStdString();
}

TEST_F(PreviewWindowTest, ViewsAreWrittenToFreshTemporaryFilesAndOpened)
{
    open(sampleReport(2));
    for (const char16_t *item : {u"viewHtml", u"viewText", u"viewPdfWord", u"viewPdfWriter"})
        trigger(QString::fromUtf16(item));
    ASSERT_EQ(mOpened.size(), 4);
    QStringList suffixes;
    for (const QString &file : mOpened) {
        EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
        EXPECT_EQ(QFileInfo(file).absolutePath(), QFileInfo(mFolder.path()).absoluteFilePath());
        EXPECT_EQ(QFileInfo(file).completeBaseName().size(), 36) << "a GUID name";
        suffixes << QFileInfo(file).suffix();
    }
    EXPECT_EQ(suffixes, (QStringList{u"htm"_s, u"txt"_s, u"pdf"_s, u"pdf"_s}));
    EXPECT_NE(mOpened[2], mOpened[3]);
    QFile text(mOpened[1]);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(text.readAll());
    EXPECT_LT(written.indexOf(u"Страница 1 из 2"_s), written.indexOf(u"Страница 2 из 2"_s));
    EXPECT_GE(written.indexOf(u"Страница 1 из 2"_s), 0);
    EXPECT_TRUE(test::pdfText(mOpened[2]).contains(u"Страница 2 из 2"_s));
}

TEST_F(PreviewWindowTest, SaveAsWritesTheFormatOfTheNameGiven)
{
    open(sampleReport(2));
    const QString saved = mFolder.file(u"отчет.txt"_s);
    test::ModalScript save([&](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), u"Сохранение отчета"_s);
        auto &files = static_cast<QFileDialog &>(dialog);
        auto *name = child<QLineEdit>(files, u"fileNameEdit"_s);  // Qt's own name of the field
        name->setFocus();
        name->setText(saved);
        test::type(Qt::Key_Return);
    });
    trigger(u"saveAs"_s);
    EXPECT_TRUE(save.played());
    QFile text(saved);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(text.readAll()).contains(u"Страница 2 из 2"_s));
    EXPECT_TRUE(mBox.shown().empty());
}

TEST_F(PreviewWindowTest, EmailAndArchiveGoToTheirServicesWithThePageShown)
{
    QStringList calls;
    PreviewServices services;
    services.sendByMail = [&](QWidget *, const Report &report, int page) {
        calls << u"mail "_s + report.title + u' ' + QString::number(page);
    };
    services.addToArchive = [&](QWidget *, const Report &report, int page) {
        calls << u"archive "_s + report.title + u' ' + QString::number(page);
    };
    open(sampleReport(kPages), services);
    focusPages();
    test::type(Qt::Key_PageDown);
    test::type(Qt::Key_F8);
    test::type(Qt::Key_F9);
    EXPECT_EQ(calls, (QStringList{u"mail Пробный отчет 2"_s, u"archive Пробный отчет 2"_s}));
}

} // namespace
} // namespace kovrida
