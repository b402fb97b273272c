// "Report_Plat" in the program: the report start dialog with its caption and the printer kept for
// payment orders, the questions of the check, and the preview of the pages printed.
#include "directories/BikDirectory.h"
#include "directories/KbkDirectory.h"
#include "framework/ui/Procedures.h"
#include "output/UserPreferences.h"
#include "payments/ui/OrderPrinting.h"
#include "payments/ui/PaymentsProcedures.h"
#include "store/Fields.h"
#include "tests/output/DateDialogFixture.h"
#include "tests/payments/ExchangeFixture.h"
#include "tests/support/Children.h"
#include "tests/support/Keyboard.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::child;
using test::ExchangeFixture;

constexpr DayNumber kDay = ExchangeFixture::kWorkingDay;
const QString kPrinterPreference = u"VazuzPrinter2"_s;

// The user's preferences in a folder of the test's own, as in the dialog tests.
class OrderPrintingTest : public test::DateDialogTest {
protected:
    OrderPrintingTest()
    {
        Procedures procedures;
        PaymentsHooks hooks;
        hooks.banks = [](Session &session) { return std::make_shared<const BikDirectory>(session); };
        hooks.budgetCodes = [](Session &session) { return std::make_shared<const KbkDirectory>(session); };
        hooks.temporaryFolder = mFolder.path() + u'/';
        registerPaymentsProcedures(procedures, hooks);
        mStart = *procedures.find(u"Report_Plat"_s);
        fixture.addCurrentVariant();
    }

    ~OrderPrintingTest() override
    {
        while (QWidget *preview = openedPreview())
            preview->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::int64_t add(std::int64_t number, std::int64_t payee)
    {
        return fixture.addOrder(test::simpleOrder(kDay, number, fixture.enterprise, payee));
    }

    // Starts "Report_Plat" with `argument`, playing `script` on the report start dialog.
    void start(const QString &argument, const test::ModalScript::Script &script)
    {
        test::ModalScript played(script);
        mStart({argument, fixture.store.paths, fixture.store.box, nullptr});
        EXPECT_TRUE(played.played());
    }

    static QWidget *openedPreview()
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->windowTitle().startsWith(u"Предварительный просмотр"_s))
                return window;
        return nullptr;
    }

    static void screenshot(QWidget &window, const QString &name)
    {
        const QString folder = QStringLiteral(KOVRIDA_BINARY_DIR) + u"/screenshots"_s;
        QDir().mkpath(folder);
        EXPECT_TRUE(window.grab().save(folder + u'/' + name + u".png"_s));
    }

    ExchangeFixture fixture;
    ProcedureFactory mStart;
};

TEST(OrderPrintRequest, ReadsTheNumberOrThePeriodOfTheArgument)
{
    const struct {
        QString argument;
        std::optional<std::int64_t> id;
        DayNumber from;
        DayNumber to;
    } cases[] = {
        {u"17"_s, 17, kNoDate, kNoDate},
        {u"17 "_s, 17, kNoDate, kNoDate},
        {u"0 00000815190000081523"_s, 0, 81519, 81523},
        {u""_s, std::nullopt, 0, 0},
        {u"x"_s, std::nullopt, 0, 0},
        {u"0 00000815230000081519"_s, std::nullopt, 0, 0}, // the end before the start
        {u"0 0000081519"_s, std::nullopt, 0, 0},
    };
    for (const auto &each : cases) {
        const auto request = orderPrintRequest(each.argument);
        ASSERT_EQ(request.has_value(), each.id.has_value()) << each.argument.toStdString();
        if (!request)
            continue;
        EXPECT_EQ(request->orderId, *each.id);
        EXPECT_EQ(request->from, each.from);
        EXPECT_EQ(request->to, each.to);
    }
}

// The group's dialog opens on the printer kept for payment orders and keeps it again; the check's
// question for the order with an unknown bank is asked and "no" leaves it out of the preview.
TEST_F(OrderPrintingTest, GroupAsksOnTheKeptPrinterAndPreviewsTheOrdersLetThrough)
{
    fixture.parties.counterparty(fixture.supplier);
    fixture.parties.clients->record().setText(CLI::EMAIL, u"buh@supplier.ru"_s);
    ASSERT_TRUE(fixture.parties.clients->put());
    add(1, fixture.supplier);
    add(2, fixture.unknownBank);
    add(3, fixture.supplier);
    openUserPreferences()->setValue(kPrinterPreference, u"Бухгалтерия"_s);
    fixture.store.box.answer(1); // "no" to the first question

    start(u"0 %1%2"_s.arg(kDay - 1, 10, 10, QLatin1Char('0')).arg(kDay + 1, 10, 10, QLatin1Char('0')), [&](QDialog &dialog) {
        EXPECT_EQ(child<QLabel>(dialog, u"reportName"_s)->text(), u"Группа платежных поручений"_s);
        EXPECT_EQ(child<QLabel>(dialog, u"printer"_s)->text(), u"Бухгалтерия"_s);
        child<QCheckBox>(dialog, u"preview"_s)->setChecked(true);
        screenshot(dialog, u"Report_Plat-AskReport"_s);
        child<QPushButton>(dialog, u"yes"_s)->click();
    });
    EXPECT_EQ(openUserPreferences()->value(kPrinterPreference).toString(), u"Бухгалтерия"_s);
    ASSERT_EQ(fixture.store.box.shown().size(), 1u);
    EXPECT_TRUE(fixture.store.box.shown()[0].text.contains(u"ООО \"Дальний банк\""_s)) << fixture.store.box.shown()[0].text.toStdString();
    QWidget *preview = openedPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->windowTitle(), u"Предварительный просмотр -> (Группа платежных поручений)"_s);
    EXPECT_EQ(child<QSpinBox>(*preview, u"sheet"_s)->maximum(), 2);
    screenshot(*preview, u"Report_Plat-Preview"_s);

    // F8: the e-mail of the report goes to the payee.
    preview->findChild<QAction *>(u"sendByMail"_s)->trigger();
    QWidget *mail = nullptr;
    for (QWidget *window : preview->findChildren<QWidget *>())
        if (window->isWindow() && window->windowTitle() == u"Отправить отчет по e-mail ?"_s)
            mail = window;
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(child<QLineEdit>(*mail, u"recipient"_s)->text(), u"buh@supplier.ru"_s);
    mail->close();
}

// "Нет" in the dialog prints nothing and keeps the printer as it was; an order that is gone is told.
TEST_F(OrderPrintingTest, CancelPrintsNothingAndAMissingOrderIsTold)
{
    const std::int64_t id = add(1, fixture.supplier);
    start(QString::number(id), [](QDialog &dialog) {
        EXPECT_EQ(child<QLabel>(dialog, u"reportName"_s)->text(), u"Платежное поручение в банк"_s);
        child<QPushButton>(dialog, u"no"_s)->click();
    });
    EXPECT_EQ(openedPreview(), nullptr);
    EXPECT_FALSE(openUserPreferences()->contains(kPrinterPreference));
    EXPECT_TRUE(fixture.store.box.shown().empty());

    start(QString::number(id + 100), [](QDialog &dialog) { child<QPushButton>(dialog, u"yes"_s)->click(); });
    EXPECT_EQ(openedPreview(), nullptr);
    ASSERT_EQ(fixture.store.box.shown().size(), 1u);
    EXPECT_EQ(fixture.store.box.shown()[0].text, u" Платежное поручение не найдено !"_s);
}

} // namespace
} // namespace kovrida
