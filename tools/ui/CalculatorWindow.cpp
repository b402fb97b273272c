/*
 * Pairs a CalculatorPad with a read-only tape view beside it. Whenever the pad emits changed,
 * showTape rebuilds the whole view from the calculator's tape lines. The print button hands those
 * same lines to the PrintTape callback, and the clear button empties both the calculator's tape
 * and the view. The tape and both buttons take no focus, so typed keys always reach the pad.
 */
#include "tools/ui/CalculatorWindow.h"

#include "framework/Calculator.h"
#include "framework/ui/CalculatorPad.h"
#include "framework/ui/DialogButtons.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

const QString kHelpTopic = u"Calculator.htm"_s;
constexpr int kTapeWidthChars = 24;
// Two spaces, as wide as " +" in the tape's fixed-width font, so a result line's last digit stands
// under the digits of the lines above it.
const QString kNoSign = u"  "_s; // as wide as " +"

} // namespace

CalculatorWindow::CalculatorWindow(bool largeKeys, PrintTape printTape, QWidget *parent)
    : QDialog(parent), mPrintTape(std::move(printTape)), mPad(new CalculatorPad(largeKeys, this)), mTape(new QPlainTextEdit(this))
{
    setWindowTitle(u"Калькулятор"_s);
    mTape->setObjectName(u"tape"_s);
    // The fixed-width font together with right alignment keeps the digits of every line in
    // columns.
    mTape->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    mTape->setReadOnly(true);
    mTape->setFocusPolicy(Qt::NoFocus);
    mTape->setToolTip(u"Лента: введенные числа и результаты"_s);
    QTextOption flushRight = mTape->document()->defaultTextOption();
    flushRight.setAlignment(Qt::AlignRight);
    mTape->document()->setDefaultTextOption(flushRight);
    // The tape is at least as wide as 24 zeros in its font.
    mTape->setMinimumWidth(mTape->fontMetrics().horizontalAdvance(QString(kTapeWidthChars, u'0')));

    auto *print = rowButton(u"&Печать ленты"_s, u"Напечатать ленту калькулятора"_s, u"printTape"_s, this);
    auto *clear = rowButton(u"&Очистить ленту"_s, u"Начать новую ленту"_s, u"clearTape"_s, this);
    for (QPushButton *button : {print, clear}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
    }
    // The calculator's current tape lines are passed as they stand when the button is clicked.
    connect(print, &QPushButton::clicked, this, [this] { mPrintTape(mPad->calculator().tape()); });
    connect(clear, &QPushButton::clicked, this, &CalculatorWindow::clearTape);
    connect(mPad, &CalculatorPad::changed, this, &CalculatorWindow::showTape);

    auto *body = new QHBoxLayout;
    body->addWidget(mPad, 1);
    body->addWidget(mTape);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(toolButtonRow(this, kHelpTopic, {print, clear}));
    showTape();
    mPad->setFocus();
}

void CalculatorWindow::showTape()
{
    // In the tape's fixed-width letters, a result stands in line with the numbers above it, whose
    // signs follow them after a space.
    QStringList lines;
    for (const TapeLine &line : mPad->calculator().tape())
        lines << line.number + (line.sign.isEmpty() ? kNoSign : u' ' + line.sign);
    mTape->setPlainText(lines.join(u'\n'));
    // Scrolling to the bottom keeps the newest line in view after the text is replaced.
    mTape->verticalScrollBar()->setValue(mTape->verticalScrollBar()->maximum());
}

void CalculatorWindow::clearTape()
{
    // Only the tape is emptied: the pad's current value stays, so the next operation starts from
    // the last result.
    mPad->calculator().clearTape();
    mTape->clear();
    // The button takes no focus, so the focus is put back on the pad for the keyboard to go on.
    mPad->setFocus();
}

} // namespace kovrida
