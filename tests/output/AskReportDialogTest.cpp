// The report start dialog: what it opens with from the stored choices, what it returns and keeps,
// the period hidden for reports without one, and the printer's status line.
#include "output/ui/AskReportDialog.h"

#include "output/UserPreferences.h"
#include "output/ui/DateField.h"
#include "tests/output/DateDialogFixture.h"
#include "tests/support/Children.h"
#include "tests/support/Keyboard.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>

namespace kovrida {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::child;
using test::day;

class AskReportDialogTest : public test::DateDialogTest {
protected:
    void store(const QString &key, const QVariant &value) const { openUserPreferences()->setValue(key, value); }
    QVariant stored(const QString &key) const { return openUserPreferences()->value(key); }

    static QString dateShown(QDialog &dialog, const QString &field)
    {
        return child<DateField>(dialog, field)->editor()->text();
    }

    std::optional<ReportStart> ask(const ReportStartRequest &request, const test::ModalScript::Script &script,
                                   PrinterStatusSource status = [](const QString &) { return std::nullopt; })
    {
        test::ModalScript played(script);
        auto started = askReport(request, mContext, nullptr, std::move(status));
        EXPECT_TRUE(played.played());
        return started;
    }
};

TEST_F(AskReportDialogTest, OpensOnTheStoredChoicesAndKeepsWhatIsChosen)
{
    store(u"FontName"_s, u"Liberation Sans"_s);
    store(u"FontColor"_s, 0x000080);
    store(u"Destinations"_s, false);
    store(u"DateStart"_s, static_cast<qlonglong>(day(1994, 6, 1)));
    store(u"DateEnd"_s, static_cast<qlonglong>(day(2024, 4, 30)));
    const auto started = ask({u"Реестр платежных поручений"_s, true, {}}, [](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), u"Создать отчет ?"_s);
        EXPECT_EQ(child<QLabel>(dialog, u"reportName"_s)->text(), u"Реестр платежных поручений"_s);
        EXPECT_EQ(dateShown(dialog, u"start"_s), u"01.01.2024"_s) << "a start before 1995 takes the default start";
        EXPECT_EQ(dateShown(dialog, u"end"_s), u"30.04.2024"_s);
        auto *font = child<QLabel>(dialog, u"font"_s);
        EXPECT_EQ(font->text(), u"Liberation Sans"_s);
        EXPECT_EQ(font->font().family(), u"Liberation Sans"_s);
        EXPECT_EQ(font->font().pointSize(), 10);
        EXPECT_EQ(font->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        EXPECT_FALSE(child<QCheckBox>(dialog, u"preview"_s)->isChecked());
        EXPECT_EQ(child<QLabel>(dialog, u"printerStatus"_s)->text(), u"???"_s);
        child<QSpinBox>(dialog, u"copies"_s)->setValue(3);
        child<QCheckBox>(dialog, u"collate"_s)->setChecked(true);
        child<QCheckBox>(dialog, u"preview"_s)->setChecked(true);
        auto *start = child<DateField>(dialog, u"start"_s);
        start->editor()->setFocus();
        start->editor()->setCursorPosition(0);
        test::typeText(u"01042024"_s);
        test::type(Qt::Key_Tab);
        EXPECT_EQ(dateShown(dialog, u"start"_s), u"01.04.2024"_s);
        QDir(QStringLiteral(KOVRIDA_BINARY_DIR)).mkpath(u"screenshots"_s);
        EXPECT_TRUE(dialog.grab().save(QStringLiteral(KOVRIDA_BINARY_DIR "/screenshots/ask-report.png")));
        EXPECT_EQ(child<QPushButton>(dialog, u"yes"_s)->text(), u"&1. Да"_s);
        test::type(Qt::Key_1, Qt::AltModifier);
        EXPECT_TRUE(test::waitFor([&] { return !dialog.isVisible(); })) << "Alt+1 starts the report";
    });
    ASSERT_TRUE(started);
    EXPECT_EQ(started->choice.fontName, u"Liberation Sans"_s);
    EXPECT_EQ(started->choice.fontColour, QColor(0, 0, 128));
    EXPECT_EQ(started->choice.period, (Period{day(2024, 4, 1), day(2024, 4, 30)}));
    EXPECT_TRUE(started->choice.preview);
    EXPECT_EQ(started->printing.copies, 3);
    EXPECT_TRUE(started->printing.collate);
    EXPECT_EQ(stored(u"DateStart"_s).toLongLong(), day(2024, 4, 1));
    EXPECT_TRUE(stored(u"Destinations"_s).toBool());
}

TEST_F(AskReportDialogTest, AReportWithoutAPeriodHidesItAndKeepsTheStoredOne)
{
    store(u"DateStart"_s, static_cast<qlonglong>(day(2024, 2, 1)));
    const auto started = ask({u"Справочник БИК"_s, false, {}}, [](QDialog &dialog) {
        EXPECT_FALSE(child<QWidget>(dialog, u"periodGroup"_s)->isVisible());
        EXPECT_EQ(child<QLabel>(dialog, u"font"_s)->text(), u"Times New Roman"_s);
        EXPECT_TRUE(child<QCheckBox>(dialog, u"preview"_s)->isChecked());
        child<QCheckBox>(dialog, u"collate"_s)->setChecked(true);
        child<QPushButton>(dialog, u"yes"_s)->click();
    });
    ASSERT_TRUE(started);
    EXPECT_EQ(started->printing.copies, 1);
    EXPECT_FALSE(started->printing.collate) << "one copy needs no collation";
    EXPECT_EQ(stored(u"DateStart"_s).toLongLong(), day(2024, 2, 1));
}

TEST_F(AskReportDialogTest, CancellingKeepsNothing)
{
    const auto started = ask({u"Реестр"_s, true, {}}, [](QDialog &dialog) {
        auto *no = child<QPushButton>(dialog, u"no"_s);
        EXPECT_EQ(no->text(), u"&2. Нет"_s);
        test::type(Qt::Key_2, Qt::AltModifier);
        EXPECT_TRUE(test::waitFor([&] { return !dialog.isVisible(); })) << "Alt+2 cancels";
    });
    EXPECT_FALSE(started);
    EXPECT_FALSE(stored(u"Destinations"_s).isValid());
}

TEST_F(AskReportDialogTest, ThePrintersStatusLineInItsColour)
{
    const auto paperOut = [](const QString &) { return std::optional<std::uint32_t>(16); };
    ask({u"Реестр"_s, false, {}}, [](QDialog &dialog) {
        auto *status = child<QLabel>(dialog, u"printerStatus"_s);
        EXPECT_EQ(status->text(), u"Нет бумаги"_s);
        EXPECT_EQ(status->palette().color(QPalette::WindowText), QColor(128, 0, 0));
        dialog.reject();
    }, paperOut);
}

} // namespace
} // namespace kovrida
