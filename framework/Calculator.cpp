#include "framework/Calculator.h"

#include "store/CountText.h"

#include <QRegularExpression>

#include <limits>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

__extension__ typedef __int128 Units;

constexpr Units power10(int exponent)
{
    Units value = 1;
    while (exponent-- > 0)
        value *= 10;
    return value;
}

constexpr Units kOne = power10(Calculator::kPlaces);
constexpr Units kLimit = power10(Calculator::kWholeDigits + Calculator::kPlaces); // the first number too large
constexpr QChar kComma = u',';
constexpr QChar kMinus = u'-';

// `numerator / denominator`, rounded half away from zero.
Units dividedRounded(Units numerator, Units denominator)
{
    const bool negative = (numerator < 0) != (denominator < 0);
    const Units n = numerator < 0 ? -numerator : numerator;
    const Units d = denominator < 0 ? -denominator : denominator;
    const Units quotient = (n + d / 2) / d;
    return negative ? -quotient : quotient;
}

// "1 234,5": the whole part grouped by thousands as the program writes counts, then the decimals.
QString grouped(bool negative, std::int64_t whole, const QString &decimals, bool comma)
{
    QString text = countText(whole);
    if (negative)
        text.prepend(kMinus);
    if (comma)
        text += kComma + decimals;
    return text;
}

QString numberText(Units value)
{
    const bool negative = value < 0;
    const Units magnitude = negative ? -value : value;
    QString decimals = QString::number(static_cast<qlonglong>(magnitude % kOne)).rightJustified(Calculator::kPlaces, u'0');
    while (decimals.endsWith(u'0'))
        decimals.chop(1);
    return grouped(negative && magnitude != 0, static_cast<std::int64_t>(magnitude / kOne), decimals, !decimals.isEmpty());
}

// The typed text ("-1234,5") as a number.
Units typedValue(const QString &typed)
{
    const bool negative = typed.startsWith(kMinus);
    const QString digits = negative ? typed.mid(1) : typed;
    const qsizetype comma = digits.indexOf(kComma);
    const QString whole = comma < 0 ? digits : digits.left(comma);
    const QString decimals = comma < 0 ? QString() : digits.mid(comma + 1);
    const Units value = Units(whole.toLongLong()) * kOne
                        + Units(decimals.leftJustified(Calculator::kPlaces, u'0').toLongLong());
    return negative ? -value : value;
}

QString typedText(const QString &typed)
{
    const bool negative = typed.startsWith(kMinus);
    const QString digits = negative ? typed.mid(1) : typed;
    const qsizetype comma = digits.indexOf(kComma);
    const QString whole = comma < 0 ? digits : digits.left(comma);
    return grouped(negative, whole.toLongLong(), comma < 0 ? QString() : digits.mid(comma + 1), comma >= 0);
}

QString operationSign(int operation)
{
    static const QString signs[] = {QString(), u"+"_s, u"-"_s, u"×"_s, u"÷"_s};
    return signs[operation];
}

std::optional<int> digitOf(CalcKey key)
{
    const int index = static_cast<int>(key) - static_cast<int>(CalcKey::Digit0);
    if (index < 0 || index > 9)
        return std::nullopt;
    return index;
}

} // namespace

std::optional<CalcKey> calcKeyTyped(QChar character)
{
    if (character.isDigit() && character.unicode() < 128)
        return static_cast<CalcKey>(static_cast<int>(CalcKey::Digit0) + character.digitValue());
    switch (character.unicode()) {
    case u',':
    case u'.': return CalcKey::Comma;
    case u'+': return CalcKey::Add;
    case u'-': return CalcKey::Subtract;
    case u'*': return CalcKey::Multiply;
    case u'/': return CalcKey::Divide;
    case u'=': return CalcKey::Equals;
    case u'%': return CalcKey::Percent;
    default: return std::nullopt;
    }
}

void Calculator::press(CalcKey key)
{
    if (failed() && key != CalcKey::ClearAll && key != CalcKey::ClearEntry)
        return;
    if (const auto digit = digitOf(key)) {
        typeDigit(*digit);
        return;
    }
    switch (key) {
    case CalcKey::Comma: typeComma(); break;
    case CalcKey::Add: chooseOperation(Operation::Add); break;
    case CalcKey::Subtract: chooseOperation(Operation::Subtract); break;
    case CalcKey::Multiply: chooseOperation(Operation::Multiply); break;
    case CalcKey::Divide: chooseOperation(Operation::Divide); break;
    case CalcKey::Equals: finish(); break;
    case CalcKey::Percent: percent(); break;
    case CalcKey::ChangeSign: changeSign(); break;
    case CalcKey::Backspace: backspace(); break;
    case CalcKey::ClearEntry:
        if (failed()) {
            press(CalcKey::ClearAll);
            return;
        }
        show(0);
        mStartsNew = true;
        break;
    case CalcKey::ClearAll:
        mAccumulator = 0;
        mPending = Operation::None;
        mFailure = Failure::None;
        mEntered = false;
        show(0);
        mStartsNew = false;
        break;
    default: memory(key); break;
    }
}

void Calculator::enter(const Decimal &value)
{
    const int places = value.places();
    show(places <= kPlaces ? Units(value.units()) * power10(kPlaces - places)
                           : dividedRounded(value.units(), power10(places - kPlaces)));
    mEntered = true;
    mStartsNew = true;
}

bool Calculator::paste(const QString &text)
{
    static const QRegularExpression number(u"^-?\\d{1,%1}(,\\d{0,%2})?$"_s.arg(kWholeDigits).arg(kPlaces));
    QString typed = text.trimmed();
    typed.remove(u' ').remove(QChar(0x00A0));
    typed.replace(u'.', kComma);
    if (failed() || !number.match(typed).hasMatch())
        return false;
    mTyped = typed;
    mShown = typedValue(typed);
    mEntered = true;
    mStartsNew = false;
    return true;
}

QString Calculator::display() const
{
    switch (mFailure) {
    case Failure::DivisionByZero: return u"Деление на ноль"_s;
    case Failure::Overflow: return u"Переполнение"_s;
    case Failure::None: break;
    }
    return mTyped.isEmpty() ? numberText(mShown) : typedText(mTyped);
}

std::optional<Decimal> Calculator::value(int places) const
{
    if (failed() || places < 0 || places > kPlaces)
        return std::nullopt;
    const Units units = dividedRounded(mShown, power10(kPlaces - places));
    if (units > std::numeric_limits<std::int64_t>::max() || units < std::numeric_limits<std::int64_t>::min())
        return std::nullopt;
    return Decimal(static_cast<std::int64_t>(units), places);
}

void Calculator::typeDigit(int digit)
{
    if (mStartsNew || mTyped.isEmpty()) {
        mTyped.clear();
        mStartsNew = false;
    }
    const bool negative = mTyped.startsWith(kMinus);
    if (mTyped == u"0"_s || mTyped == u"-0"_s)
        mTyped = negative ? QString(kMinus) : QString();
    const qsizetype comma = mTyped.indexOf(kComma);
    const qsizetype digits = mTyped.size() - (negative ? 1 : 0);
    if (comma < 0 ? digits >= kWholeDigits : mTyped.size() - comma - 1 >= kPlaces)
        return; // a number longer than the calculator counts: the key is not taken
    mTyped += QChar(u'0' + digit);
    mShown = typedValue(mTyped);
    mEntered = true;
}

void Calculator::typeComma()
{
    if (mStartsNew || mTyped.isEmpty()) {
        mTyped = u"0"_s;
        mStartsNew = false;
    }
    if (!mTyped.contains(kComma))
        mTyped += kComma;
    mShown = typedValue(mTyped);
    mEntered = true;
}

void Calculator::chooseOperation(Operation operation)
{
    if (mPending != Operation::None && !mEntered) {
        // Another sign pressed in place of the last one.
        mPending = operation;
        if (!mTape.empty())
            mTape.back().sign = operationSign(static_cast<int>(operation));
        return;
    }
    writeTape(numberText(mShown), operationSign(static_cast<int>(operation)));
    if (mPending == Operation::None) {
        mAccumulator = mShown;
        show(mShown);
    } else {
        const auto result = apply(mAccumulator, mPending, mShown);
        if (!result)
            return;
        mAccumulator = *result;
        show(*result);
    }
    mPending = operation;
    mEntered = false;
    mStartsNew = true;
}

// "=": the pending operation with the number shown, which goes on the tape with "=".
void Calculator::finish()
{
    if (mPending == Operation::None)
        return;
    writeTape(numberText(mShown), u"="_s);
    conclude(mShown);
}

void Calculator::percent()
{
    if (mPending == Operation::None) {
        show(dividedRounded(mShown, 100));
        mStartsNew = true;
        return;
    }
    const Units share = mShown;
    writeTape(numberText(share), u"%"_s);
    // "200 + 10 %" adds ten per cent of 200; "200 × 10 %" and "200 ÷ 10 %" take 10 as 0,1.
    const bool ofFirst = mPending == Operation::Add || mPending == Operation::Subtract;
    const auto right = ofFirst ? apply(mAccumulator, Operation::Multiply, dividedRounded(share, 100)) : dividedRounded(share, 100);
    if (right)
        conclude(*right);
}

// Ends the calculation with the pending operation on `right`: the result shown and on the tape.
void Calculator::conclude(Units right)
{
    const auto result = apply(mAccumulator, mPending, right);
    if (!result)
        return;
    show(*result);
    writeTape(numberText(*result));
    mPending = Operation::None;
    mEntered = false;
    mStartsNew = true;
}

void Calculator::changeSign()
{
    if (!mTyped.isEmpty() && !mStartsNew)
        mTyped = mTyped.startsWith(kMinus) ? mTyped.mid(1) : kMinus + mTyped;
    mShown = -mShown;
    mEntered = true;
}

void Calculator::backspace()
{
    if (mTyped.isEmpty() || mStartsNew)
        return;
    mTyped.chop(1);
    if (mTyped.isEmpty() || mTyped == QString(kMinus))
        mTyped = u"0"_s;
    mShown = typedValue(mTyped);
}

void Calculator::memory(CalcKey key)
{
    switch (key) {
    case CalcKey::MemoryClear:
        mMemory = 0;
        mHasMemory = false;
        return;
    case CalcKey::MemoryRecall:
        show(mMemory);
        mEntered = true;
        break;
    case CalcKey::MemoryAdd:
    case CalcKey::MemorySubtract: {
        const auto sum = apply(mMemory, key == CalcKey::MemoryAdd ? Operation::Add : Operation::Subtract, mShown);
        if (!sum)
            return;
        mMemory = *sum;
        mHasMemory = true;
        break;
    }
    default: return;
    }
    mStartsNew = true;
}

void Calculator::show(Units value)
{
    mShown = value;
    mTyped.clear();
}

std::optional<Calculator::Units> Calculator::apply(Units left, Operation operation, Units right)
{
    Units result = 0;
    switch (operation) {
    case Operation::Add: result = left + right; break;
    case Operation::Subtract: result = left - right; break;
    case Operation::Multiply: {
        Units product = 0;
        if (__builtin_mul_overflow(left, right, &product)) {
            fail(Failure::Overflow);
            return std::nullopt;
        }
        result = dividedRounded(product, kOne);
        break;
    }
    case Operation::Divide:
        if (right == 0) {
            fail(Failure::DivisionByZero);
            return std::nullopt;
        }
        result = dividedRounded(left * kOne, right);
        break;
    case Operation::None: result = right; break;
    }
    if (result >= kLimit || result <= -kLimit) {
        fail(Failure::Overflow);
        return std::nullopt;
    }
    return result;
}

void Calculator::fail(Failure failure)
{
    mFailure = failure;
    mPending = Operation::None;
    mTyped.clear();
    writeTape(display());
}

void Calculator::writeTape(const QString &number, const QString &sign)
{
    mTape.push_back({number, sign});
}

} // namespace kovrida
