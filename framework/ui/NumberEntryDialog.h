#pragma once

#include "store/Decimal.h"

#include <QDialog>

#include <optional>

namespace kovrida {

class CalculatorPad;

// What a field asks of the number-entry calculator.
struct NumberRequest {
    QString title;
    QString prompt;          // above the calculator, e.g. "Укажите ширину колонки «Сумма»"
    Decimal start;           // the field's number, on the display at the start
    int places = 0;          // the result is rounded to this many decimals
    bool largeKeys = false;  // the tablet option of the settings variant
};

// The number-entry calculator: the prompt, the calculator started from the field's number, "Да" and
// "Нет". "Да" or Enter finishes the calculation and takes its result; a calculation that failed
// (a division by zero) is not taken, and the dialog stays with its message on the display.
class NumberEntryDialog : public QDialog {
public:
    explicit NumberEntryDialog(const NumberRequest &request, QWidget *parent = nullptr);

    // The result once accepted, rounded to the request's places.
    std::optional<Decimal> number() const { return mNumber; }

    void accept() override;

private:
    CalculatorPad *mPad;
    int mPlaces;
    std::optional<Decimal> mNumber;
};

// Runs the dialog: the number chosen, or nothing when it was cancelled.
std::optional<Decimal> askNumber(QWidget *parent, const NumberRequest &request);

} // namespace kovrida
