// The progress window of the registers, driven from the keyboard: the filters it offers, "Создать",
// "Пауза" / "Продолжить" and "Отменить"; and a register started as the frame starts it, from the report
// start dialog to the preview.
#include "framework/ui/Procedures.h"
#include "output/ui/PreviewWindow.h"
#include "payments/register/OwnEnterprises.h"
#include "payments/ui/RegisterReports.h"
#include "payments/ui/RegisterWindow.h"
#include "tests/payments/RegisterFixture.h"
#include "tests/support/Children.h"
#include "tests/support/Keyboard.h"
#include "tests/support/Screenshot.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <optional>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::child;
using test::march;

// The printed rows of a register's first sheet: the lines that begin with a running number.
QStringList rows(const Report &report)
{
    QStringList found;
    for (const QString &line : report.pages.at(0).textLines())
        if (line.front().isDigit())
            found << line;
    return found;
}

class RegisterWindowTest : public ::testing::Test {
protected:
    RegisterWindowTest()
    {
        fixture.addOrder({.number = 21, .date = march(3), .kopecks = 150, .posted = march(4), .payer = fixture.alpha,
                          .payee = fixture.supplier});
        fixture.addOrder({.number = 22, .date = march(4), .kopecks = 250, .posted = march(5), .payer = fixture.beta,
                          .payee = fixture.person, .project = fixture.repair});
    }

    // The window of the register by date of March 2026, its report kept in `delivered`.
    std::unique_ptr<RegisterWindow> window()
    {
        RegisterWindow::Setup setup;
        setup.request = {RegisterKind::ByDate, {march(1), march(31)}};
        setup.enterprises = ownEnterprises(*fixture.store.session);
        setup.projects = {{fixture.building, u"Стройка"_s}, {fixture.repair, u"Ремонт"_s}};
        setup.defaultEnterprise = fixture.beta;
        setup.deliver = [this](Report report) { delivered = std::move(report); };
        auto made = std::make_unique<RegisterWindow>(*fixture.store.session, fixture.store.box, std::move(setup));
        test::showActive(*made);
        return made;
    }

    static QString button(QWidget &window) { return child<QPushButton>(window, u"pause"_s)->text(); }
    static QString status(QWidget &window) { return child<QLabel>(window, u"status"_s)->text(); }

    test::RegisterFixture fixture;
    std::optional<Report> delivered;
};

// Space presses the focused button at once; the letters of the buttons press them as a user's
// click does, a moment later.
TEST_F(RegisterWindowTest, WaitsForCreatePausesGoesOnAndDelivers)
{
    const auto progress = window();
    EXPECT_EQ(progress->windowTitle(), u"Создание отчета ..."_s);
    EXPECT_EQ(status(*progress), u"Укажите параметры отчета ..."_s);
    EXPECT_EQ(button(*progress), u"&Создать"_s);
    QTest::qWait(50);
    EXPECT_FALSE(delivered) << "the timer waits for «Создать»";
    test::saveScreenshot(*progress, u"RegisterWindow.png"_s);

    test::type(Qt::Key_Space);
    EXPECT_EQ(status(*progress), u"Реестр документов"_s);
    EXPECT_EQ(button(*progress), u"&Пауза"_s);
    test::type(Qt::Key_Space);
    EXPECT_EQ(button(*progress), u"&Продолжить"_s);
    QTest::qWait(100);
    EXPECT_FALSE(delivered) << "a paused register reads no order";
    EXPECT_TRUE(progress->isVisible());
    test::saveScreenshot(*progress, u"RegisterWindow-paused.png"_s);

    test::typeLetter(u'п', Qt::AltModifier);
    ASSERT_TRUE(test::waitFor([&] { return delivered.has_value(); }));
    EXPECT_FALSE(progress->isVisible());
    EXPECT_EQ(progress->result(), QDialog::Accepted);
    EXPECT_EQ(rows(*delivered), QStringList({u"1 21 03.03.2026 1.50 04.03.2026 ООО Поставщик"_s,
                                             u"2 22 04.03.2026 2.50 05.03.2026 ИП Сидоров"_s}));
}

TEST_F(RegisterWindowTest, CancellingEndsWithoutAReport)
{
    struct Case {
        const char *name;
        bool started;
        std::function<void()> cancel;
    };
    const Case cases[] = {
        {"Esc before «Создать»", false, [] { test::type(Qt::Key_Escape); }},
        {"«Отменить» while paused", true, [] { test::typeLetter(u'о', Qt::AltModifier); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto progress = window();
        if (c.started) {
            test::type(Qt::Key_Space);
            test::type(Qt::Key_Space);
        }
        c.cancel();
        EXPECT_TRUE(test::waitFor([&] { return !progress->isVisible(); }));
        EXPECT_EQ(progress->result(), QDialog::Rejected);
        QTest::qWait(50);
        EXPECT_FALSE(delivered);
    }
}

// A list shows while its box is ticked; the enterprise list opens on the variant's payer and offers
// the own enterprises only; the filters chosen decide the report's lines.
TEST_F(RegisterWindowTest, TheFilterListsShowWithTheirBoxesAndFilter)
{
    const auto progress = window();
    auto *enterprise = child<QComboBox>(*progress, u"enterprise"_s);
    auto *project = child<QComboBox>(*progress, u"project"_s);
    EXPECT_FALSE(enterprise->isVisible());
    EXPECT_FALSE(project->isVisible());
    test::typeLetter(u'е', Qt::AltModifier);
    EXPECT_TRUE(test::waitFor([&] { return child<QCheckBox>(*progress, u"byEnterprise"_s)->isChecked(); }));
    EXPECT_TRUE(enterprise->isVisible());
    EXPECT_FALSE(project->isVisible());
    EXPECT_EQ(enterprise->count(), 2);
    EXPECT_EQ(enterprise->currentText(), u"ООО Бета"_s);
    EXPECT_EQ(enterprise->model()->index(1, 1).data().toString(), u"Банк Юг"_s);
    test::saveScreenshot(*progress, u"RegisterWindow-filter.png"_s);

    test::typeLetter(u'с', Qt::AltModifier);
    ASSERT_TRUE(test::waitFor([&] { return delivered.has_value(); }));
    EXPECT_EQ(rows(*delivered), QStringList({u"1 22 04.03.2026 2.50 05.03.2026 ИП Сидоров"_s}));
}

// As the frame starts it: "Создать отчет ?" with the register's name, then the progress window, then
// the preview of the register.
TEST_F(RegisterWindowTest, TheProcedureGoesFromTheStartDialogToThePreview)
{
    const ProcedureStart start{{}, fixture.store.paths, fixture.store.box, nullptr};
    test::ModalScript ask([](QDialog &dialog) {
        EXPECT_EQ(child<QLabel>(dialog, u"reportName"_s)->text(), u"Реестр платежных документов по выписке"_s);
        child<QCheckBox>(dialog, u"preview"_s)->setChecked(true);
        test::type(Qt::Key_Return);
    });
    std::unique_ptr<QWidget> progress(openRegister(start, {RegisterKind::ByStatement, {march(1), march(31)}},
                                                   fixture.store.folder.path() + u'/'));
    ASSERT_TRUE(ask.played());
    ASSERT_NE(progress, nullptr);
    test::showActive(*progress);
    test::type(Qt::Key_Space);
    PreviewWindow *preview = nullptr;
    ASSERT_TRUE(test::waitFor([&] {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *found = qobject_cast<PreviewWindow *>(window); found && found->isVisible())
                preview = found;
        return preview != nullptr;
    }));
    EXPECT_EQ(preview->windowTitle(), u"Предварительный просмотр -> (Реестр платежных документов по выписке)"_s);
    delete preview;
}

TEST_F(RegisterWindowTest, ACancelledStartDialogOpensNoWindow)
{
    const ProcedureStart start{{}, fixture.store.paths, fixture.store.box, nullptr};
    test::ModalScript ask([](QDialog &) { test::type(Qt::Key_Escape); });
    EXPECT_EQ(openRegister(start, {RegisterKind::ByDate}, fixture.store.folder.path() + u'/'), nullptr);
    EXPECT_TRUE(ask.played());
}

// The archive by counterparty starts the register of a payee with its period and the payee's number.
TEST(CounterpartyRegisterStartTest, ReadsThePeriodAndThePayee)
{
    const auto read = counterpartyRegisterStart(u"82243 82273 4"_s);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->kind, RegisterKind::ByCounterparty);
    EXPECT_EQ(read->period, (Period{march(1), march(31)}));
    EXPECT_EQ(read->counterparty, 4);
    for (const QString &refused : {u""_s, u"82243 82273"_s, u"82243 82273 0"_s, u"начало конец 4"_s, u"82243 82273 4 5"_s})
        EXPECT_FALSE(counterpartyRegisterStart(refused)) << refused.toStdString();
}

} // namespace
} // namespace kovrida
