/*
 * A dialog with one tab holding two groups of count fields, banknotes and coins. Both groups are
 * built by createGroup, which stores each field and amount label at its denomination index in
 * mCounts and mAmounts. Together the two groups fill every index. recalculate reads every count,
 * writes it back formatted, and refreshes each amount and the total. It runs when a field finishes
 * editing, after a reset and before printing. The pages must be built before the first
 * recalculate, because that is what fills the arrays and mTotal.
 */
#include "tools/ui/BanknoteCounterWindow.h"

#include "framework/DisplayPicture.h"
#include "framework/ui/DialogButtons.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

const QString kHelpTopic = u"BanknotInfo.htm"_s;
// The count picture's width also sets each field's maximum length and its width on screen.
const DisplayPicture kCountPicture(u"n_6b");
const DisplayPicture kAmountPicture(u"n-22.2~ руб.~b");
const DisplayPicture kTotalPicture(u"n-20.2~ руб.~b");

} // namespace

BanknoteCounterWindow::BanknoteCounterWindow(Print print, QWidget *parent) : QDialog(parent), mPrint(std::move(print))
{
    setWindowTitle(u"Счетчик банкнот"_s);
    auto *tabs = new QTabWidget(this);
    tabs->addTab(createCountsPage(), u" &Расчет суммы"_s);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(createButtons());
    // This runs only after createCountsPage has filled mCounts, mAmounts and mTotal, which it
    // uses.
    recalculate();
    mCounts.front()->setFocus();
}

QWidget *BanknoteCounterWindow::createCountsPage()
{
    auto *page = new QWidget(this);
    auto *groups = new QHBoxLayout;
    groups->addWidget(createGroup(MoneyKind::Banknote));
    groups->addWidget(createGroup(MoneyKind::Coin));
    mTotal = new QLabel(page);
    mTotal->setObjectName(u"SUMMA"_s);
    mTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mTotal->setFrameShape(QFrame::Panel);
    mTotal->setFrameShadow(QFrame::Sunken);
    QFont bold = mTotal->font();
    bold.setBold(true);
    mTotal->setFont(bold);
    auto *total = new QHBoxLayout;
    total->addStretch();
    total->addWidget(new QLabel(u"Итог"_s, page));
    total->addWidget(mTotal, 1);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(groups);
    layout->addLayout(total);
    layout->addStretch();
    return page;
}

QWidget *BanknoteCounterWindow::createGroup(MoneyKind kind)
{
    auto *group = new QGroupBox(kind == MoneyKind::Banknote ? u" Банкноты "_s : u" Монеты "_s, this);
    auto *grid = new QGridLayout(group);
    // One validator is shared by the group's fields and owned by the group. It accepts up to six
    // digits with blanks around them, and an empty field.
    auto *validator = new QRegularExpressionValidator(QRegularExpression(u"\\s*\\d{0,6}\\s*"_s), group);
    int row = 0;
    for (std::size_t index = 0; index < kDenominationCount; ++index) {
        const Denomination &denomination = denominations()[index];
        if (denomination.kind != kind)
            continue;
        auto *count = new QLineEdit(group);
        count->setObjectName(denomination.key);
        count->setValidator(validator);
        count->setMaxLength(kCountPicture.width());
        count->setAlignment(Qt::AlignRight);
        // The field is as wide as the picture's width plus three "0" characters of the current
        // font.
        count->setFixedWidth(count->fontMetrics().horizontalAdvance(u"0"_s) * (kCountPicture.width() + 3));
        auto *amount = new QLabel(group);
        // The amount label is named after its count with an "S" in front, e.g. "SB5000".
        amount->setObjectName(u"S"_s + count->objectName());
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The minimum width comes from the largest amount, 999 999 notes of 5000 roubles, so every
        // label holds any count without resizing.
        amount->setMinimumWidth(amount->fontMetrics().horizontalAdvance(kAmountPicture.format(denominationAmount(0, kMostBanknotes))));
        auto *prompt = new QLabel(denomination.name, group);
        prompt->setBuddy(count);
        grid->addWidget(prompt, row, 0);
        grid->addWidget(count, row, 1);
        grid->addWidget(amount, row, 2);
        ++row;
        // A QLineEdit emits editingFinished both on Return and when it loses focus. Enter
        // therefore recalculates, and returnPressed then moves the focus on.
        connect(count, &QLineEdit::editingFinished, this, &BanknoteCounterWindow::recalculate);
        connect(count, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
        mCounts[index] = count;
        mAmounts[index] = amount;
    }
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(row, 1);
    return group;
}

QLayout *BanknoteCounterWindow::createButtons()
{
    auto *reset = rowButton(u"Сбросить"_s, u"Сбросить все данные о банкнотах и монетах"_s, u"reset"_s, this);
    auto *print = rowButton(u"&Печать"_s, u"Подготовить расчет выручки к печати"_s, u"print"_s, this);
    connect(reset, &QPushButton::clicked, this, &BanknoteCounterWindow::reset);
    connect(print, &QPushButton::clicked, this, &BanknoteCounterWindow::print);
    QHBoxLayout *row = toolButtonRow(this, kHelpTopic, {reset, print});
    // findChildren reaches every button in the dialog, including those that toolButtonRow adds
    // besides reset and print.
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(false); // Enter in a count goes on to the next count
    return row;
}

BanknoteCounts BanknoteCounterWindow::counts() const
{
    BanknoteCounts counts{};
    for (std::size_t index = 0; index < kDenominationCount; ++index)
        counts[index] = mCounts[index]->text().trimmed().toLongLong();
    return counts;
}

void BanknoteCounterWindow::recalculate()
{
    const BanknoteCounts typed = counts();
    for (std::size_t index = 0; index < kDenominationCount; ++index) {
        // setText does not emit editingFinished, so writing the formatted count back does not
        // start recalculate again.
        mCounts[index]->setText(kCountPicture.format(typed[index]).trimmed());
        mAmounts[index]->setText(kAmountPicture.format(denominationAmount(index, typed[index])).trimmed());
    }
    mTotal->setText(kTotalPicture.format(banknoteTotal(typed)).trimmed());
}

void BanknoteCounterWindow::reset()
{
    // Clearing the fields and then recalculating brings every amount and the total back to what
    // the picture shows for zero.
    for (QLineEdit *count : mCounts)
        count->clear();
    recalculate();
    mCounts.front()->setFocus();
}

void BanknoteCounterWindow::print()
{
    // Recalculating first makes the printed parameter match the counts and amounts on screen.
    // Without a print callback, only the focus moves.
    recalculate();
    if (mPrint)
        mPrint(banknoteParameter(counts()));
    // The focus goes to the last field, the 1-kopeck coins.
    mCounts.back()->setFocus();
}

} // namespace kovrida
