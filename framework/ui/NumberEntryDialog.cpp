#include "framework/ui/NumberEntryDialog.h"

#include "framework/Calculator.h"
#include "framework/ui/CalculatorPad.h"
#include "framework/ui/DialogButtons.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kovrida {

namespace {

const QString kHelpTopic = QStringLiteral("Calculator.htm");

} // namespace

NumberEntryDialog::NumberEntryDialog(const NumberRequest &request, QWidget *parent)
    : QDialog(parent), mPad(new CalculatorPad(request.largeKeys, this)), mPlaces(request.places)
{
    setWindowTitle(request.title);
    auto *prompt = new QLabel(request.prompt, this);
    prompt->setObjectName(QStringLiteral("prompt"));
    prompt->setWordWrap(true);
    mPad->calculator().enter(request.start);
    mPad->refresh();
    const DialogButtons buttons(this, kHelpTopic);
    // Enter belongs to the pad, where it finishes the calculation and then takes the number.
    buttons.ok->setDefault(false);
    buttons.ok->setAutoDefault(false);
    buttons.cancel->setAutoDefault(false);
    buttons.help->setAutoDefault(false);
    connect(mPad, &CalculatorPad::entered, this, &NumberEntryDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(mPad, 1);
    layout->addLayout(buttons.row);
    mPad->setFocus();
}

void NumberEntryDialog::accept()
{
    mPad->press(CalcKey::Equals);
    mNumber = mPad->calculator().value(mPlaces);
    if (mNumber)
        QDialog::accept();
}

std::optional<Decimal> askNumber(QWidget *parent, const NumberRequest &request)
{
    NumberEntryDialog dialog(request, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.number();
}

} // namespace kovrida
