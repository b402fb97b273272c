// The calculator as the program starts it (Alt+F5): worked from the keyboard, its tape beside it, the
// tape printed through the report start dialog into its preview, and the tape's report in a PDF.
#include "tools/CalculatorTape.h"

#include "framework/ui/Procedures.h"
#include "output/report/ReportFiles.h"
#include "tests/output/PdfTools.h"
#include "tests/support/Children.h"
#include "tests/support/Keyboard.h"
#include "tests/support/Screenshot.h"
#include "tests/support/StoreFixture.h"
#include "tools/ui/ToolsProcedures.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::child;

// Replaces each non-breaking space with a plain space, so the expected texts can write digit
// groups such as "2 669,12" with ordinary spaces.
QString withoutGroups(QString text)
{
    return text.replace(QChar(QChar::Nbsp), u' ');
}

TEST(CalculatorWindow, CountsFromTheKeyboardAndPrintsItsTape)
{
    test::StoreFixture store;
    // Both user-scope settings formats are pointed at the fixture's folder, so whatever the window
    // reads or writes in settings stays inside that temporary folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, store.folder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, store.folder.path());
    Procedures procedures;
    registerToolsProcedures(procedures, store.folder.path() + QDir::separator());
    const ProcedureFactory *calculator = procedures.find(u"CalcBig"_s);
    ASSERT_NE(calculator, nullptr);
    // The test owns the window through the unique_ptr, and it is deleted when the test ends.
    std::unique_ptr<QWidget> window((*calculator)({{}, store.paths, store.box, nullptr}));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), u"Калькулятор"_s);
    test::showActive(*window);

    // Return acts as "=": 1234,56 + 100 gives 1334,56, and "*2=" then goes on from that result,
    // 1334,56 × 2 = 2669,12.
    test::typeText(u"1234,56+100"_s);
    test::type(Qt::Key_Return);
    test::typeText(u"*2="_s);
    EXPECT_EQ(withoutGroups(child<QLineEdit>(*window, u"display"_s)->text()), u"2 669,12"_s);
    EXPECT_EQ(withoutGroups(child<QPlainTextEdit>(*window, u"tape"_s)->toPlainText()),
              u"1 234,56 +\n100 =\n1 334,56  \n1 334,56 ×\n2 =\n2 669,12  "_s);
    test::saveScreenshot(*window, u"CalcBig.png"_s);

    QString reportName;
    // The script answers the report start dialog that the print button opens: it reads the
    // report's name and accepts the dialog, which lets the preview open.
    test::ModalScript answer([&reportName](QDialog &dialog) {
        reportName = child<QLabel>(dialog, u"reportName"_s)->text();
        dialog.accept();
    });
    child<QPushButton>(*window, u"printTape"_s)->click();
    ASSERT_TRUE(answer.played());
    EXPECT_EQ(reportName, u"Лента калькулятора"_s);
    QMainWindow *preview = nullptr;
    // The preview is looked for as a visible main window among the top-level widgets; if more than
    // one is visible, the last one found is taken.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<QMainWindow *>(top); found && found->isVisible())
            preview = found;
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->windowTitle(), u"Предварительный просмотр -> (Лента калькулятора)"_s);
    delete preview;
    // Showing the calculator again after the preview is deleted makes it active, so the keys typed
    // below reach it.
    test::showActive(*window);

    child<QPushButton>(*window, u"clearTape"_s)->click();
    EXPECT_TRUE(child<QPlainTextEdit>(*window, u"tape"_s)->toPlainText().isEmpty());
    test::typeText(u"+1="_s); // the calculation goes on after a new tape
    // 2669,12 + 1 = 2670,12: clearing the tape left the last result in place.
    EXPECT_EQ(withoutGroups(child<QPlainTextEdit>(*window, u"tape"_s)->toPlainText()), u"2 669,12 +\n1 =\n2 670,12  "_s);
    test::type(Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST(CalculatorTape, TheReportListsTheLinesFlushRightOnAsManyPagesAsTheyTake)
{
    std::vector<TapeLine> tape;
    // 80 lines numbered 1 to 80 with "+", then a result line without a sign: 81 tape lines in all.
    for (int line = 1; line <= 80; ++line)
        tape.push_back({QString::number(line), u"+"_s});
    tape.push_back({u"3 240"_s, {}});
    const Report report = calculatorTapeReport(tape, u"Times New Roman"_s, Qt::black);
    EXPECT_EQ(report.title, u"Лента калькулятора"_s);
    ASSERT_EQ(report.pages.size(), 2u);
    test::TempFolder folder;
    const QString pdf = folder.file(u"tape.pdf"_s);
    // The test needs a false result from writePdf before it reads the file below.
    ASSERT_FALSE(writePdf(report, {1, 2}, pdf));
    const QString screenshots = QStringLiteral(KOVRIDA_BINARY_DIR) + u"/screenshots"_s; // the page to be looked at
    QDir().mkpath(screenshots);
    // pdftoppm renders only page 1 at 60 dpi into one PNG, named without a page-number suffix
    // because of -singlefile.
    test::run(u"pdftoppm"_s, {u"-r"_s, u"60"_s, u"-png"_s, u"-f"_s, u"1"_s, u"-singlefile"_s, pdf, screenshots + u"/CalcBig-tape-page"_s});
    QStringList lines;
    // Whitespace is collapsed and blank lines are dropped, so the lines compare without depending
    // on the PDF's spacing.
    for (const QString &line : test::pdfText(pdf).split(u'\n'))
        if (const QString simplified = line.simplified(); !simplified.isEmpty())
            lines << simplified;
    EXPECT_EQ(lines.value(0), u"Лента калькулятора"_s);
    EXPECT_EQ(lines.value(1), u"1 +"_s);
    EXPECT_TRUE(lines.contains(u"80 +"_s));
    EXPECT_EQ(lines.last(), u"3 240"_s);
    // 82 = one title line + 81 tape lines, so the title appears only on the first page.
    EXPECT_EQ(lines.size(), 82);
}

} // namespace
} // namespace kovrida
