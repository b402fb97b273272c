/*
 * Builds a display and memory mark over a five-column grid of buttons. Buttons, typed keys and
 * shortcuts all end in press, which feeds the owned Calculator and calls refresh to redraw the
 * display and mark and emit changed.
 */
#include "framework/ui/CalculatorPad.h"

#include "framework/Calculator.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

// Minimum key sizes in pixels, normal and large; the keys expand beyond them with the pad.
constexpr QSize kKeySize(44, 32);
constexpr QSize kLargeKeySize(72, 56);
// Factors on the display's default point size: a 10-point font becomes 16 points, or 24 with large
// keys; the keys use the same font.
constexpr double kDisplayScale = 1.6;
constexpr double kLargeDisplayScale = 2.4;

struct KeyFace {
    CalcKey key;
    const char16_t *text;
    const char16_t *name; // the button's object name
    const char16_t *tip;
};

// The keys row by row, five a row.
constexpr int kKeysPerRow = 5;
// 25 faces in reading order; addKeys puts entry n at row n / 5, column n % 5, so entry 9 ("C")
// lands at row 1, column 4.
const KeyFace kKeys[] = {
    {CalcKey::MemoryClear, u"MC", u"keyMemoryClear", u"Очистить память"},
    {CalcKey::MemoryRecall, u"MR", u"keyMemoryRecall", u"Вызвать число из памяти"},
    {CalcKey::MemoryAdd, u"M+", u"keyMemoryAdd", u"Прибавить число к памяти"},
    {CalcKey::MemorySubtract, u"M−", u"keyMemorySubtract", u"Вычесть число из памяти"},
    {CalcKey::Backspace, u"←", u"keyBackspace", u"Стереть последнюю цифру [Backspace]"},
    {CalcKey::Digit7, u"7", u"key7", nullptr},
    {CalcKey::Digit8, u"8", u"key8", nullptr},
    {CalcKey::Digit9, u"9", u"key9", nullptr},
    {CalcKey::Divide, u"÷", u"keyDivide", u"Разделить [/]"},
    {CalcKey::ClearAll, u"C", u"keyClearAll", u"Начать вычисление заново"},
    {CalcKey::Digit4, u"4", u"key4", nullptr},
    {CalcKey::Digit5, u"5", u"key5", nullptr},
    {CalcKey::Digit6, u"6", u"key6", nullptr},
    {CalcKey::Multiply, u"×", u"keyMultiply", u"Умножить [*]"},
    {CalcKey::ClearEntry, u"CE", u"keyClearEntry", u"Очистить набранное число [Delete]"},
    {CalcKey::Digit1, u"1", u"key1", nullptr},
    {CalcKey::Digit2, u"2", u"key2", nullptr},
    {CalcKey::Digit3, u"3", u"key3", nullptr},
    {CalcKey::Subtract, u"−", u"keySubtract", u"Вычесть [-]"},
    {CalcKey::Percent, u"%", u"keyPercent", u"Процент от первого числа [%]"},
    {CalcKey::Digit0, u"0", u"key0", nullptr},
    {CalcKey::Comma, u",", u"keyComma", u"Десятичная запятая [, или .]"},
    {CalcKey::ChangeSign, u"±", u"keyChangeSign", u"Сменить знак [F9]"},
    {CalcKey::Add, u"+", u"keyAdd", u"Сложить [+]"},
    {CalcKey::Equals, u"=", u"keyEquals", u"Результат [= или Enter]"},
};

} // namespace

CalculatorPad::CalculatorPad(bool largeKeys, QWidget *parent)
    : QWidget(parent), mCalculator(std::make_unique<Calculator>()), mDisplay(new QLineEdit(this)), mMemoryMark(new QLabel(u"M"_s, this))
{
    // The pad takes focus by tab and click while the display and keys never do, so keyboard input
    // always lands in keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    mDisplay->setObjectName(u"display"_s);
    mDisplay->setReadOnly(true);
    mDisplay->setFocusPolicy(Qt::NoFocus);
    mDisplay->setAlignment(Qt::AlignRight);
    QFont big = mDisplay->font();
    big.setPointSizeF(big.pointSizeF() * (largeKeys ? kLargeDisplayScale : kDisplayScale));
    mDisplay->setFont(big);
    mMemoryMark->setObjectName(u"memory"_s);
    mMemoryMark->setToolTip(u"В памяти есть число"_s);
    mMemoryMark->setFont(big);
    addKeys(largeKeys);
    // Shows the calculator's starting state; the changed signal it emits has no receivers yet.
    refresh();
}

CalculatorPad::~CalculatorPad() = default;

void CalculatorPad::addKeys(bool largeKeys)
{
    // Created with this as parent, so it becomes the pad's layout.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *top = new QHBoxLayout;
    top->addWidget(mMemoryMark);
    top->addWidget(mDisplay, 1);
    layout->addLayout(top);
    auto *grid = new QGridLayout;
    int place = 0;
    for (const KeyFace &face : kKeys) {
        auto *button = new QToolButton(this);
        button->setText(QString::fromUtf16(face.text));
        button->setObjectName(QString::fromUtf16(face.name));
        if (face.tip)
            button->setToolTip(QString::fromUtf16(face.tip));
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumSize(largeKeys ? kLargeKeySize : kKeySize);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setFont(mDisplay->font());
        // The key is captured by value, so each button presses its own key.
        connect(button, &QToolButton::clicked, this, [this, key = face.key] { press(key); });
        grid->addWidget(button, place / kKeysPerRow, place % kKeysPerRow);
        ++place;
    }
    // Stretch 1 gives the grid the spare height, not the display row.
    layout->addLayout(grid, 1);
}

void CalculatorPad::press(CalcKey key)
{
    mCalculator->press(key);
    refresh();
}

void CalculatorPad::refresh()
{
    mDisplay->setText(mCalculator->display());
    mMemoryMark->setVisible(mCalculator->hasMemory());
    emit changed();
}

void CalculatorPad::keyPressEvent(QKeyEvent *event)
{
    // Shortcuts go first so Ctrl+C and Ctrl+V are not taken as typed characters.
    if (pressShortcut(event))
        return;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        press(CalcKey::Equals);
        // Equals is pressed first, so receivers of entered see the result.
        emit entered();
        return;
    case Qt::Key_Backspace: press(CalcKey::Backspace); return;
    case Qt::Key_Delete: press(CalcKey::ClearEntry); return;
    case Qt::Key_F9: press(CalcKey::ChangeSign); return;
    default: break;
    }
    const QString text = event->text();
    // Single typed characters go to calcKeyTyped; anything it does not map falls to QWidget, which
    // passes the key on to the parent.
    if (text.size() == 1) {
        if (const auto key = calcKeyTyped(text.front())) {
            press(*key);
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

bool CalculatorPad::pressShortcut(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        // No-break spaces are stripped from the copied text.
        QApplication::clipboard()->setText(mCalculator->display().remove(QChar(QChar::Nbsp)));
        return true;
    }
    if (event->matches(QKeySequence::Paste)) {
        // Refreshed only when paste reports success; the shortcut is consumed either way, so a
        // failed paste is not passed on.
        if (mCalculator->paste(QApplication::clipboard()->text()))
            refresh();
        return true;
    }
    return false;
}

} // namespace kovrida
