// The new order from a payment QR code, from the order list.
#include "payments/ui/PaymentQrDialog.h"

#include "framework/ui/RecordListModel.h"
#include "store/Fields.h"
#include "tests/payments/MarchOrderList.h"
#include "tests/payments/OrderListFixture.h"
#include "tests/support/Children.h"
#include "tests/support/Keyboard.h"
#include "tests/support/Screenshot.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPlainTextEdit>
#include <QAction>
#include <QTest>

#include <memory>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::child;
using test::OrderListFixture;

// A valid payment code: Sum=150050 is the amount the created order must carry, and PersonalAcc is
// the account the payee's card must hold.
const QString kCode = u"ST00012|Name=АО \"Поставщик\"|PersonalAcc=40702810938000000001|BankName=ПАО Сбербанк"
                      u"|BIC=044525225|CorrespAcc=30101810400000000225|Sum=150050|Purpose=Оплата по счету № 15"
                      u"|PayeeINN=7712345671|KPP=771201001"_s;

TEST(PaymentQrDialog, TellsTheProblemsOfACodeAndKeepsItsText)
{
    OrderListFixture fixture;
    PaymentQrDialog dialog(fixture.store.box);
    test::showActive(dialog);
    // One requisite is spoilt: the BIC loses a digit and is left with eight.
    QString spoilt = kCode;
    spoilt.replace(u"BIC=044525225"_s, u"BIC=04452522"_s);
    auto *text = child<QPlainTextEdit>(dialog, u"text"_s);
    text->setPlainText(spoilt); // as pasted
    // Ctrl+Return submits the text, and the dialog reports the problem in one message box, with
    // the header and the problem separated by '|'.
    QTest::keyClick(text, Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(fixture.store.box.shown().size(), 1u);
    EXPECT_EQ(fixture.store.box.shown().back().text,
              u" Платёжку нельзя создать, в QR-коде ошибки:|БИК банка получателя (BIC): БИК должен быть 9-значным"_s);
    // The dialog stays open with the pasted text untouched, so the code can be corrected and
    // submitted again.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(text->toPlainText(), spoilt);
    test::saveScreenshot(dialog, u"payment-qr.png"_s);
}

TEST(PaymentQrDialog, TheOrderListMakesANewOrderToThePayeeOfTheCode)
{
    OrderListFixture fixture;
    test::StoreFixture &store = fixture.store;
    const auto opened = test::openMarchOrderList(store);
    ASSERT_NE(opened, nullptr);
    PlatListWindow &list = *opened;
    // The row count is taken first, to show that exactly one order is added.
    const int rowsBefore = list.model().rows();

    std::unique_ptr<test::ModalScript> form;
    // The first script fills the code dialog, and before accepting it, it arms a second script
    // that accepts the order form opening next; form is declared outside the script, so its
    // played() can still be checked afterwards.
    test::ModalScript code([&](QDialog &dialog) {
        child<QPlainTextEdit>(dialog, u"text"_s)->setPlainText(kCode);
        form = std::make_unique<test::ModalScript>([](QDialog &orderForm) { orderForm.accept(); });
        dialog.accept();
    });
    child<QAction>(list, u"fromQr"_s)->trigger();
    ASSERT_TRUE(code.played());
    ASSERT_TRUE(form && form->played());
    ASSERT_EQ(list.model().rows(), rowsBefore + 1);
    // The new order is the list's current record: its amount comes from Sum, its date is the
    // fixture's March 20, and its remark starts with the code's Purpose.
    const auto made = list.currentRecord();
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(made->decimal(PLA::S1), money(150050));
    EXPECT_EQ(made->integer(PLA::DATEX), OrderListFixture::march(20));
    EXPECT_TRUE(made->text(PLA::REMARK_1).startsWith(u"Оплата по счету № 15"_s));
    // The payee is found in Clients by the order's POTREB through BY_NUMBER, and its COUNT1 must
    // hold the account from the code.
    Table clients(*store.session, tableDef("Clients"));
    ASSERT_TRUE(clients.open());
    clients.record().setInteger(CLI::NOMER, made->integer(PLA::POTREB));
    ASSERT_TRUE(clients.get(clients.key("BY_NUMBER")));
    EXPECT_EQ(clients.record().text(CLI::COUNT1).trimmed(), u"40702810938000000001"_s);
}

} // namespace
} // namespace kovrida
