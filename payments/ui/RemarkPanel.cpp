/*
 * Shows, beside the template list, a read-only view of the current template and that template
 * expanded for an amount the user types. showTemplate caches the template text in mTemplateText
 * and refreshes the example. Every change of the amount field re-runs showExample through
 * textChanged. The right-click calculator writes into that same field, so it refreshes the example
 * the same way. The taxes given at construction are kept in mTaxes and used for every example.
 */
#include "payments/ui/RemarkPanel.h"

#include "framework/ui/NumberEntryDialog.h"
#include "payments/PurposeTemplate.h"
#include "store/Record.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kovrida {

RemarkPanel::RemarkPanel(const PurposeTaxes &taxes, QWidget *parent)
    : QWidget(parent), mTaxes(taxes), mCopy(new QPushButton(QStringLiteral(" Ко&пия"), this))
{
    mCopy->setToolTip(QStringLiteral("Добавить новый шаблон как копию текущего"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(createCurrent());
    layout->addWidget(createExample());
    // AlignBottom keeps the button at the bottom of the row instead of centring it beside the
    // taller groups.
    layout->addWidget(mCopy, 0, Qt::AlignBottom);
}

QWidget *RemarkPanel::createCurrent()
{
    auto *group = new QGroupBox(QStringLiteral("Текущий шаблон"), this);
    mInsertMode = new QLabel(group);
    mInsertMode->setObjectName(QStringLiteral("insertMode"));
    mText = new QPlainTextEdit(group);
    // Read-only and unfocusable, so the text cannot be changed here and Tab skips it.
    mText->setReadOnly(true);
    mText->setFocusPolicy(Qt::NoFocus);
    mExpandMark = new QLabel(QStringLiteral("\u2714 - выполнить расчет при подстановке"), group);
    auto *layout = new QVBoxLayout(group);
    layout->addWidget(mInsertMode);
    layout->addWidget(mText);
    layout->addWidget(mExpandMark);
    return group;
}

QWidget *RemarkPanel::createExample()
{
    auto *group = new QGroupBox(QStringLiteral(" Пример расчета шаблона назначения платежа "), this);
    mAmount = new QLineEdit(group);
    mAmount->setObjectName(QStringLiteral("amount"));
    mAmount->setAlignment(Qt::AlignRight);
    mAmount->setToolTip(QStringLiteral("Сумма документа для примера расчета (правая кнопка мыши — калькулятор)"));
    // CustomContextMenu replaces the standard edit menu: a right click emits
    // customContextMenuRequested, which opens the calculator.
    mAmount->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(mAmount, &QLineEdit::customContextMenuRequested, this, &RemarkPanel::calculateAmount);
    mExample = new QPlainTextEdit(group);
    mExample->setObjectName(QStringLiteral("example"));
    mExample->setReadOnly(true);
    mExample->setFocusPolicy(Qt::NoFocus);
    auto *amountLabel = new QLabel(QStringLiteral("Су&мма документа"), group);
    amountLabel->setBuddy(mAmount);
    auto *fields = new QFormLayout;
    fields->addRow(amountLabel, mAmount);
    auto *layout = new QVBoxLayout(group);
    layout->addLayout(fields);
    layout->addWidget(mExample);
    // Every change of the amount, whether typed or set by calculateAmount, recomputes the example.
    connect(mAmount, &QLineEdit::textChanged, this, &RemarkPanel::showExample);
    return group;
}

void RemarkPanel::showTemplate(const std::optional<Record> &remark)
{
    // Without a record, a default PurposeTemplate supplies the text and expand mark, and the mode
    // line is left empty.
    const PurposeTemplate shown = remark ? PurposeTemplate::fromRecord(*remark) : PurposeTemplate{};
    // Cached so showExample, which also runs on amount edits, can expand the template without the
    // record.
    mTemplateText = shown.text;
    mInsertMode->setText(remark ? QStringLiteral("При выборе ") + (shown.replaces ? QStringLiteral("Заменить")
                                                                                  : QStringLiteral("Добавить"))
                                : QString());
    mText->setPlainText(shown.text);
    mExpandMark->setVisible(shown.expands);
    showExample();
}

void RemarkPanel::calculateAmount()
{
    // If the field does not parse at kMoneyPlaces, the calculator starts at zero.
    const auto typed = Decimal::parse(mAmount->text().trimmed().toStdString(), kMoneyPlaces);
    const NumberRequest request{QStringLiteral("Калькулятор"), QStringLiteral("Сумма документа для примера расчета"),
                                typed.value_or(money(0)), kMoneyPlaces, false};
    if (const auto amount = askNumber(this, request))
        mAmount->setText(QString::fromStdString(amount->toString()).replace(u'.', u','));
}

void RemarkPanel::showExample()
{
    const auto amount = Decimal::parse(mAmount->text().trimmed().toStdString(), kMoneyPlaces);
    // An unparsable amount, or purposeExample returning nothing, empties the example box.
    const auto example = amount ? purposeExample(mTemplateText, *amount, mTaxes) : std::nullopt;
    mExample->setPlainText(example.value_or(QString()));
}

} // namespace kovrida
