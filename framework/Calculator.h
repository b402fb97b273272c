#pragma once

#include "store/Decimal.h"

#include <QString>

#include <optional>
#include <vector>

namespace kovrida {

// The keys of the calculator.
enum class CalcKey {
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Comma,
    Add, Subtract, Multiply, Divide,
    Equals,
    Percent,        // after "+" or "−": that share of the first number; after "×" / "÷": by a hundredth
    ChangeSign,
    Backspace,      // the last typed character
    ClearEntry,     // the number being typed ("CE")
    ClearAll,       // the whole calculation ("C"); the memory and the tape stay
    MemoryClear, MemoryRecall, MemoryAdd, MemorySubtract,
};

// The key a typed character stands for: digits, "," or ".", "+", "-", "*", "/", "=", "%"; nullopt
// for any other.
std::optional<CalcKey> calcKeyTyped(QChar character);

// A line of the calculator's tape: a number with the sign of the operation pressed after it ("+",
// "=", "%"), or a result (or what went wrong) without one.
struct TapeLine {
    QString number;
    QString sign;

    bool operator==(const TapeLine &) const = default;
};

// A desk calculator that works the way an adding machine does: each operation is done when the next
// one is pressed, "=" ends the calculation. It counts exactly in decimals (ten places, rounded half
// away from zero, up to fifteen digits before the comma), so sums of money never drift by a kopeck.
// Each number entered and each result goes onto a tape, as the paper roll of an adding machine.
class Calculator {
public:
    // The greatest number of digits before the comma and after it.
    static constexpr int kWholeDigits = 15;
    static constexpr int kPlaces = 10;

    Calculator() = default;

    void press(CalcKey key);

    // Starts with `value` on the display, as if typed: the calculator's start from a field's number.
    void enter(const Decimal &value);

    // A number as it is written or pasted ("1 234,56", "-0.5"); false, and nothing changes, for any
    // other text.
    bool paste(const QString &text);

    // The display: the number being typed as typed ("1 234,50"), a result without trailing zeros
    // ("0,3333333333"), or what went wrong ("Деление на ноль", "Переполнение").
    QString display() const;
    bool failed() const { return mFailure != Failure::None; }
    bool hasMemory() const { return mHasMemory; }

    // The number on the display rounded to `places`; nullopt after a failure.
    std::optional<Decimal> value(int places) const;

    // The lines of the tape, oldest first: {"1 234,56", "+"}, {"100", "="}, {"1 334,56", ""}.
    const std::vector<TapeLine> &tape() const { return mTape; }
    void clearTape() { mTape.clear(); }

private:
    __extension__ typedef __int128 Units; // the number times 10^kPlaces

    enum class Operation { None, Add, Subtract, Multiply, Divide };
    enum class Failure { None, DivisionByZero, Overflow };

    void typeDigit(int digit);
    void typeComma();
    void chooseOperation(Operation operation);
    void finish();
    void percent();
    void conclude(Units right);
    void changeSign();
    void backspace();
    void memory(CalcKey key);
    void show(Units value);
    std::optional<Units> apply(Units left, Operation operation, Units right);
    void fail(Failure failure);
    void writeTape(const QString &number, const QString &sign = {});

    Units mAccumulator = 0;
    Operation mPending = Operation::None;
    Units mShown = 0;
    QString mTyped;          // the digits being typed, without grouping; empty when a result is shown
    bool mStartsNew = false; // the next digit starts a new number
    bool mEntered = false;   // a number was given since the last operation
    Failure mFailure = Failure::None;
    Units mMemory = 0;
    bool mHasMemory = false;
    std::vector<TapeLine> mTape;
};

} // namespace kovrida
