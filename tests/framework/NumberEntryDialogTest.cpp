// The number-entry calculator a field opens: it starts from the field's number, Enter or "Да" takes the
// result rounded to the field's places, a failed calculation is not taken, "Нет" leaves the field.
#include "framework/ui/NumberEntryDialog.h"

#include "tests/support/Children.h"
#include "tests/support/Keyboard.h"
#include "tests/support/Screenshot.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;

const NumberRequest kAmount{u"Калькулятор"_s, u"Сумма платежного документа"_s, money(123456), kMoneyPlaces, false};

QString display(QDialog &dialog)
{
    return test::child<QLineEdit>(dialog, u"display"_s)->text().replace(QChar(QChar::Nbsp), u' ');
}

// Runs the dialog with `script` played on it: what it gave back.
std::optional<Decimal> ask(const NumberRequest &request, const test::ModalScript::Script &script)
{
    test::ModalScript played(script);
    const auto number = askNumber(nullptr, request);
    EXPECT_TRUE(played.played());
    return number;
}

TEST(NumberEntryDialog, TakesTheResultOfWhatIsTypedOrClicked)
{
    EXPECT_EQ(ask(kAmount, [](QDialog &dialog) {
                  EXPECT_EQ(display(dialog), u"1 234,56"_s);
                  test::typeText(u"/3"_s);
                  test::type(Qt::Key_Return);
              }),
              money(41152)); // 411,52 of 411,5200000000

    EXPECT_EQ(ask(kAmount, [](QDialog &dialog) {
                  for (const QString &key : {u"keyClearAll"_s, u"key1"_s, u"keyComma"_s, u"key5"_s, u"keyMultiply"_s, u"key3"_s})
                      test::child<QToolButton>(dialog, key)->click();
                  EXPECT_EQ(display(dialog), u"3"_s);
                  test::saveScreenshot(dialog, u"number-entry.png"_s);
                  test::child<QPushButton>(dialog, u"ok"_s)->click(); // "Да" finishes the calculation first
              }),
              money(450));
}

TEST(NumberEntryDialog, AFailedCalculationIsNotTakenAndCancelLeavesTheField)
{
    EXPECT_EQ(ask(kAmount, [](QDialog &dialog) {
                  test::typeText(u"/0"_s);
                  test::type(Qt::Key_Return);
                  EXPECT_TRUE(dialog.isVisible());
                  EXPECT_EQ(display(dialog), u"Деление на ноль"_s);
                  test::type(Qt::Key_Escape);
              }),
              std::nullopt);
    EXPECT_EQ(ask(kAmount, [](QDialog &) {
                  test::typeText(u"+1"_s);
                  test::type(Qt::Key_Escape);
              }),
              std::nullopt);
}

TEST(NumberEntryDialog, TheTabletOptionGivesLargerKeys)
{
    NumberEntryDialog normal(kAmount);
    NumberRequest tablet = kAmount;
    tablet.largeKeys = true;
    NumberEntryDialog large(tablet);
    normal.adjustSize();
    large.adjustSize();
    EXPECT_GT(test::child<QToolButton>(large, u"key7"_s)->height(), test::child<QToolButton>(normal, u"key7"_s)->height());
}

} // namespace
} // namespace kovrida
